#include "textutil.h"

#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F of code page 1254; 0 marks an unassigned byte.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178};

char16_t cp1254ToUnicode(unsigned char b)
{
    if (b < 0x80) return b;
    if (b < 0xA0) return kHigh[b - 0x80] ? kHigh[b - 0x80] : u'?';
    switch (b) {
    case 0xD0: return u'Ğ';
    case 0xDD: return u'İ';
    case 0xDE: return u'Ş';
    case 0xF0: return u'ğ';
    case 0xFD: return u'ı';
    case 0xFE: return u'ş';
    default: return b;
    }
}

int unicodeToCp1254(char16_t c)
{
    if (c < 0x80) return c;
    switch (c) {
    case u'Ğ': return 0xD0;
    case u'İ': return 0xDD;
    case u'Ş': return 0xDE;
    case u'ğ': return 0xF0;
    case u'ı': return 0xFD;
    case u'ş': return 0xFE;
    default: break;
    }
    if (c >= 0xA0 && c <= 0xFF) {
        // These six Latin-1 positions hold the Turkish letters above instead.
        if (c == 0xD0 || c == 0xDD || c == 0xDE || c == 0xF0 || c == 0xFD || c == 0xFE) return -1;
        return c;
    }
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}

} // namespace

QString FoldTurkishLetters(const QString& s)
{
    QString out = s;
    for (QChar& ch : out) {
        switch (ch.unicode()) {
        case u'ğ': ch = u'g'; break;
        case u'ı': ch = u'i'; break;
        case u'ş': ch = u's'; break;
        case u'Ğ': ch = u'G'; break;
        case u'Ü': ch = u'U'; break;
        case u'İ': ch = u'I'; break;
        case u'Ş': ch = u'S'; break;
        default: break;
        }
    }
    return out;
}

QString SubstituteAll(const QString& s, const QString& find, const QString& replace)
{
    if (find.isEmpty()) return s;
    QString out = s;
    qsizetype at = out.indexOf(find);
    while (at >= 0) {
        out.replace(at, find.size(), replace);
        // Searching again from the start finds nothing wholly before this point (there was
        // no occurrence there), so starting just early enough to catch an occurrence that the
        // replacement formed with the text before it gives the same result.
        at = out.indexOf(find, std::max<qsizetype>(0, at - find.size() + 1));
    }
    return out;
}

QString turkishUpper(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        if (ch == u'i') out += u'İ';
        else if (ch == u'ı') out += u'I';
        else out += ch.toUpper();
    }
    return out;
}

QString turkishLower(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        if (ch == u'I') out += u'ı';
        else if (ch == u'İ') out += u'i';
        else out += ch.toLower();
    }
    return out;
}

bool containsIgnoringCase(const QString& text, const QString& part)
{
    return turkishUpper(text).contains(turkishUpper(part));
}

bool startsWithIgnoringCase(const QString& text, const QString& part)
{
    return turkishUpper(text).startsWith(turkishUpper(part));
}

bool equalsIgnoringCase(const QString& a, const QString& b)
{
    return turkishUpper(a) == turkishUpper(b);
}

namespace {

// The letter's place in the Turkish alphabet (upper case, accents taken off, the Turkish
// letters kept apart), or -1 for a character that is no letter.
int alphabetRank(QChar upper)
{
    static const QString alphabet = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ");
    int at = int(alphabet.indexOf(upper));
    if (at >= 0) return at;
    if (upper == u'Î') return int(alphabet.indexOf(u'İ'));
    const QString base = upper.decomposition();
    if (!base.isEmpty() && (at = int(alphabet.indexOf(base.at(0)))) >= 0) return at;
    return -1;
}

// One character's weight at the first level: a non-letter by its code, a letter after all of
// them by its place in the alphabet.
qint64 primaryWeight(QChar c)
{
    const QString up = turkishUpper(QString(c));
    const int rank = up.size() == 1 ? alphabetRank(up.at(0)) : -1;
    return rank < 0 ? qint64(c.unicode()) : 0x10000 + rank;
}

} // namespace

int compareTurkish(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 wa = primaryWeight(a.at(i)), wb = primaryWeight(b.at(i));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Equal letters: the accents decide, then the case (lower first).
    const QString ua = turkishUpper(a), ub = turkishUpper(b);
    if (ua != ub) return ua < ub ? -1 : 1;
    for (qsizetype i = 0; i < n; ++i)
        if (a.at(i) != b.at(i)) return a.at(i).isLower() ? -1 : 1;
    return 0;
}

QByteArray toCp1254(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar ch : s) {
        int b = unicodeToCp1254(ch.unicode());
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

QString fromCp1254(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) out += QChar(cp1254ToUnicode(static_cast<unsigned char>(b)));
    return out;
}
