/*
 * Tests which passes lead to an SMS and what request is then posted, using a test database and a
 * gateway on loopback. The fixture points the gateway URL at the fake, allows plain HTTP and
 * stores a company row whose GIRIS and CIKIS switches control entry and exit messages. The
 * database tests add accounts, build or load a movement, send it, and compare the returned outcome
 * with what the fake recorded. The rules test needs neither database nor gateway and checks the
 * message text and the condition alone.
 */
#include "fakegateway.h"

#include "messaging/passsms.h"
#include "messaging/smsaccount.h"

#include "data/config.h"

#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own gateway and no
// recorded requests. The gateway is a member and thus already listening when SetUp() asks for its
// URL.
class PassSmsTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        // The base class goes first, because the statements below already use the database through
        // dm.
        TempDatabase::SetUp();
        Config::instance().set("sms/gateway1Url", fake.baseUrl());
        Config::instance().set("sms/allowPlainHttp", "true");
        // GIRIS starts as "True" and CIKIS as null, so entry messages are on and exit messages off
        // until setSwitches() changes them.
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, GIRIS, CIKIS) VALUES (1, ?, ?, ?)",
                 {QStringLiteral("Örnek Şirket A.Ş."), "True", QVariant()});
    }
    void setSwitches(const QVariant& giris, const QVariant& cikis)
    {
        dm->exec("UPDATE KOOPERATIF SET GIRIS = ?, CIKIS = ? WHERE BLGLKODU = 1", {giris, cikis});
    }
    // sira sets the account's place in the list, which decides whether it is used. The user and
    // client values appear joined by a hyphen in the request, as "demo-BAYI".
    void addAccount(int sira, const QString& kind, const QString& user = "demo")
    {
        SmsAccount a;
        a.sira = sira;
        a.user = user;
        a.password = "gizli";
        a.client = "BAYI";
        a.kind = kind;
        saveSmsAccount(a, true);
    }
    // Builds a movement in memory, without an ISLEM row, so tests can vary kind and slot freely.
    static SmsMovement movement(const QString& kind, int slot)
    {
        SmsMovement m;
        m.kind = kind;
        m.displayName = QStringLiteral("Ayşe Çığ");
        m.phone = "05321234567";
        m.date = QDate(2026, 12, 30);
        m.time = QTime(8, 5, 0);
        m.slot = slot;
        return m;
    }
    FakeGateway fake;
};

} // namespace

TEST(PassSmsRules, TextsAndConditions)
{
    EXPECT_EQ(passSmsText(PassDirection::Entry, "Ali Veli", "Firma"),
              QStringLiteral("Ali Veli personelimiz giriş yapmıştır. Bilginize. Firma"));
    // The parts are joined untrimmed: the name's trailing space gives two spaces before
    // "personelimiz", and without a company the text ends in a space.
    EXPECT_EQ(passSmsText(PassDirection::Exit, "Ali Veli ", ""),
              QStringLiteral("Ali Veli  personelimiz çıkış yapmıştır. Bilginize. "));

    // The rows mostly change one condition of a case that is due. Slots 2, 3 and 8 pass while 1
    // and 9 do not, the switch has to read "True" with a capital letter, the movement's kind has
    // to match the direction, and the account has to be of kind Cmfcell.
    struct Case {
        PassDirection direction;
        const char* switchValue;
        QString kind;
        int slot;
        QString account;
        bool due;
    } cases[] = {
        {PassDirection::Entry, "True", kEntryKind, 3, smskind::Cmfcell, true},
        {PassDirection::Entry, "True", kEntryKind, 2, smskind::Cmfcell, true},
        {PassDirection::Entry, "True", kEntryKind, 8, smskind::Cmfcell, true},
        {PassDirection::Entry, "True", kEntryKind, 1, smskind::Cmfcell, false},
        {PassDirection::Entry, "True", kEntryKind, 9, smskind::Cmfcell, false},
        {PassDirection::Entry, "True", kEntryKind, 3, smskind::KaynakSms, false},
        {PassDirection::Entry, "True", kEntryKind, 3, smskind::MobilDev, false},
        {PassDirection::Entry, "True", kEntryKind, 3, QString(), false},
        {PassDirection::Entry, "true", kEntryKind, 3, smskind::Cmfcell, false},
        {PassDirection::Entry, "", kEntryKind, 3, smskind::Cmfcell, false},
        {PassDirection::Entry, "True", kExitKind, 3, smskind::Cmfcell, false},
        {PassDirection::Exit, "True", kExitKind, 3, smskind::Cmfcell, true},
        {PassDirection::Exit, "True", kEntryKind, 3, smskind::Cmfcell, false},
        {PassDirection::Exit, "False", kExitKind, 3, smskind::Cmfcell, false},
    };
    for (const Case& c : cases) {
        // Only kind and slot are filled in; the switch and the account kind reach the rule as
        // separate arguments.
        SmsMovement m;
        m.kind = c.kind;
        m.slot = c.slot;
        EXPECT_EQ(passSmsDue(c.direction, c.switchValue, m, c.account), c.due)
            << c.switchValue << " " << c.kind.toStdString() << " slot " << c.slot << " " << c.account.toStdString();
    }
}

TEST_F(PassSmsTest, EntryFromAMovementRowPostsTheExactBody)
{
    addAccount(1, smskind::Cmfcell);
    // Two movements: the SMS is about the one it is given, not the newest.
    dm->exec("INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, PERADSOYAD, PERCEPTEL, SAAT) VALUES (1, ?, ?, ?, ?, ?)",
             {QDate(2026, 12, 30), kEntryKind, QStringLiteral("Ayşe Çığ"), "05321234567", QTime(8, 5)});
    dm->exec("INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, PERADSOYAD, PERCEPTEL, SAAT) VALUES (2, ?, ?, ?, ?, ?)",
             {QDate(2026, 12, 30), kEntryKind, "Mehmet Can", "5550000000", QTime(8, 6)});
    dm->commit();

    // The first argument picks the row by SIRAKOD; the slot is not among the inserted columns and
    // is passed beside it.
    const SmsMovement m = movementFromRow(1, 3);
    EXPECT_EQ(m.kind, kEntryKind);
    EXPECT_EQ(m.date, QDate(2026, 12, 30));
    QString reply;
    fake.setReplyBody("00 123");
    EXPECT_EQ(sendPassSms(m, &reply), PassSmsOutcome::Sent);
    EXPECT_EQ(reply, "00 123");
    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(fake.requestCount(), 1u);
    const auto req = fake.requests().front();
    EXPECT_EQ(req.path, "/httppost/requestxml.aspx");
    // The whole body is compared as UTF-8 text, which fixes the tag order, the empty tags and the
    // Turkish letters.
    EXPECT_EQ(QString::fromUtf8(req.body),
              QStringLiteral("<MainmsgBody><UserName>demo-BAYI</UserName><PassWord>gizli</PassWord><Action>1</Action>"
                             "<Messages><Message><Mesgbody>Ayşe Çığ personelimiz giriş yapmıştır. Bilginize. "
                             "Örnek Şirket A.Ş.</Mesgbody><Number>05321234567</Number></Message></Messages>"
                             "<Originator></Originator><SDate></SDate></MainmsgBody>"));

    // An unknown row is never due.
    EXPECT_EQ(sendPassSms(movementFromRow(99, 3)), PassSmsOutcome::NotDue);
    // Still the one request from above, so the unknown row posted nothing.
    EXPECT_EQ(fake.requestCount(), 1u);
}

TEST_F(PassSmsTest, SwitchesKindAndSlotDecide)
{
    addAccount(1, smskind::Cmfcell);
    struct Case {
        QVariant giris, cikis;
        QString kind;
        int slot;
        PassSmsOutcome outcome;
        const char* text;  // expected message text part when sent
    } cases[] = {
        {"True", QVariant(), kEntryKind, 3, PassSmsOutcome::Sent, " personelimiz giriş yapmıştır. Bilginize. "},
        {"True", QVariant(), kExitKind, 3, PassSmsOutcome::NotDue, nullptr},
        {"True", QVariant(), kEntryKind, 1, PassSmsOutcome::NotDue, nullptr},
        {QVariant(), "True", kExitKind, 8, PassSmsOutcome::Sent, " personelimiz çıkış yapmıştır. Bilginize. "},
        {QVariant(), "True", kEntryKind, 8, PassSmsOutcome::NotDue, nullptr},
        {"False", "False", kEntryKind, 3, PassSmsOutcome::NotDue, nullptr},
    };
    for (const Case& c : cases) {
        setSwitches(c.giris, c.cikis);
        // The fake keeps its requests over the whole loop, so the difference tells what this case
        // sent: the fourth case starts at 1 and ends at 2.
        const size_t before = fake.requestCount();
        EXPECT_EQ(sendPassSms(movement(c.kind, c.slot)), c.outcome) << c.kind.toStdString() << " " << c.slot;
        const size_t sent = fake.requestCount() - before;
        EXPECT_EQ(sent, c.outcome == PassSmsOutcome::Sent ? 1u : 0u);
        // text is null for cases that are not due, so it may be read only after a send; back() is
        // then this case's request.
        if (sent) EXPECT_TRUE(QString::fromUtf8(fake.requests().back().body).contains(QString::fromUtf8(c.text)));
    }
    // Each hook answers only for its own direction.
    setSwitches("True", "True");
    // Both switches are on and slot 3 is allowed, so the wrong direction is the only reason left
    // for NotDue.
    EXPECT_EQ(btngirisClick(movement(kExitKind, 3)), PassSmsOutcome::NotDue);
    EXPECT_EQ(btncikisClick(movement(kEntryKind, 3)), PassSmsOutcome::NotDue);
}

TEST_F(PassSmsTest, OnlyTheFirstAccountOfKindCmfcellSends)
{
    const SmsMovement entry = movement(kEntryKind, 3);
    EXPECT_EQ(btngirisClick(entry), PassSmsOutcome::NotDue);  // no account at all

    // With an account of another kind in first place, the Cmfcell account behind it is not used
    // instead.
    addAccount(1, smskind::KaynakSms, "kaynak");
    addAccount(2, smskind::Cmfcell, "cmf");
    EXPECT_EQ(btngirisClick(entry), PassSmsOutcome::NotDue);
    EXPECT_EQ(fake.requestCount(), 0u);

    // Now the Cmfcell account comes first, and the MobilDev account added behind it must not get
    // in its way.
    dm->exec("DELETE FROM SMSCONNECT WHERE SIRA = 1");
    addAccount(3, smskind::MobilDev, "mobil");
    EXPECT_EQ(btngirisClick(entry), PassSmsOutcome::Sent);
    ASSERT_EQ(fake.requestCount(), 1u);
    EXPECT_TRUE(fake.requests().front().body.contains("<UserName>cmf-BAYI</UserName>"));
}

TEST_F(PassSmsTest, FailedRequestsAreReported)
{
    addAccount(1, smskind::Cmfcell);
    // A value left from earlier shows that each failure overwrites reply: with the gateway's body
    // after a 500, and with nothing when no answer came.
    QString reply = "old";
    fake.setAnswer(FakeGateway::Answer::ServerError);
    fake.setReplyBody("HATA");
    EXPECT_EQ(btngirisClick(movement(kEntryKind, 3), &reply), PassSmsOutcome::Failed);
    EXPECT_EQ(reply, "HATA");

    // The refused port stands for a gateway that is down; reply still holds "HATA" here and has to
    // come back empty.
    Config::instance().set("sms/gateway1Url", QStringLiteral("http://127.0.0.1:%1").arg(FakeGateway::refusingPort()));
    EXPECT_EQ(btngirisClick(movement(kEntryKind, 3), &reply), PassSmsOutcome::Failed);
    EXPECT_TRUE(reply.isEmpty());

    // Plain http without the configuration's leave is refused before anything goes out.
    Config::instance().set("sms/gateway1Url", fake.baseUrl());
    Config::instance().set("sms/allowPlainHttp", "");
    // The fake still answers 500, so Failed alone would not prove the refusal; the unchanged count
    // does.
    const size_t before = fake.requestCount();
    EXPECT_EQ(btngirisClick(movement(kEntryKind, 3)), PassSmsOutcome::Failed);
    EXPECT_EQ(fake.requestCount(), before);
}
