/*
 * Sends messages one after another through the caller's SmsSender and counts what went out. The
 * request type is settled once before the loop; each message is then checked for a number, looked
 * up among those already sent, posted if new and reported to the callback.
 */
#include "smsbatch.h"

#include <QSet>

QString smsNumberKey(const QString& number)
{
    return withCountryCode(number.trimmed());
}

bool sendsMainbody(const QString& kind)
{
    return kind == smskind::KaynakSms;
}

SmsBatchOutcome sendSmsBatch(SmsSender& sender, const std::vector<SmsMessage>& messages,
                             const std::function<void(size_t, bool)>& after, SmsRequestChoice choice)
{
    SmsBatchOutcome out;
    const bool mainbody = choice == SmsRequestChoice::ByAccountKind && sendsMainbody(sender.account().kind);
    QSet<QString> done;
    for (size_t i = 0; i < messages.size(); ++i) {
        const SmsMessage& m = messages[i];
        const QString number = m.number.trimmed();
        const QString text = m.text.trimmed();
        bool sent = false;
        if (number.isEmpty()) {
            ++out.failed;
            if (out.firstError.isEmpty()) out.firstError = QStringLiteral("Telefon numarası boş.");
        } else {
            // The NUL character keeps the two parts apart: without it "12" with "3" and "1" with
            // "23" would give the same key.
            const QString key = smsNumberKey(number) + QChar(0) + text;
            if (done.contains(key)) {
                // A repeat raises neither counter, so sent and failed can add up to less than the
                // number of messages.
                sent = true;
            } else {
                const PostResult r = mainbody ? sender.sendMainbody(text, number) : sender.sendMainmsgBody(text, number);
                sent = r.ok;
                if (r.ok) {
                    ++out.sent;
                    // Only a successful post is remembered, so a repeat of a failed message is
                    // tried again.
                    done.insert(key);
                } else {
                    ++out.failed;
                    if (out.firstError.isEmpty()) out.firstError = r.error;
                }
            }
        }
        if (after) after(i, sent);
    }
    return out;
}

QString smsOutcomeText(const SmsBatchOutcome& o, const QString& reason)
{
    if (o.sent > 0 && o.failed == 0) return kSmsDone;
    QString s = QStringLiteral("Gönderilen SMS: %1, gönderilemeyen: %2").arg(o.sent).arg(o.failed);
    if (o.sent == 0) {
        const QString why = reason.isEmpty() ? o.firstError : reason;
        if (!why.isEmpty()) s += QLatin1Char('\n') + why;
    }
    return s;
}
