#pragma once
#include "smsrequests.h"

#include <QList>
#include <optional>

// Reading and writing the gateway accounts (table SMSCONNECT) through the data module. The
// password is stored encrypted with the configuration's key and handed out decrypted.

// The account that sends: the first row (lowest SIRA); nullopt when the table is empty.
std::optional<SmsAccount> firstSmsAccount();
// Every account row, in SIRA order.
QList<SmsAccount> loadSmsAccounts();
// Inserts (isNew) or updates the row account.sira; no commit.
void saveSmsAccount(const SmsAccount& account, bool isNew);
// Deletes the row; no commit.
void deleteSmsAccount(int sira);
