#pragma once
// The chart of accounts that "Hesapları Aktar" writes into HESAPTANIM, and the rebuild itself.
#include <QString>

#include <vector>

namespace accounts {

struct Account {
    QString code;
    QString name;
};

// The 547 built-in accounts in row order (SIRA 1 … 547).
const std::vector<Account>& builtInChart();

// Replaces the chart in HESAPTANIM by the built-in one in one command with one commit: the new
// chart, or on a failure the old one. Returns the number of rows.
int rebuildChart();

} // namespace accounts
