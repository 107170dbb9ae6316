#pragma once
#include "smsgateway.h"

#include <QString>

#include <functional>
#include <vector>

// Sending many SMS of one account, one request after another, and saying what went out.

// One message of a send.
struct SmsMessage {
    QString number;
    QString text;
};

// What one send did.
struct SmsBatchOutcome {
    int sent = 0;
    int failed = 0;
    QString firstError;   // why the first failed message did not go out
};

// The key under which a number gets a given text only once in one send: the number trimmed,
// with the country code ("0532…" and "532…" are one number).
QString smsNumberKey(const QString& number);

// True when the account's kind sends the mainbody request ("Kaynak Sms"); every other kind
// sends the MainmsgBody request.
bool sendsMainbody(const QString& kind);

// Which request a send builds: the one the account's kind asks for, or the MainmsgBody request
// to the "Cmfcell" gateway whatever the kind (the absent-student texts always go that way).
enum class SmsRequestChoice { ByAccountKind, MainmsgBody };

// Sends messages in order through sender, with the request that choice names: the mainbody
// request with the number as given
// (it gets the country code there), the MainmsgBody request with the number trimmed; the text
// trimmed. A message whose number is empty is never posted and counts as failed; a repeat of
// a number and text already sent in this send is passed over. after(i, sent) runs after each
// message i (also a passed-over one, with sent true), so that the caller unticks the row and
// moves its progress bar.
SmsBatchOutcome sendSmsBatch(SmsSender& sender, const std::vector<SmsMessage>& messages,
                             const std::function<void(size_t index, bool sent)>& after = {},
                             SmsRequestChoice choice = SmsRequestChoice::ByAccountKind);

inline const QString kSmsDone = QStringLiteral("Mesaj Atma İşlemi başarı ile tamamlandı.");

// The one message a send ends with: kSmsDone when something went and nothing failed, else
// "Gönderilen SMS: N, gönderilemeyen: M" and, when nothing went, why (reason, or the first
// error).
QString smsOutcomeText(const SmsBatchOutcome& outcome, const QString& reason = {});
