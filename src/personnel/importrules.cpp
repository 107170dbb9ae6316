/*
 * Checks pasted columns line by line and sorts them into people ready to be written and reasons
 * for refusal. linesOf cuts a field into the lists that check takes; check joins the lines with
 * the same position into one Person, using cardNumberText for the card number. No state is kept
 * between calls, so enrol numbers already in use have to be passed in each time.
 */
#include "importrules.h"

#include "data/textutil.h"

#include <algorithm>
#include <limits>

namespace importrules {

std::optional<QString> cardNumberText(const QString& line)
{
    QString s = line.trimmed();
    s.remove(QChar(0x00A0));
    s.remove(QLatin1Char(' '));
    if (s.isEmpty()) return QString();
    // isDigit also accepts digits of other scripts, so characters above 127 are refused
    // separately; signs and decimal points fail as well.
    for (const QChar c : s)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    // Digits only: a number of more than 8 digits is written whole; leading zeros fill up to 8.
    while (s.size() > 1 && s.startsWith(QLatin1Char('0')) && s.size() > 8) s.remove(0, 1);
    // Shorter numbers are filled up and longer ones are not cut: "0000123456789" has lost its
    // zeros above and stays "123456789", while "000000001" lost just one and is "00000001".
    return s.rightJustified(8, QLatin1Char('0'));
}

const QStringList& fieldLabels()
{
    static const QStringList labels = {QStringLiteral("Personel Adı"), QStringLiteral("Personel Soyadı"),
                                       QStringLiteral("Personel No"), QStringLiteral("Personel Parmak - Kart No"),
                                       QStringLiteral("Personel Kart No")};
    return labels;
}

QStringList linesOf(const QString& pasted)
{
    QString s = pasted;
    s.remove(QLatin1Char('\r'));
    if (s.isEmpty()) return {};
    QStringList lines = s.split(QLatin1Char('\n'));
    // Drops one empty line only: "A\n\n" gives "A" and an empty line, so a blank last cell still
    // counts as a line.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

namespace {
// A whole number that fits an INTEGER column; empty -> NULL. The reason when it does not.
std::optional<QVariant> wholeNumber(const QString& text, QString* why)
{
    const QString s = text.trimmed();
    // A null of integer type; check relies on isNull to leave such lines out of the duplicate
    // test.
    if (s.isEmpty()) return QVariant(QMetaType(QMetaType::LongLong));
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    // toLongLong also takes a leading plus sign, which this test refuses.
    bool digits = !s.isEmpty();
    for (const QChar c : s)
        if (!c.isDigit() && c != QLatin1Char('-')) digits = false;
    if (!ok || !digits) {
        *why = QStringLiteral("bir tam sayı değil (\"%1\")").arg(s);
        return std::nullopt;
    }
    // The column holds 32 bits: 2147483647 passes, 2147483648 is refused.
    if (n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min()) {
        *why = QStringLiteral("çok büyük (\"%1\")").arg(s);
        return std::nullopt;
    }
    return QVariant(n);
}
} // namespace

Checked check(const std::array<QStringList, 5>& fields, const QSet<qint64>& enrolInUse, int nameWidth, int surnameWidth,
              int cardNoWidth)
{
    Checked out;
    const QStringList& labels = fieldLabels();
    const int persons = int(fields[Name].size());
    QSet<qint64> pasted;
    // The card number is optional line by line: a field left entirely empty means that no
    // person has one, not that every line is missing.
    const bool noCardNumbers =
        std::all_of(fields[CardNo].begin(), fields[CardNo].end(), [](const QString& l) { return l.trimmed().isEmpty(); });
    for (int i = 0; i < persons; ++i) {
        const int line = i + 1;
        QString why;
        // Keeps only the first reason, so a person's line adds at most one message however many
        // tests fail.
        auto refuse = [&](const QString& text) {
            if (why.isEmpty()) why = QStringLiteral("Satır %1: ").arg(line) + text;
        };
        // Has to run before the fields are indexed further down, since a field may have fewer
        // lines than there are names.
        for (int f = 0; f < 5; ++f) {
            if (f == CardNo && noCardNumbers) continue;
            if (i >= fields[f].size()) refuse(QStringLiteral("%1 alanında bu satır yok").arg(labels[f]));
            else if (fields[f][i].contains(QLatin1Char('\t')))
                refuse(QStringLiteral("%1 alanında sekme var (sütunlar tek alana yapıştırılmış)").arg(labels[f]));
        }
        if (!why.isEmpty()) {
            out.refused << why;
            continue;
        }
        Person p;
        p.line = line;
        // Upper-cased first, so that emptiness and width are tested on the text that will be
        // stored.
        p.name = turkishUpper(fields[Name][i].trimmed());
        p.surname = turkishUpper(fields[Surname][i].trimmed());
        if (p.name.isEmpty()) refuse(QStringLiteral("%1 boş").arg(labels[Name]));
        else if (p.surname.isEmpty()) refuse(QStringLiteral("%1 boş").arg(labels[Surname]));
        else if (p.name.size() > nameWidth) refuse(QStringLiteral("%1 %2 karakterden uzun").arg(labels[Name]).arg(nameWidth));
        else if (p.surname.size() > surnameWidth)
            refuse(QStringLiteral("%1 %2 karakterden uzun").arg(labels[Surname]).arg(surnameWidth));
        if (!why.isEmpty()) {
            out.refused << why;
            continue;
        }
        for (const Field f : {Number, EnrolNo}) {
            QString reason;
            const auto v = wholeNumber(fields[f][i], &reason);
            if (!v) {
                refuse(labels[f] + QLatin1Char(' ') + reason);
                break;
            }
            (f == Number ? p.number : p.enrolNo) = *v;
        }
        if (why.isEmpty()) {
            // value gives an empty text past the end of the list, which happens when the card
            // number field was left empty as a whole.
            const QString cardLine = fields[CardNo].value(i);
            const auto card = cardNumberText(cardLine);
            if (!card) refuse(QStringLiteral("%1 bir tam sayı değil (\"%2\")").arg(labels[CardNo], cardLine.trimmed()));
            else if (card->size() > cardNoWidth) refuse(QStringLiteral("%1 %2 karakterden uzun").arg(labels[CardNo]).arg(cardNoWidth));
            else p.cardNo = card->isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(*card);
        }
        // Comes last so that only otherwise good lines claim a number: if the first of two lines
        // with enrol number 12 has a bad card number, the second is still accepted. Lines without
        // an enrol number never clash.
        if (why.isEmpty() && !p.enrolNo.isNull()) {
            const qint64 enrol = p.enrolNo.toLongLong();
            if (enrolInUse.contains(enrol)) refuse(QStringLiteral("%1 %2 başka bir kartta var").arg(labels[EnrolNo]).arg(enrol));
            else if (pasted.contains(enrol))
                refuse(QStringLiteral("%1 %2 yapıştırılanlar içinde iki kez var").arg(labels[EnrolNo]).arg(enrol));
            else pasted.insert(enrol);
        }
        if (!why.isEmpty()) out.refused << why;
        else out.good.push_back(std::move(p));
    }
    // Lines of the other fields beyond the names belong to nobody.
    for (int f = 1; f < 5; ++f)
        for (int i = persons; i < fields[f].size(); ++i)
            if (!fields[f][i].trimmed().isEmpty())
                out.refused << QStringLiteral("Satır %1: %2 alanında %3 alanından fazla satır var").arg(i + 1).arg(labels[f], labels[Name]);
    return out;
}

} // namespace importrules
