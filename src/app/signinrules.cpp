#include "app/signinrules.h"

#include "data/config.h"
#include "data/secrets.h"
#include "data/tdm.h"

QString displayNameFor(const QString& firstName, const QString& lastName)
{
    if (firstName.isEmpty() && lastName.isEmpty()) return QStringLiteral("Admin");
    return firstName + QLatin1Char(' ') + lastName;
}

SignInCheck checkSignIn(const QString& user, const QString& password)
{
    SignInCheck result;
    result.displayName = QStringLiteral("Admin");
    // The user name goes in as a parameter; the password is checked against its hash here,
    // never compared in SQL. With two rows of one name the first that matches wins.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, KULLANICI, PAROLA, AD, SOYAD FROM PERSONEL WHERE KULLANICI = ? ORDER BY SIRA"),
                           {user});
    while (q.next()) {
        const QString stored = q.value(2).toString();
        bool ok = false;
        if (secrets::isPasswordHash(stored)) {
            ok = secrets::verifyPassword(stored, password);
        } else if (!stored.isEmpty() && stored == password) {
            // A password kept in clear by an older version: accept it once and keep its hash.
            ok = true;
            dm->exec(QStringLiteral("UPDATE PERSONEL SET PAROLA = ? WHERE SIRA = ?"),
                     {secrets::hashPassword(password), q.value(0)});
        }
        if (ok) {
            result.passed = true;
            result.login = q.value(1).toString();
            result.displayName = displayNameFor(q.value(3).toString(), q.value(4).toString());
            return result;
        }
    }
    if (Config::instance().checkFallback(user, password)) result.passed = true;
    return result;
}

bool hasProgramUsers()
{
    return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt() > 0;
}

QString clientDatabasePath(const QString& serverAddress)
{
    return serverAddress.trimmed() + QLatin1Char(':') + Config::instance().serverDatabasePath();
}

bool switchToServer(const QString& serverAddress)
{
    const QString local = dm->databasePath().isEmpty() ? Config::instance().databaseFile() : dm->databasePath();
    dm->close();
    try {
        dm->open(clientDatabasePath(serverAddress), false);
        return true;
    } catch (const DbError&) {
        dm->open(local, true);
        return false;
    }
}
