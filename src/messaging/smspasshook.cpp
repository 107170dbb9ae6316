#include "smspasshook.h"

SmsMovement smsMovement(const Movement& movement)
{
    SmsMovement m;
    m.kind = movement.islemTipi;
    m.displayName = movement.perAdSoyad;
    m.phone = movement.perCepTel;
    m.date = movement.tarih;
    m.time = movement.saat;
    m.slot = movement.slot;
    return m;
}

void SmsPassHook::record(PassSmsOutcome outcome, const QString& reply)
{
    if (outcome == PassSmsOutcome::NotDue) return;
    memo_ = reply;
    if (outcome == PassSmsOutcome::Sent)
        ++sent_;
    else
        ++failed_;
}

void SmsPassHook::reset()
{
    memo_.clear();
    sent_ = 0;
    failed_ = 0;
}

void SmsPassHook::entry(const Movement& movement)
{
    QString reply;
    const PassSmsOutcome outcome = btngirisClick(smsMovement(movement), &reply);
    record(outcome, reply);
}

void SmsPassHook::exit(const Movement& movement)
{
    QString reply;
    const PassSmsOutcome outcome = btncikisClick(smsMovement(movement), &reply);
    record(outcome, reply);
}

SmsPassHook& installPassSmsHook()
{
    static SmsPassHook hook;
    hook.reset();
    setPassSmsHook(&hook);
    return hook;
}
