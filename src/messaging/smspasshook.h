#pragma once
#include "passsms.h"

#include "devices/passsmshook.h"

// The entry and exit SMS as the SMACKBIO download's hook: each committed entry or exit of a
// terminal in slots 2 to 8 goes to btngirisClick or btncikisClick with that very movement.
class SmsPassHook : public PassSmsHook {
public:
    void entry(const Movement& movement) override;
    void exit(const Movement& movement) override;

    // The last gateway answer (what the main window's hidden memo held); empty after a
    // request that got no answer.
    QString Memo1() const { return memo_; }
    int sentCount() const { return sent_; }
    int failedCount() const { return failed_; }
    // Forgets the memo and the counts.
    void reset();

private:
    void record(PassSmsOutcome outcome, const QString& reply);
    QString memo_;
    int sent_ = 0;
    int failed_ = 0;
};

// The values of a download's movement that the SMS needs.
SmsMovement smsMovement(const Movement& movement);

// Installs the program's one SmsPassHook in the download (setPassSmsHook), with its memo and
// counts cleared, and returns it.
SmsPassHook& installPassSmsHook();
