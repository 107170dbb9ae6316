#include "smsrequests.h"

#include "data/textutil.h"

#include <utility>

QString TransliterateForSms(const QString& text)
{
    // The order is that of the gateway's own folding; no replacement makes a letter that a
    // later step would fold again, so the order does not change the result.
    static const std::pair<QString, QString> steps[] = {
        {QStringLiteral("Ş"), QStringLiteral("S")}, {QStringLiteral("Ç"), QStringLiteral("C")},
        {QStringLiteral("Ö"), QStringLiteral("O")}, {QStringLiteral("Ü"), QStringLiteral("U")},
        {QStringLiteral("Ğ"), QStringLiteral("G")}, {QStringLiteral("İ"), QStringLiteral("I")},
        {QStringLiteral("ü"), QStringLiteral("u")}, {QStringLiteral("ç"), QStringLiteral("c")},
        {QStringLiteral("ö"), QStringLiteral("o")}, {QStringLiteral("ğ"), QStringLiteral("g")},
        {QStringLiteral("ı"), QStringLiteral("i")}, {QStringLiteral("ş"), QStringLiteral("s")},
    };
    QString out = text;
    for (const auto& [find, replace] : steps) out = SubstituteAll(out, find, replace);
    return out;
}

QString dropNonXmlCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += c;
                out += text.at(++i);
            }
            continue;
        }
        if (c.isLowSurrogate()) continue;
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) continue;
        if (u == 0xFFFE || u == 0xFFFF) continue;
        out += c;
    }
    return out;
}

QString xmlText(const QString& text)
{
    const QString clean = dropNonXmlCharacters(text);
    QString out;
    out.reserve(clean.size() + 16);
    for (const QChar c : clean) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

QString cdataSection(const QString& text)
{
    QString body = dropNonXmlCharacters(text);
    // "]]>" becomes "]]" closing one section and ">" opening the next.
    body.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QLatin1String("<![CDATA[") + body + QLatin1String("]]>");
}

QString withCountryCode(const QString& number)
{
    const QString n = number.trimmed();
    if (n.startsWith(QLatin1String("90"))) return n;
    if (n.startsWith(QLatin1Char('0'))) return QLatin1Char('9') + n;
    return QLatin1String("90") + n;
}

QString BuildMainmsgBody(const SmsAccount& account, const QString& text, const QString& number)
{
    QString x;
    x += QLatin1String("<MainmsgBody><UserName>");
    x += xmlText(account.user + QLatin1Char('-') + account.client);
    x += QLatin1String("</UserName><PassWord>");
    x += xmlText(account.password);
    x += QLatin1String("</PassWord><Action>1</Action><Messages><Message><Mesgbody>");
    x += xmlText(text);
    x += QLatin1String("</Mesgbody><Number>");
    x += xmlText(number);
    x += QLatin1String("</Number></Message></Messages><Originator></Originator><SDate></SDate></MainmsgBody>");
    return x;
}

QString BuildMainbody(const SmsAccount& account, const QString& text, const QString& number, const QDate& today,
                      const QString& dateFormat)
{
    const QString format = dateFormat.isEmpty() ? kDefaultSmsDateFormat : dateFormat;
    QString x;
    x += QLatin1String("<mainbody><header><company>NETGSM</company><usercode>");
    x += xmlText(account.user);
    x += QLatin1String("</usercode><password>");
    x += xmlText(account.password);
    x += QLatin1String("</password><startdate>");
    x += xmlText(today.toString(format));
    x += QLatin1String("</startdate><stopdate>");
    x += xmlText(today.addDays(1).toString(format));
    x += QLatin1String("</stopdate><type>1:n</type><msgheader>");
    x += xmlText(account.client);
    x += QLatin1String("</msgheader></header><body><msg>");
    x += cdataSection(TransliterateForSms(text));
    x += QLatin1String("</msg><no>");
    x += xmlText(withCountryCode(number));
    x += QLatin1String("</no></body></mainbody>");
    return x;
}
