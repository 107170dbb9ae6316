/*
 * Runs the single, bulk and absent-student SMS screens against a local fake gateway and checks
 * both what was sent and what the user was told. The fixture points both gateway settings at the
 * fake, which records the requests; replacing one address with a refusing port shows which gateway
 * a screen uses. Accounts and cards go into the temporary database, and dm passes the caption and
 * phone to the single screen, so these must be set before the screen is built. The absent-student
 * screen needs compute before send, since compute fills the rows that are sent. The rules for a
 * student's daily status are also tested alone, without a database.
 */
#include "fakegateway.h"

#include "data/config.h"
#include "data/tdm.h"
#include "forms/screenopeners.h"
#include "messaging/absentstudents.h"
#include "messaging/smsaccount.h"
#include "messaging/smslist.h"
#include "messaging/tfrmgelsms.h"
#include "messaging/tfrmteksms.h"
#include "messaging/tfrmtoplusms.h"
#include "testdatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSqlQuery>

#include <functional>
#include <optional>

using testing_support::messages;
using testing_support::TempDatabase;

namespace {

// Fixture with a company row, a fake gateway and no SMS account. Tests add the account themselves,
// because its absence is a case of its own.
class BulkSmsTest : public TempDatabase {
protected:
    // The base SetUp must run first, since the lines after it already use dm.
    void SetUp() override
    {
        TempDatabase::SetUp();
        useGateway(fake.baseUrl());
        // The fake speaks plain http, which the screens refuse unless this setting allows it.
        Config::instance().set("sms/allowPlainHttp", "true");
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, ?)", {QStringLiteral("Örnek Okulu")});
        dm->CompanyCode = "1";
    }
    // Changes both addresses together, so a test that cares about one gateway overrides that
    // setting afterwards.
    void useGateway(const QString& base)
    {
        Config::instance().set("sms/gateway1Url", base);
        Config::instance().set("sms/gateway2Url", base);
    }
    // The row number is fixed at 1. Tests that try several account kinds therefore empty
    // SMSCONNECT before each call.
    static void addAccount(const QString& kind)
    {
        SmsAccount a;
        a.sira = 1;
        a.user = "demo";
        a.password = "gizli";
        a.client = "BAYI";
        a.kind = kind;
        saveSmsAccount(a, true);
    }
    // The same number serves as card number and enrolment number. SIRA is drawn separately, so the
    // order of calls, not the number, decides the order of the rows.
    static void addCard(int number, const QString& first, const QString& last, const QString& phone,
                        const QString& status = QStringLiteral("NORMAL"))
    {
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        dm->exec("INSERT INTO KART (SIRA, CARIKODU, PARMAKIZINO, ADI, SOYADI, CEPTEL, ISLEM) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {sira, number, number, first, last, phone, status});
    }
    // The bodies the gateway got, form bodies decoded.
    QStringList bodies() const
    {
        // One entry per recorded request, in the order of arrival, including requests that the
        // fake answered with an error.
        QStringList out;
        for (const auto& r : fake.requests()) {
            QByteArray b = r.body;
            // In form bodies a plus sign stands for a space. It is replaced before the percent
            // decoding, as otherwise a real plus, sent as %2B, would also become a space. XML
            // bodies are left as they came.
            if (r.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
                b = QByteArray::fromPercentEncoding(b.replace('+', ' '));
            out << QString::fromUtf8(b);
        }
        return out;
    }
    // Its record lasts for the whole test, so request counts add up over several sends.
    FakeGateway fake;
};

} // namespace

// Checks the number list of the single screen, the trimming of the text, and the message after a
// success and after a failure.
TEST_F(BulkSmsTest, SingleScreenSendsTheTrimmedTextOncePerNumber)
{
    addAccount(smskind::Cmfcell);
    // Caption and phone are read when the screen is built, so they are set first.
    dm->SmsCaption = QStringLiteral("Personele Sms Gönder");
    dm->SmsPhone = "5321234567";
    Tfrmteksms screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Personele Sms Gönder"));
    EXPECT_EQ(screen.sender()->text(), QStringLiteral("Örnek Okulu"));
    ASSERT_EQ(screen.recipients()->count(), 1);
    // The phone field still holds the preset number, which is already in the list, so nothing is
    // added.
    screen.addNumber();   // the same number again
    // Spaces and the leading 0 are removed before comparing: \" 05321234567 \" becomes 5321234567,
    // which is again the same number.
    screen.phoneEdit()->setText(" 05321234567 ");
    screen.addNumber();
    EXPECT_EQ(screen.recipients()->count(), 1);
    screen.textBox()->setPlainText("  Merhaba  ");
    screen.send();
    ASSERT_EQ(fake.requestCount(), 1u);
    EXPECT_TRUE(bodies()[0].contains("<Mesgbody>Merhaba</Mesgbody><Number>5321234567</Number>")) << bodies()[0].toStdString();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Mesaj Atma İşlemi başarı ile tamamlandı."));

    useGateway(QStringLiteral("http://127.0.0.1:%1").arg(FakeGateway::refusingPort()));
    // The recipient is still listed after the successful send, so a second press tries the same
    // number again, now with both gateways refusing.
    screen.send();
    EXPECT_TRUE(messages().texts.last().startsWith(QStringLiteral("Gönderilen SMS: 0, gönderilemeyen: 1"))) << messages().texts.last().toStdString();
}

// This account kind takes the number from the phone field, adds the country code and sends the
// text without Turkish letters.
TEST_F(BulkSmsTest, SingleScreenUnderKaynakSmsTextsThePhoneFieldWithTheCountryCode)
{
    addAccount(smskind::KaynakSms);
    dm->SmsPhone = "05321234567";
    Tfrmteksms screen;
    screen.textBox()->setPlainText(QStringLiteral("Şube çağrısı"));
    screen.send();
    ASSERT_EQ(fake.requestCount(), 1u);
    // 05321234567 loses its leading 0 and gets 90 in front, giving 905321234567.
    EXPECT_TRUE(bodies()[0].contains("<no>905321234567</no>")) << bodies()[0].toStdString();
    EXPECT_TRUE(bodies()[0].contains("<![CDATA[Sube cagrisi]]>"));
    screen.phoneEdit()->clear();
    screen.send();
    // With an empty phone field the count stays at 1: nothing goes out, and the user is told that
    // the number is missing.
    EXPECT_EQ(fake.requestCount(), 1u);
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Telefon numarası girilmedi; SMS gönderilmedi."));
}

// Checks which cards enter the bulk list, and that a row is unticked once its message has gone
// out.
TEST_F(BulkSmsTest, BulkListTakesNamedCardsWithANumberAndSendsEachTickedRowOnce)
{
    addCard(3, QStringLiteral("AYŞE"), "KAYA", "5301112233");
    // No last name, so this card stays out of the list although it has a phone. The next card has
    // both names but no phone and stays out too.
    addCard(1, QStringLiteral("ALİ"), "", "5302223344");
    addCard(2, "MEHMET", QStringLiteral("ÖZ"), "");
    // The status AYRILDI does not exclude a card; number 4 is expected in the list.
    addCard(4, "CAN", "ER", "5304445566", "AYRILDI");
    // An 80 character name checks that the list neither cuts it nor drops the row.
    addCard(5, QString(80, QLatin1Char('A')), "UZUN", "5305556677");
    addAccount(smskind::Cmfcell);
    Tfrmtoplusms screen;
    QStringList numbers;
    for (const auto& r : screen.grid()->rows()) numbers << r.number;
    EXPECT_EQ(numbers, QStringList({"3", "4", "5"}));
    EXPECT_EQ(screen.grid()->rows()[2].firstName, QString(80, QLatin1Char('A')));
    // Index 2 is card 5. With cards 3 and 4 still ticked, two requests are expected.
    screen.grid()->setTicked(2, false);
    screen.textBox()->setPlainText("  Yarın tatil  ");
    screen.send();
    ASSERT_EQ(fake.requestCount(), 2u);
    EXPECT_TRUE(bodies()[0].contains(QStringLiteral("<Mesgbody>Yarın tatil</Mesgbody><Number>5301112233</Number>")));
    EXPECT_TRUE(bodies()[1].contains(QStringLiteral("<Number>5304445566</Number>")));
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Mesaj Atma İşlemi başarı ile tamamlandı."));
    // What went is unticked: a second press sends nothing again.
    for (const auto& r : screen.grid()->rows()) EXPECT_FALSE(r.ticked);
    // The tick is also kept in TEMPSMS, so the table must agree with the grid.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM TEMPSMS WHERE SMS = 'True'").toInt(), 0);
    screen.send();
    EXPECT_EQ(fake.requestCount(), 2u);
}

// Goes through three presses on the same open screen: no account, a failing gateway, and a
// success.
TEST_F(BulkSmsTest, BulkUnderKaynakSmsAndWithoutAnAccount)
{
    addCard(3, QStringLiteral("AYŞE"), "KAYA", "5301112233");
    Tfrmtoplusms screen;
    screen.textBox()->setPlainText("  Yarın tatil  ");
    screen.send();
    EXPECT_EQ(fake.requestCount(), 0u);
    // Without an account no request is made, but the ticked row still counts as not sent and the
    // reason follows on the next line.
    EXPECT_TRUE(messages().texts.last().startsWith(QStringLiteral("Gönderilen SMS: 0, gönderilemeyen: 1\nSMS hesabı tanımlı değil")));
    // Added while the screen is open; the next press must pick it up without reopening.
    addAccount(smskind::KaynakSms);
    // A failed request leaves its row ticked for the next press.
    fake.setAnswer(FakeGateway::Answer::ServerError);
    screen.send();
    EXPECT_TRUE(screen.grid()->rows()[0].ticked);
    fake.setAnswer(FakeGateway::Answer::Ok);
    screen.send();
    // The count includes the request answered with an error, so the successful one is at index 1.
    ASSERT_EQ(fake.requestCount(), 2u);
    EXPECT_TRUE(bodies()[1].contains("<![CDATA[Yarin tatil]]>"));
    EXPECT_TRUE(bodies()[1].contains("<no>905301112233</no>"));
}

// An account with an empty kind, or with MobilDev, still sends: both use the same request form,
// and it goes to the first gateway.
TEST_F(BulkSmsTest, BulkWithAnAccountOfNoOrAnotherKindSendsMainmsgBodyToTheFirstGateway)
{
    addCard(3, QStringLiteral("AYŞE"), "KAYA", "5301112233");
    // Only the first gateway answers: a request to the second would fail.
    Config::instance().set("sms/gateway2Url", QStringLiteral("http://127.0.0.1:%1").arg(FakeGateway::refusingPort()));
    size_t requests = 0;
    for (const QString& kind : {QString(), smskind::MobilDev}) {
        SCOPED_TRACE(kind.toStdString());
        dm->exec("DELETE FROM SMSCONNECT");
        addAccount(kind);
        Tfrmtoplusms screen;
        screen.textBox()->setPlainText("  Yarın tatil  ");
        screen.send();
        // Raised by one per kind, because the fake keeps its record across the loop.
        ASSERT_EQ(fake.requestCount(), ++requests);
        const FakeGateway::Request r = fake.requests().back();
        EXPECT_EQ(r.path, "/httppost/requestxml.aspx");
        EXPECT_TRUE(QString::fromUtf8(r.body).contains(QStringLiteral("<Mesgbody>Yarın tatil</Mesgbody><Number>5301112233</Number>")));
        EXPECT_EQ(messages().texts.last(), QStringLiteral("Mesaj Atma İşlemi başarı ile tamamlandı."));
    }
}

// Checks statusOf as a plain function. The arrival limit is the expected time plus the grace
// minutes, so 08:30 with 15 gives 08:45, and arriving exactly then is not late.
TEST(AbsentStudentRules, StatusOfTheDayBySchoolAndDormitory)
{
    using namespace absentstudents;
    const QTime expected(8, 30);
    // For a school an entry decides, and an exit alone means absent. For a dormitory the entry
    // must come after the exit: out at 08:00 and back at 19:00 is present but late, while in at
    // 07:00 and out at 08:00 is absent. Any other kind is absent even with an entry.
    struct Case {
        Institution kind;
        std::optional<QTime> entry, exit;
        bool leave;
        int grace;
        QString durum;
        bool late;
    } cases[] = {
        {Institution::School, QTime(8, 40), {}, false, 15, kCame, false},
        {Institution::School, QTime(8, 50), {}, false, 15, kCame, true},
        {Institution::School, QTime(8, 45), {}, false, 15, kCame, false},
        {Institution::School, {}, {}, true, 15, kOnLeave, false},
        {Institution::School, {}, QTime(12, 0), false, 15, kAbsent, false},
        {Institution::Dormitory, QTime(19, 0), QTime(8, 0), false, 15, kCame, true},
        {Institution::Dormitory, QTime(7, 0), QTime(8, 0), false, 15, kAbsent, false},
        {Institution::Dormitory, {}, {}, false, 15, kAbsent, false},
        {Institution::Other, QTime(8, 0), {}, false, 15, kAbsent, false},
    };
    for (const Case& c : cases) {
        const Status s = statusOf(c.kind, {expected, c.entry, c.exit, c.leave}, c.grace);
        EXPECT_EQ(s.durum, c.durum) << int(c.kind) << " " << (c.entry ? c.entry->toString().toStdString() : "-");
        EXPECT_EQ(s.late, c.late) << int(c.kind) << " " << (c.entry ? c.entry->toString().toStdString() : "-");
    }
    // 08:50 with 15 minutes is 09:05; a limit past midnight is never reached.
    EXPECT_FALSE(statusOf(Institution::School, {QTime(8, 50), QTime(9, 5), {}, false}, 15).late);
    // One second after 09:05 is already late, so the comparison must not round to minutes.
    EXPECT_TRUE(statusOf(Institution::School, {QTime(8, 50), QTime(9, 5, 1), {}, false}, 15).late);
    // QTime wraps at midnight: 23:50 plus 15 minutes would become 00:05, and a plain comparison
    // would then call 23:59 late.
    EXPECT_FALSE(statusOf(Institution::School, {QTime(23, 50), QTime(23, 59), {}, false}, 15).late);
}

// Adds a school and one sample day, 5 March 2024, with four students who each end in a different
// status.
class AbsentSmsTest : public BulkSmsTest {
protected:
    void SetUp() override
    {
        BulkSmsTest::SetUp();
        // TIPI selects the school rules, GECLG is the grace in minutes, and GELME switches the
        // absence messages on.
        dm->exec("UPDATE KOOPERATIF SET TIPI = 'Okul', GECLG = 15, GELME = 'True'");
        student(101, "ALİ", "GEL", "5300000101");
        student(102, "AYŞE", "GEÇ", "5300000102");
        student(103, "CAN", "İZİN", "5300000103");
        student(104, "ECE", QStringLiteral("TAŞ"), "5300000104", QStringLiteral("HASAN TAŞ"));
        // With the start at 08:30 and 15 minutes of grace, 101 at 08:40 is on time and 102 at
        // 08:50 is late. Student 103 is on leave, and 104 has no entry, so only 104 is absent.
        entry(101, QDate(2024, 3, 5), QTime(8, 40), QStringLiteral("Giriş"));
        entry(102, QDate(2024, 3, 5), QTime(8, 50), QStringLiteral("Giriş"));
        leave(103, QDate(2024, 3, 1), QDate(2024, 3, 10));
        dm->commit();
    }
    // The phone goes into VELICEPTEL, the parent's number, and CEPTEL stays unset. GIRISSAATI is
    // the expected arrival of 08:30 that lateness is measured from.
    void student(int no, const QString& first, const QString& last, const QString& parentPhone,
                 const QString& parent = QStringLiteral("VELİ"))
    {
        dm->exec("INSERT INTO KART (SIRA, CARIKODU, PARMAKIZINO, ADI, SOYADI, VELICEPTEL, VELIADSOYAD, GIRISSAATI, ISLEM)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, '08:30', 'NORMAL')",
                 {dm->nextRowNumber("KART", "SIRA"), no, no, first, last, parentPhone, parent});
    }
    // Movements and leaves refer to the card by SIRA, while the tests name students by CARIKODU,
    // so the number is translated here. The student must have been added first.
    static qint64 siraOf(int no) { return dm->scalar("SELECT SIRA FROM KART WHERE CARIKODU = ?", {no}).toLongLong(); }
    // An entry fills GIRISSAATI and leaves CIKISSAATI null, and any other kind does the reverse.
    // Date and time of the movement itself are stored in both cases.
    static void entry(int no, const QDate& d, const QTime& t, const QString& kind)
    {
        const bool in = kind == QStringLiteral("Giriş");
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, ISLEMTIPI, TARIH, SAAT, GIRISSAATI, CIKISSAATI) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), siraOf(no), kind, d, t, in ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime)),
                  in ? QVariant(QMetaType(QMetaType::QTime)) : QVariant(t)});
    }
    static void leave(int no, const QDate& from, const QDate& to)
    {
        dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR) VALUES (?, ?, ?, ?)",
                 {dm->nextRowNumber("IZIN", "SIRA"), siraOf(no), from, to});
    }
    // Gives one line per student as number, status and lateness. When GEC is empty the line ends
    // with a space, which the expected texts must include.
    QStringList statuses()
    {
        QStringList out;
        QSqlQuery q = dm->exec("SELECT OGRENCINO, DURUM, GEC FROM OGRENCIDURUM ORDER BY OGRENCINO");
        while (q.next()) out << q.value(0).toString() + " " + q.value(1).toString() + " " + q.value(2).toString();
        return out;
    }
};

TEST_F(AbsentSmsTest, SchoolDayNamesTheAbsentStudentAndTextsTheParent)
{
    Tfrmgelsms screen;
    // Day and clock time are passed in, so the message text, which contains both, can be compared
    // exactly.
    screen.compute(QDate(2024, 3, 5), QTime(14, 20, 0));
    EXPECT_EQ(statuses(), QStringList({QStringLiteral("101 Öğrenci Geldi "), QStringLiteral("102 Öğrenci Geldi Öğrenci Geç Geldi"),
                                       QStringLiteral("103 Öğrenci İzinli "), QStringLiteral("104 Öğrenci Gelmedi ")}));
    // All four students get a status, but only the absent one becomes a row to send.
    ASSERT_EQ(screen.grid()->rows().size(), 1u);
    const QString text = QStringLiteral("Sayın ECE TAŞ in velisi HASAN TAŞ 05.03.2024 tarihi 14:20:00 saati itibariyle ile "
                                        "öğrenciniz okula tam gün giriş yapmamıştır. Bilginize");
    EXPECT_EQ(screen.grid()->rows()[0].text, text);
    EXPECT_EQ(screen.recordCountText(), QStringLiteral("Kayıt Sayısı : 1 "));
    EXPECT_EQ(screen.absentCountText(), QStringLiteral("Gelmeyen Öğrenci Sayısı 1"));

    addAccount(smskind::Cmfcell);
    screen.send();
    ASSERT_EQ(fake.requestCount(), 1u);
    EXPECT_TRUE(bodies()[0].contains(QStringLiteral("<Mesgbody>") + text + QStringLiteral("</Mesgbody><Number>5300000104</Number>")));
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Mesaj Atma İşlemi başarı ile tamamlandı."));
}

// Moves the leave away from the day, then changes the institution to a dormitory, where a student
// must have come back after the last exit.
TEST_F(AbsentSmsTest, LeaveMustCoverTheDayAndADormitoryCountsTheLastExit)
{
    // The leave now starts on the 7th, so it does not cover the 5th, and 103 joins 104 as absent.
    dm->exec("UPDATE IZIN SET BASTAR = ?", {QDate(2024, 3, 7)});
    Tfrmgelsms screen;
    screen.compute(QDate(2024, 3, 5), QTime(14, 20, 0));
    EXPECT_EQ(screen.grid()->rows().size(), 2u);
    EXPECT_TRUE(statuses().contains(QStringLiteral("103 Öğrenci Gelmedi ")));

    dm->exec("UPDATE KOOPERATIF SET TIPI = 'Yurt'");
    // The update went past the open settings record, so it is opened again to let the screen see
    // the new kind.
    dm->IBkoop.open();
    // Student 104 leaves at 08:00 and returns at 19:00, which is after the exit but past 08:45, so
    // present and late. Student 101 came at 08:40 and left at 12:00, so absent.
    entry(104, QDate(2024, 3, 5), QTime(8, 0), QStringLiteral("Çıkış"));
    entry(104, QDate(2024, 3, 5), QTime(19, 0), QStringLiteral("Giriş"));
    entry(101, QDate(2024, 3, 5), QTime(12, 0), QStringLiteral("Çıkış"));
    screen.compute(QDate(2024, 3, 5), QTime(21, 0, 0));
    const QStringList s = statuses();
    EXPECT_TRUE(s.contains(QStringLiteral("104 Öğrenci Geldi Öğrenci Geç Geldi"))) << s.join("|").toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("101 Öğrenci Gelmedi "))) << s.join("|").toStdString();
    // The dormitory text drops the words \"tam gün\" that the school text has.
    for (const auto& r : screen.grid()->rows()) EXPECT_TRUE(r.text.endsWith(QStringLiteral("okula giriş yapmamıştır. Bilginize")));
}

// Checks the reason given when the switch is off, and that one phone number shared by two students
// gets two messages.
TEST_F(AbsentSmsTest, SwitchOffOrNoAccountSendsNothingAndSaysWhy)
{
    // Has no entry, so is absent like 104, and shares the parent's number with that student.
    student(105, "EFE", QStringLiteral("TAŞ"), "5300000104", QStringLiteral("HASAN TAŞ"));
    dm->exec("UPDATE KOOPERATIF SET GELME = 'False'");
    dm->IBkoop.open();
    Tfrmgelsms screen;
    screen.compute(QDate(2024, 3, 5), QTime(14, 20, 0));
    screen.send();
    EXPECT_EQ(fake.requestCount(), 0u);
    // There is no account at this point either, yet the message names the switch, so the switch is
    // checked before the account.
    EXPECT_TRUE(messages().texts.last().startsWith(QStringLiteral("Gönderilen SMS: 0, gönderilemeyen: 2\nDevamsızlık SMS'i")));
    dm->exec("UPDATE KOOPERATIF SET GELME = 'True'");
    dm->IBkoop.open();
    addAccount(smskind::Cmfcell);
    // Sends the rows of the earlier compute again; the failed press did not remove them.
    screen.send();
    // Brothers and sisters each get their own text on the same number.
    EXPECT_EQ(fake.requestCount(), 2u);
}

// Unlike on the other screens, the account kind makes no difference here. Even KaynakSms uses the
// common request, with Turkish letters kept and no country code.
TEST_F(AbsentSmsTest, EveryAccountKindSendsTheParentsTheMainmsgBodyRequestThroughTheFirstGateway)
{
    // Only the first gateway answers: a request to the second would fail.
    Config::instance().set("sms/gateway2Url", QStringLiteral("http://127.0.0.1:%1").arg(FakeGateway::refusingPort()));
    const QString text = QStringLiteral("Sayın ECE TAŞ in velisi HASAN TAŞ 05.03.2024 tarihi 14:20:00 saati itibariyle ile "
                                        "öğrenciniz okula tam gün giriş yapmamıştır. Bilginize");
    // kind separates two cases: an account whose kind is empty, which sends, and no account row at
    // all, which does not.
    struct Case {
        std::optional<QString> kind;   // no account row at all when empty
        bool sends;
    } const cases[] = {
        {QString(), true},
        {smskind::Cmfcell, true},
        {smskind::MobilDev, true},
        {smskind::KaynakSms, true},
        {QStringLiteral("Başka Firma"), true},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind ? "kind '" + c.kind->toStdString() + "'" : std::string("no account"));
        dm->exec("DELETE FROM SMSCONNECT");
        if (c.kind) addAccount(*c.kind);
        // Taken anew in each round, since the fake counts over the whole loop.
        const size_t before = fake.requestCount();
        Tfrmgelsms screen;
        screen.compute(QDate(2024, 3, 5), QTime(14, 20, 0));
        screen.send();
        if (!c.sends) {
            EXPECT_EQ(fake.requestCount(), before);
            EXPECT_TRUE(messages().texts.last().startsWith(QStringLiteral("Gönderilen SMS: 0, gönderilemeyen: 1\nSMS hesabı tanımlı değil")))
                << messages().texts.last().toStdString();
            continue;
        }
        EXPECT_EQ(fake.requestCount(), before + 1);
        if (fake.requestCount() == before) continue;
        const FakeGateway::Request r = fake.requests().back();
        EXPECT_EQ(r.path, "/httppost/requestxml.aspx");
        const QString body = QString::fromUtf8(r.body);
        // The user name sent is made of user and client, joined by a hyphen: \"demo\" and \"BAYI\"
        // become \"demo-BAYI\".
        EXPECT_TRUE(body.startsWith(QStringLiteral("<MainmsgBody><UserName>demo-BAYI</UserName><PassWord>gizli</PassWord>"))) << body.toStdString();
        // The text keeps its Turkish letters and the number gets no country code.
        EXPECT_TRUE(body.contains(QStringLiteral("<Mesgbody>") + text + QStringLiteral("</Mesgbody><Number>5300000104</Number>")))
            << body.toStdString();
        EXPECT_EQ(messages().texts.last(), QStringLiteral("Mesaj Atma İşlemi başarı ile tamamlandı."));
    }
}

// The list buttons open the roll call screen by name; here the opener is replaced by one that
// notes the filters at that moment.
TEST_F(AbsentSmsTest, ListButtonsOpenTheRollCallWithItsStatusFilter)
{
    QStringList opened;
    screens::registerOpener(QStringLiteral("Tfrmperizinsorgula"),
                            [&](QWidget*) { opened << dm->StatusFilter + QLatin1Char('|') + dm->LateFilter; });
    // A leftover filter from another screen. The buttons must clear it, as the empty part after
    // the bar shows, or the list would show latecomers only.
    dm->LateFilter = QStringLiteral("Geç Geldi");
    Tfrmgelsms screen;
    screen.openAbsentList();
    screen.openPresentList();
    EXPECT_EQ(opened, QStringList({QStringLiteral("Öğrenci Gelmedi|"), QStringLiteral("Öğrenci Geldi|")}));
    // The opener refers to the local list, so it is replaced by an empty one before that list goes
    // away.
    screens::registerOpener(QStringLiteral("Tfrmperizinsorgula"), {});
}

// Puts each screen through the same five failures and compares the reason shown to the user.
TEST_F(AbsentSmsTest, EveryGatewayFailureIsSaidInTurkishOnTheThreeSendingScreens)
{
    addAccount(smskind::Cmfcell);
    addCard(7, "DENİZ", "SU", "5307778899");   // the bulk screen's one number
    // Gives DENİZ, who has no entry that day, a parent's number for the absent screen. The four
    // students were stored without CEPTEL, so their numbers from student() are gone.
    dm->exec("UPDATE KART SET VELICEPTEL = CEPTEL");
    // arrange breaks one thing in a working setup, and said is the start of the reason expected on
    // every screen.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString said;  // the line under the count, up to the technical text in parentheses
    };
    // Chosen once, because the same port is used for the address and in the expected text.
    const int closed = FakeGateway::refusingPort();
    const Case cases[] = {
        {"no address", [this] { useGateway(QString()); },
         QStringLiteral("\"Cmfcell\" SMS sunucusunun adresi ayarlanmamış: %1 dosyasının [sms] bölümüne gateway1Url= satırıyla "
                        "sunucunun adresi yazılmalıdır.")
             .arg(Config::filePath())},
        {"plain http not allowed", [] { Config::instance().set("sms/allowPlainHttp", ""); },
         QStringLiteral("SMS sunucusunun adresi kullanılamaz: \"%1/httppost/requestxml.aspx\" (adres https:// ile başlamalı ve "
                        "bir sunucu adı içermelidir).")
             .arg(fake.baseUrl())},
        {"closed port", [&] { useGateway(QStringLiteral("http://127.0.0.1:%1").arg(closed)); },
         QStringLiteral("SMS sunucusu yanıt vermiyor: 127.0.0.1:%1 adresine bağlanılamadı. (").arg(closed)},
        {"server error", [this] { fake.setAnswer(FakeGateway::Answer::ServerError); },
         QStringLiteral("SMS sunucusu mesajı kabul etmedi (HTTP yanıt kodu 500).")},
        {"endless answer",
         [this] {
             // The fake streams 8 MB, about a thousand times the 8 KB that the reader accepts, so
             // the read must stop at the limit and count the message as not sent.
             fake.setAnswer(FakeGateway::Answer::Stream);
             fake.setStream(8LL * 1024 * 1024, false);
         },
         QStringLiteral("SMS sunucusunun yanıtı geçersiz: yanıt 8 KB'tan uzun; mesaj gönderilmemiş sayıldı.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Address, http permission and answer are restored before arrange runs, so that one
        // failure does not carry over into the next case.
        useGateway(fake.baseUrl());
        Config::instance().set("sms/allowPlainHttp", "true");
        fake.setAnswer(FakeGateway::Answer::Ok);
        c.arrange();
        // Looks at the last message right after a send, so it must be called before the next
        // screen adds its own.
        const auto said = [&](const char* screen) {
            // value returns an empty text for an index out of range, so a screen that said nothing
            // fails the checks below instead of crashing.
            const QString text = messages().texts.value(messages().texts.size() - 1);
            // Takes what follows the first line break: the first line holds the counts, the rest
            // the reason.
            const QString reason = text.section(QLatin1Char('\n'), 1);
            EXPECT_TRUE(text.startsWith(QStringLiteral("Gönderilen SMS: 0, gönderilemeyen: "))) << screen << ": " << text.toStdString();
            // Only the start is compared, as technical details in parentheses may follow.
            EXPECT_TRUE(reason.startsWith(c.said)) << screen << ": " << reason.toStdString();
        };
        {
            // Set again for each case before the screen is built, since the screen takes its
            // number from here.
            dm->SmsPhone = "5321234567";
            Tfrmteksms single;
            single.textBox()->setPlainText("Merhaba");
            single.send();
            said("Tfrmteksms");
        }
        {
            Tfrmtoplusms bulk;
            bulk.textBox()->setPlainText("Merhaba");
            bulk.send();
            said("Tfrmtoplusms");
        }
        {
            Tfrmgelsms absent;
            // The same day as the sample data; without compute there would be no row to send and
            // no failure to report.
            absent.compute(QDate(2024, 3, 5), QTime(14, 20, 0));
            absent.send();
            said("Tfrmgelsms");
        }
    }
}
