#pragma once
// Rules of the commands that write persons onto terminals: plain functions of values.
#include <QString>
#include <QStringList>

#include <optional>

namespace terminalaccess {

// The card number ready for conversion: every ordinary blank and every no-break space
// (U+00A0, U+2007, U+202F) removed, wherever it stands.
QString CleanCardNumber(const QString& text);

// The text as a whole number (after CleanCardNumber); nullopt when it is empty or not one.
std::optional<int> wholeNumber(const QString& text);

// The largest card number a terminal family holds: the card field of a ZK user record is four
// bytes; the SMACKBIO reader takes the card number as an integer.
constexpr qint64 kZkCardMax = 4294967295LL;
constexpr qint64 kSmackbioCardMax = 2147483647LL;
// A card number as a whole number (after CleanCardNumber), as long as ten digits and more;
// nullopt when it is empty or not a whole number.
std::optional<qint64> cardNumber(const QString& text);

// A terminal's user name split as the cards keep it: the first word is the first name, the
// rest (trimmed) the surname; a name without a blank is all first name.
struct SplitName {
    QString first;
    QString last;
};
SplitName splitTerminalName(const QString& name);

// What one command did on many terminals (or to many users): how many were written and which
// failed, and why.
class Tally {
public:
    void written() { ++written_; }
    void failed(const QString& who, const QString& why) { failures_ << who + QStringLiteral(": ") + why; }
    int writtenCount() const { return written_; }
    int failedCount() const { return int(failures_.size()); }
    const QStringList& failures() const { return failures_; }
    // successText when nothing failed; else "<what>: N, yazılamayan: M" and one line
    // per failure.
    QString text(const QString& successText, const QString& what) const;
    // "<what>: N, yazılamayan: M" and one line per failure, whatever failed.
    QString summary(const QString& what) const;

private:
    int written_ = 0;
    QStringList failures_;
};

inline const QString kNotLinked = QStringLiteral("Cihaza bağlanılamadı");

} // namespace terminalaccess
