/*
 * Reads and writes the payment and debt rows of a student, with their SIRA and receipt numbers,
 * through the shared dm connection. The single-row functions leave the commit to their caller,
 * while writeInstalments commits its whole plan itself. New rows start with zero price and amount;
 * once a price, rate or currency has been stored, updateAmount derives TUTAR from them. Receipt
 * numbers come from a database sequence that raiseReceiptSequence pushes forward whenever the
 * table or a typed number is ahead of it.
 */
#include "accounts/studentaccounts.h"

#include "data/database.h"
#include "data/tdm.h"

#include <QSqlQuery>

namespace accounts {

// The name goes into SQL text through arg(), since a table name cannot be a bound parameter; a new
// Ledger value would silently map to BORC here.
QString ledgerTable(Ledger ledger)
{
    return ledger == Ledger::Payments ? QStringLiteral("ODEME") : QStringLiteral("BORC");
}

Money companyInterestRate()
{
    return Money::fromVariant(
        dm->scalar(QStringLiteral("SELECT FAIZORANI FROM KOOPERATIF WHERE BLGLKODU = ?"), {dm->CompanyCode.toLongLong()}));
}

// An empty code returns without a query. When several types share a TURAD, the one with the lowest
// SIRA gives the name.
QString paymentTypeName(const QString& code)
{
    if (code.isEmpty()) return {};
    return dm->scalar(QStringLiteral("SELECT FIRST 1 ACIKLAMA FROM TURTANIM WHERE TURAD = ? ORDER BY SIRA"), {code}).toString();
}

qint64 insertNewPayment(qint64 cardId, const QString& user, const QDate& today)
{
    const qint64 sira = dm->nextRowNumber(QStringLiteral("ODEME"), QStringLiteral("SIRA"));
    dm->exec(QStringLiteral("INSERT INTO ODEME (SIRA, DEKONTNO, ISLEMTAR, VADETAR, KARTID, ISLEMTUR, PARABIRIMI, KULLANICI, TUR, "
                            "TUTAR, FIYATI) VALUES (?, 'Nakit', ?, ?, ?, 'Nakit', 'TL', ?, 'Alacak', 0, 0)"),
             {sira, today, today, cardId, user});
    return sira;
}

qint64 insertNewDebt(qint64 cardId, const QString& user, const QDate& today, const Money& companyRate)
{
    const qint64 sira = dm->nextRowNumber(QStringLiteral("BORC"), QStringLiteral("SIRA"));
    dm->exec(QStringLiteral("INSERT INTO BORC (SIRA, ISLEMTAR, VADETAR, KARTID, ISLEMTUR, PARABIRIMI, TUR, KULLANICI, ORAN, "
                            "TUTAR, FIYATI) VALUES (?, ?, ?, ?, 'Nakit', 'TL', 'Borç', ?, ?, 0, 0)"),
             {sira, today, debtDueDate(today), cardId, user, roundedInterestRate(companyRate)});
    return sira;
}

// Works on the stored row, not on screen values, so edits to FIYATI, KUR or PARABIRIMI must be
// written before the call. A missing row gives a default Money and no update.
Money updateAmount(Ledger ledger, qint64 sira)
{
    const QString table = ledgerTable(ledger);
    QSqlQuery q = dm->exec(QStringLiteral("SELECT FIYATI, KUR, PARABIRIMI FROM %1 WHERE SIRA = ?").arg(table), {sira});
    if (!q.next()) return {};
    const Money amount = amountInLira(Money::fromVariant(q.value(0)), Money::fromVariant(q.value(1)), q.value(2).toString());
    dm->exec(QStringLiteral("UPDATE %1 SET TUTAR = ? WHERE SIRA = ?").arg(table), {amount.toSql(), sira});
    return amount;
}

namespace {

// Moves the receipt sequence above `number`, so that it is never handed out again.
void raiseReceiptSequence(qint64 number)
{
    // GEN_ID with step 0 reads the sequence without moving it. With the sequence at 40 and number
    // 57 the step is 17, which leaves it at 57, so the next number drawn is 58; a lower number
    // changes nothing. Firebird does not undo generator steps on rollback.
    const QString seq = database::rowNumberSequenceName(QStringLiteral("ODEME"), QStringLiteral("MAKBUZNO"));
    const qint64 current = dm->scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(seq)).toLongLong();
    if (number > current)
        dm->scalar(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(seq).arg(number - current));
}

} // namespace

qint64 nextReceiptNumber()
{
    qint64 n = dm->nextRowNumber(QStringLiteral("ODEME"), QStringLiteral("MAKBUZNO"));
    // A number typed on another seat that this one has not seen handed out: go above it.
    const qint64 largest = dm->scalar(QStringLiteral("SELECT MAX(MAKBUZNO) FROM ODEME")).toLongLong();
    // If 12 is drawn while the table already holds 20, the sequence is raised to 21 and 21 is
    // returned. Equality counts as taken too.
    if (largest >= n) {
        raiseReceiptSequence(largest + 1);
        n = largest + 1;
    }
    return n;
}

bool receiptNumberInUse(qint64 number, qint64 sira)
{
    // Leaving out the payment's own SIRA lets it keep its number when saved again. Only the
    // existence of a row matters, hence isValid().
    return dm->scalar(QStringLiteral("SELECT FIRST 1 SIRA FROM ODEME WHERE MAKBUZNO = ? AND SIRA <> ?"), {number, sira}).isValid();
}

void setReceiptNumber(qint64 sira, const QVariant& number)
{
    // Invalid, null and blank input all clear the number to a typed NULL and leave the sequence
    // alone.
    const bool empty = !number.isValid() || number.isNull() || number.toString().trimmed().isEmpty();
    dm->exec(QStringLiteral("UPDATE ODEME SET MAKBUZNO = ? WHERE SIRA = ?"),
             {empty ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(number.toLongLong()), sira});
    if (!empty) raiseReceiptSequence(number.toLongLong());
}

bool paymentHasInstruments(qint64 sira)
{
    return dm->scalar(QStringLiteral("SELECT FIRST 1 1 FROM CEKSENET WHERE BAG = ?"), {sira}).isValid() ||
           dm->scalar(QStringLiteral("SELECT FIRST 1 1 FROM BANKAHAREKET WHERE BAG = ?"), {sira}).isValid();
}

int writeInstalments(Ledger ledger, qint64 cardId, const InstalmentPlan& plan, const Money& companyRate)
{
    // An empty plan returns before any row number is reserved or a command scope opened.
    const std::vector<QDate> dates = instalmentDates(plan.dates);
    if (dates.empty()) return 0;
    const Money amount = amountInLira(plan.amount, Money(), plan.currency);
    const int rate = roundedInterestRate(companyRate);
    CommandScope scope;
    const QString table = ledgerTable(ledger);
    // One reserved block numbers the rows in date order: three dates with first = 100 get 100, 101
    // and 102.
    const qint64 first = dm->reserveRowNumbers(table, QStringLiteral("SIRA"), qint64(dates.size()));
    QSqlQuery insert =
        ledger == Ledger::Payments
            ? dm->prepare(QStringLiteral("INSERT INTO ODEME (SIRA, ISLEMTAR, VADETAR, ODEMETARIHI, KARTID, DEKONTNO, FIYATI, TUTAR, "
                                         "ACIKLAMA, PARABIRIMI, TUR, BANKNO, ODEMETURU, ORAN) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Alacak', ?, ?, ?)"))
            : dm->prepare(QStringLiteral("INSERT INTO BORC (SIRA, ISLEMTAR, VADETAR, KARTID, ISLEMTUR, FIYATI, TUTAR, ACIKLAMA, "
                                         "PARABIRIMI, TUR, ODEMETURU, ORAN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Borç', ?, ?)"));
    // Empty texts are stored as NULL rather than as empty strings.
    const QVariant typeCode = plan.typeCode.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(plan.typeCode);
    const QVariant description = plan.description.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(plan.description);
    for (size_t i = 0; i < dates.size(); ++i) {
        const QDate d = dates[i];
        // Binding is positional, so the order below must follow both statements: 13 placeholders
        // for ODEME, 11 for BORC. Payments take two extra values, ODEMETARIHI and BANKNO, and
        // plan.kind lands in DEKONTNO for them but in ISLEMTUR for debts.
        int p = 0;
        insert.bindValue(p++, first + qint64(i));
        insert.bindValue(p++, d);
        insert.bindValue(p++, d);
        if (ledger == Ledger::Payments) insert.bindValue(p++, d);
        insert.bindValue(p++, cardId);
        insert.bindValue(p++, plan.kind);
        insert.bindValue(p++, plan.amount.toSql());
        insert.bindValue(p++, amount.toSql());
        insert.bindValue(p++, description);
        insert.bindValue(p++, plan.currency);
        if (ledger == Ledger::Payments)
            insert.bindValue(p++, plan.bankNo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(plan.bankNo));
        insert.bindValue(p++, typeCode);
        insert.bindValue(p++, rate);
        Tdm::execPrepared(insert);
    }
    // The scope is marked done only after the commit, so an exception in the loop or in the commit
    // leaves it unfinished.
    dm->commit();
    scope.done();
    return int(dates.size());
}

} // namespace accounts
