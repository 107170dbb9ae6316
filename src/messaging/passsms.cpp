/*
 * Decides whether a recorded pass gets an SMS and sends it. sendPassSms picks the entry or exit
 * twin by the movement's kind, and both run the same hook, which reads the settings row, tests the
 * conditions, loads the first account and posts one message through a sender of its own. Nothing
 * is remembered between calls, so a second call for a movement that is still due sends again.
 */
#include "passsms.h"

#include "smsaccount.h"

#include "data/tdm.h"

QString passSmsText(PassDirection direction, const QString& displayName, const QString& companyTitle)
{
    // The middle part carries its own blanks at both ends, so name and title are joined without
    // further separators.
    const QString middle = direction == PassDirection::Entry ? QStringLiteral(" personelimiz giriş yapmıştır. Bilginize. ")
                                                             : QStringLiteral(" personelimiz çıkış yapmıştır. Bilginize. ");
    return displayName + middle + companyTitle;
}

bool passSmsDue(PassDirection direction, const QString& switchValue, const SmsMovement& movement,
                const QString& accountKind)
{
    // The comparison is exact: "true" or "1" in the settings row counts as off.
    if (switchValue != QLatin1String("True")) return false;
    if (movement.kind != (direction == PassDirection::Entry ? kEntryKind : kExitKind)) return false;
    if (movement.slot < 2 || movement.slot > 8) return false;
    return accountKind == smskind::Cmfcell;
}

namespace {

PassSmsOutcome hook(PassDirection direction, const SmsMovement& movement, QString* reply)
{
    if (reply) reply->clear();
    // The settings row as it stands now: the switches may have been changed since it was read.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT FIRST 1 GIRIS, CIKIS, UNVANI FROM KOOPERATIF ORDER BY BLGLKODU"));
    if (!q.next()) return PassSmsOutcome::NotDue;
    const QString switchValue = q.value(direction == PassDirection::Entry ? 0 : 1).toString();
    const QString title = q.value(2).toString();
    // Cheap tests first, so that a pass with the switch off does not read the account.
    if (!passSmsDue(direction, switchValue, movement, smskind::Cmfcell)) return PassSmsOutcome::NotDue;
    const std::optional<SmsAccount> account = firstSmsAccount();
    // The test above was given the required kind in place of the real one, so only here does the
    // account's own kind decide.
    if (!account || !passSmsDue(direction, switchValue, movement, account->kind)) return PassSmsOutcome::NotDue;

    SmsSender sender(*account);
    const PostResult r = sender.sendMainmsgBody(passSmsText(direction, movement.displayName, title), movement.phone);
    if (reply) *reply = r.reply;
    return r.ok ? PassSmsOutcome::Sent : PassSmsOutcome::Failed;
}

} // namespace

PassSmsOutcome btngirisClick(const SmsMovement& movement, QString* reply)
{
    return hook(PassDirection::Entry, movement, reply);
}

PassSmsOutcome btncikisClick(const SmsMovement& movement, QString* reply)
{
    return hook(PassDirection::Exit, movement, reply);
}

PassSmsOutcome sendPassSms(const SmsMovement& movement, QString* reply)
{
    if (movement.kind == kEntryKind) return btngirisClick(movement, reply);
    if (movement.kind == kExitKind) return btncikisClick(movement, reply);
    if (reply) reply->clear();
    return PassSmsOutcome::NotDue;
}

SmsMovement movementFromRow(qint64 sirakod, int slot)
{
    SmsMovement m;
    m.slot = slot;
    QSqlQuery q = dm->exec(
        QStringLiteral("SELECT ISLEMTIPI, PERADSOYAD, PERCEPTEL, TARIH, SAAT FROM ISLEM WHERE SIRAKOD = ?"), {sirakod});
    // The slot is already set here, but the empty kind matches neither entry nor exit, so
    // sendPassSms answers NotDue.
    if (!q.next()) return m;
    m.kind = q.value(0).toString();
    m.displayName = q.value(1).toString();
    m.phone = q.value(2).toString();
    m.date = q.value(3).toDate();
    m.time = q.value(4).toTime();
    return m;
}
