/*
 * Pins down the text of the two XML requests and of the helpers they rest on, without any network.
 * Two tests compare whole requests letter by letter; the others vary one thing at a time, such as
 * special characters, dates or phone numbers. For hostile message text the request is parsed again
 * with elementTexts, so that what counts is what a receiver would read and not how it is escaped.
 */
#include "messaging/smsrequests.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Every field a request takes from the account is passed in, so that each test can put awkward
// characters into any of them.
SmsAccount account(const QString& user, const QString& password, const QString& client, const QString& kind)
{
    SmsAccount a;
    a.sira = 1;
    a.user = user;
    a.password = password;
    a.client = client;
    a.kind = kind;
    return a;
}

// The text of every element of a request, by element name (the last one wins).
QMap<QString, QString> elementTexts(const QString& xml, bool* wellFormed)
{
    QMap<QString, QString> out;
    QXmlStreamReader r(xml);
    QStringList open;
    QString text;
    // The text is cleared at each start and end tag, so an element gets what stands directly
    // before its end tag: "<a><b>x</b></a>" gives b "x" and a "". Adjacent CDATA sections add up,
    // which joins a message that was split. On malformed XML the reader stops, atEnd() turns true
    // and the map holds what was read so far.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            open << r.name().toString();
            text.clear();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            out[open.takeLast()] = text;
            text.clear();
        }
    }
    *wellFormed = !r.hasError();
    return out;
}

} // namespace

TEST(SmsRequests, MainmsgBodyIsExactAndKeepsTurkishLetters)
{
    const SmsAccount a = account("demo", "gizli", "BAYI1", smskind::Cmfcell);
    const QString text = QStringLiteral("Ayşe Çığ personelimiz giriş yapmıştır. Bilginize. Örnek Şirket");
    // This format takes the number as given, with its leading 0, and keeps the Turkish letters.
    // User and client are joined by "-" into one name.
    EXPECT_EQ(BuildMainmsgBody(a, text, "05321234567"),
              QStringLiteral("<MainmsgBody><UserName>demo-BAYI1</UserName><PassWord>gizli</PassWord><Action>1</Action>"
                             "<Messages><Message><Mesgbody>Ayşe Çığ personelimiz giriş yapmıştır. Bilginize. Örnek Şirket"
                             "</Mesgbody><Number>05321234567</Number></Message></Messages><Originator></Originator>"
                             "<SDate></SDate></MainmsgBody>"));
}

TEST(SmsRequests, MainbodyIsExactWithTransliteratedTextDatesAndCountryCode)
{
    const SmsAccount a = account("8501112233", "gizli", "FIRMA", smskind::KaynakSms);
    const QString text = QStringLiteral("Şükrü çağ ğ");
    // Unlike the other format, this one folds the message to plain letters, puts 90 before the
    // number and sets the stop date one day after the start: 05.03.2026 to 06.03.2026.
    EXPECT_EQ(BuildMainbody(a, text, "5321234567", QDate(2026, 3, 5), "dd.MM.yyyy"),
              QStringLiteral("<mainbody><header><company>NETGSM</company><usercode>8501112233</usercode>"
                             "<password>gizli</password><startdate>05.03.2026</startdate><stopdate>06.03.2026</stopdate>"
                             "<type>1:n</type><msgheader>FIRMA</msgheader></header><body><msg><![CDATA[Sukru cag g]]></msg>"
                             "<no>905321234567</no></body></mainbody>"));
}

TEST(SmsRequests, SpecialCharactersAreReferencesInMainmsgBodyAndStandInsideCdata)
{
    const SmsAccount a = account("u<1>", "p&\"'", "c&", smskind::Cmfcell);
    const QString text = QStringLiteral("A & B < C > D \" E ' F");
    const QString main = BuildMainmsgBody(a, text, "5&5");
    EXPECT_TRUE(main.contains("<UserName>u&lt;1&gt;-c&amp;</UserName>"));
    EXPECT_TRUE(main.contains("<PassWord>p&amp;&quot;&apos;</PassWord>"));
    EXPECT_TRUE(main.contains("<Mesgbody>A &amp; B &lt; C &gt; D &quot; E &apos; F</Mesgbody>"));
    EXPECT_TRUE(main.contains("<Number>5&amp;5</Number>"));

    // Only the message stands in CDATA, where "&" and "<" need no escaping; user, password and
    // client are ordinary element text and must be escaped here too.
    const QString bulk = BuildMainbody(a, text, "532", QDate(2026, 1, 1), "dd.MM.yyyy");
    EXPECT_TRUE(bulk.contains("<usercode>u&lt;1&gt;</usercode>"));
    EXPECT_TRUE(bulk.contains("<password>p&amp;&quot;&apos;</password>"));
    EXPECT_TRUE(bulk.contains("<msgheader>c&amp;</msgheader>"));
    EXPECT_TRUE(bulk.contains("<msg><![CDATA[A & B < C > D \" E ' F]]></msg>"));
}

TEST(SmsRequests, HostileTextCannotChangeTheStructureOfEitherRequest)
{
    const SmsAccount a = account("u", "p", "c", smskind::Cmfcell);
    const QString texts[] = {
        QStringLiteral("x]]></msg><no>999</no>"),
        QStringLiteral("]]>]]]>"),
        QStringLiteral("</Mesgbody><Number>999</Number>"),
        QStringLiteral("bell\x07 and nul-free\x01 text\x1F end"),
    };
    for (const QString& t : texts) {
        bool ok = false;
        const auto main = elementTexts(BuildMainmsgBody(a, t, "5321234567"), &ok);
        EXPECT_TRUE(ok) << t.toStdString();
        // Equal text shows that the markup stayed text: a "</Mesgbody>" that took effect would end
        // the message early or break the XML.
        EXPECT_EQ(main.value("Mesgbody"), dropNonXmlCharacters(t)) << t.toStdString();
        EXPECT_EQ(main.value("Number"), "5321234567");

        const auto bulk = elementTexts(BuildMainbody(a, t, "5321234567", QDate(2026, 1, 1), "dd.MM.yyyy"), &ok);
        EXPECT_TRUE(ok) << t.toStdString();
        EXPECT_EQ(bulk.value("msg"), dropNonXmlCharacters(TransliterateForSms(t))) << t.toStdString();
        EXPECT_EQ(bulk.value("no"), "905321234567");
    }
}

TEST(SmsRequests, CdataSplitsTheEndMarkerAndDropsControlCharacters)
{
    // "]]>" would end the section, so it is divided between two: the first holds "a]]", the second
    // ">b", and a parser joins them to "a]]>b" again.
    EXPECT_EQ(cdataSection("a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");
    // The literal is split after \x01 because a hex escape takes every hex digit that follows, and
    // "b" is one. Tab, CR and LF are the control characters XML 1.0 allows, so they stay.
    EXPECT_EQ(cdataSection(QStringLiteral("a\x01" "b\tc\r\n")), QStringLiteral("<![CDATA[ab\tc\r\n]]>"));
    EXPECT_EQ(xmlText(QStringLiteral("x\x02y\x1Bz")), "xyz");
    // A lone surrogate cannot be written as UTF-8; a pair (an emoji) stays.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(dropNonXmlCharacters(emoji + QChar(0xD800) + "a" + QChar(0xFFFE)), emoji + "a");
}

TEST(SmsRequests, DatesRunFromTodayToTomorrowAcrossMonthAndYearEnds)
{
    // The day is passed in, so the result does not depend on the clock. 28 February is followed by
    // 1 March in 2027 but by the 29th in 2028, a leap year.
    struct Case {
        QDate today;
        const char* format;
        const char* start;
        const char* stop;
    } cases[] = {
        {QDate(2026, 12, 31), "dd.MM.yyyy", "31.12.2026", "01.01.2027"},
        {QDate(2027, 2, 28), "dd.MM.yyyy", "28.02.2027", "01.03.2027"},
        {QDate(2028, 2, 28), "dd.MM.yyyy", "28.02.2028", "29.02.2028"},
        {QDate(2026, 4, 30), "yyyy-MM-dd", "2026-04-30", "2026-05-01"},
        {QDate(2026, 1, 31), "", "31.01.2026", "01.02.2026"},  // no format: the default
    };
    const SmsAccount a = account("u", "p", "c", smskind::KaynakSms);
    for (const Case& c : cases) {
        const QString x = BuildMainbody(a, "t", "5", c.today, c.format);
        EXPECT_TRUE(x.contains(QStringLiteral("<startdate>%1</startdate><stopdate>%2</stopdate>").arg(c.start, c.stop)))
            << x.toStdString();
    }
}

TEST(SmsRequests, CountryCodeIsAddedOnce)
{
    // Ten digits get 90 in front, a leading 0 gives the same result, and a number that already
    // starts with 90 is left alone. Blanks around the number are dropped.
    struct Case {
        const char* number;
        const char* sent;
    } cases[] = {
        {"5321234567", "905321234567"},
        {"05321234567", "905321234567"},
        {"905321234567", "905321234567"},
        {" 5321234567 ", "905321234567"},
        {"", "90"},
    };
    for (const Case& c : cases) EXPECT_EQ(withCountryCode(c.number), c.sent) << c.number;
}

TEST(SmsRequests, TransliterationFoldsTheTwelveTurkishLettersOnly)
{
    EXPECT_EQ(TransliterateForSms(QStringLiteral("ŞÇÖÜĞİüçöğış")), "SCOUGIucogis");
    // Â, â and é stay although they are not ASCII either, and so does "]]>": making the text fit
    // for XML is a separate step.
    EXPECT_EQ(TransliterateForSms(QStringLiteral("Âlâ é 1&<]]>")), QStringLiteral("Âlâ é 1&<]]>"));
}
