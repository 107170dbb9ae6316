/*
 * Maps SMSCONNECT rows to SmsAccount values and back. Both reads go through fromQuery, which
 * decrypts the password, and saving encrypts it again.
 */
#include "smsaccount.h"

#include "data/config.h"
#include "data/tdm.h"

namespace {

// Reads by position, so the indexes must follow the order of kColumns; the query has to stand on a
// row already.
SmsAccount fromQuery(const QSqlQuery& q)
{
    SmsAccount a;
    a.sira = q.value(0).toInt();
    a.user = q.value(1).toString();
    a.password = Config::instance().decryptSecret(q.value(2).toString());
    a.client = q.value(3).toString();
    a.kind = q.value(4).toString();
    return a;
}

const QString kColumns = QStringLiteral("SIRA, KULLANICI, SIFRE, CLIENT, ORGIN");

} // namespace

std::optional<SmsAccount> firstSmsAccount()
{
    QSqlQuery q = dm->exec(QStringLiteral("SELECT FIRST 1 %1 FROM SMSCONNECT ORDER BY SIRA").arg(kColumns));
    if (!q.next()) return std::nullopt;
    return fromQuery(q);
}

QList<SmsAccount> loadSmsAccounts()
{
    QList<SmsAccount> out;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT %1 FROM SMSCONNECT ORDER BY SIRA").arg(kColumns));
    while (q.next()) out << fromQuery(q);
    return out;
}

// In an update sira is the key of the WHERE clause, so changing it on a loaded account addresses
// another row or none; it does not renumber the row.
void saveSmsAccount(const SmsAccount& a, bool isNew)
{
    const QString stored = Config::instance().encryptSecret(a.password);
    // An empty encrypted text is stored as NULL, not as an empty string.
    const QVariant secret = stored.isEmpty() ? QVariant() : QVariant(stored);
    if (isNew)
        dm->exec(QStringLiteral("INSERT INTO SMSCONNECT (SIRA, KULLANICI, SIFRE, CLIENT, ORGIN) VALUES (?, ?, ?, ?, ?)"),
                 {a.sira, a.user, secret, a.client, a.kind});
    else
        dm->exec(QStringLiteral("UPDATE SMSCONNECT SET KULLANICI = ?, SIFRE = ?, CLIENT = ?, ORGIN = ? WHERE SIRA = ?"),
                 {a.user, secret, a.client, a.kind, a.sira});
}

void deleteSmsAccount(int sira)
{
    dm->exec(QStringLiteral("DELETE FROM SMSCONNECT WHERE SIRA = ?"), {sira});
}
