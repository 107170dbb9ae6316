// The road of a pass up to the entry SMS: a simulated SMACKBIO terminal, the download, the
// installed hook and a gateway fake on loopback.
#include "fakegateway.h"

#include "messaging/smsaccount.h"
#include "messaging/smspasshook.h"

#include "data/config.h"
#include "devices/simulatedterminals.h"
#include "devices/terminalpoller.h"

#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

// Sets up all that a pass needs to become an SMS: a company with entry messages on, one Cmfcell
// account, and one person with fingerprint number 11 and a phone number. The simulated terminals
// live in a registry shared by the whole process, so it is reset both before and after each test.
class SmackbioSmsTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        sim::Registry::instance().reset();
        Config::instance().set("sms/gateway1Url", fake.baseUrl());
        Config::instance().set("sms/allowPlainHttp", "true");
        // CIKIS is bound as a null string, which leaves exit messages off while GIRIS is on.
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG, GIRIS, CIKIS) VALUES (1, ?, 'Online', 10, 'True', ?)",
                 {QStringLiteral("Örnek Şirket"), QVariant(QMetaType(QMetaType::QString))});
        dm->IBkoop.open();
        dm->MachineRole = "server";
        SmsAccount a;
        a.sira = 1;
        a.user = "demo";
        a.password = "gizli";
        a.client = "BAYI";
        a.kind = smskind::Cmfcell;
        saveSmsAccount(a, true);
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, CEPTEL, GIRISSAATI, CIKISSAATI)"
                 " VALUES (1, 11, '1001', ?, ?, 'NORMAL', '5321234567', ?, ?)",
                 {QStringLiteral("AYŞE"), QStringLiteral("IŞIK"), QTime(8, 0), QTime(18, 0)});
        dm->commit();
        // The pointer is kept only to read the hook's sent and failed counters.
        hook = &installPassSmsHook();
        poller = std::make_unique<TerminalPoller>();
    }
    void TearDown() override
    {
        // The hook is taken out first and the poller destroyed next, while the database they work
        // with is still there.
        setPassSmsHook(nullptr);
        poller.reset();
        sim::Registry::instance().reset();
        TempDatabase::TearDown();
    }
    // Adds the device row and places a simulated terminal at the same address and port, because
    // the two have to agree for the poller to reach it. The slot number ends the address, so each
    // slot gets its own; direction is stored in DURUMU. Both tests call this before
    // btnConnectClick().
    sim::Terminal& terminal(int slot, const QString& direction)
    {
        const QString address = QStringLiteral("10.0.0.%1").arg(slot);
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, '5005', ?, ?, 115200, ?, 'SMACKBIO')",
                 {slot, slot, QStringLiteral("KAPI %1").arg(slot), address, slot, QStringLiteral("Parmak İzi Okuyucu"),
                  direction});
        return sim::Registry::instance().placeTcp(sim::Family::Smackbio, address, 5005);
    }

    FakeGateway fake;
    SmsPassHook* hook = nullptr;
    std::unique_ptr<TerminalPoller> poller;
};

} // namespace

TEST_F(SmackbioSmsTest, EntryAtSlotThreePostsTheEntrySmsAndSlotOneSendsNone)
{
    // Both terminals are entries and see the same person, so the slot is what makes the
    // difference.
    sim::Terminal& three = terminal(3, QStringLiteral("Giriş"));
    sim::Terminal& one = terminal(1, QStringLiteral("Giriş"));
    poller->btnConnectClick();
    three.present(11, QDateTime(QDate(2026, 12, 30), QTime(8, 5)));
    one.present(11, QDateTime(QDate(2026, 12, 30), QTime(8, 6)));
    poller->Button3Click();

    // Both passes are stored; the slot limits only the SMS, not the movement record.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ISLEM").toInt(), 2);
    const auto reqs = fake.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].path, "/httppost/requestxml.aspx");
    // The key is in lower case because the fake stores header names that way.
    EXPECT_EQ(reqs[0].headers.value("content-type"), "text/xml; charset=UTF-8");
    // The name is ADI and SOYADI from the person's card, and the number is CEPTEL exactly as
    // stored.
    EXPECT_EQ(QString::fromUtf8(reqs[0].body),
              QStringLiteral("<MainmsgBody><UserName>demo-BAYI</UserName><PassWord>gizli</PassWord><Action>1</Action>"
                             "<Messages><Message><Mesgbody>AYŞE IŞIK personelimiz giriş yapmıştır. Bilginize. Örnek Şirket"
                             "</Mesgbody><Number>5321234567</Number></Message></Messages><Originator></Originator>"
                             "<SDate></SDate></MainmsgBody>"));
    EXPECT_EQ(hook->sentCount(), 1);
}

TEST_F(SmackbioSmsTest, ExitSwitchOffAndAFailingGatewayDoNotStopTheDownload)
{
    // Three passes lead to two requests: the exit is stored without an SMS, and the two entries
    // are both posted and both answered with 500.
    sim::Terminal& out = terminal(3, QStringLiteral("Çıkış"));
    sim::Terminal& in = terminal(4, QStringLiteral("Giriş"));
    poller->btnConnectClick();
    fake.setAnswer(FakeGateway::Answer::ServerError);
    out.present(11, QDateTime(QDate(2026, 12, 30), QTime(17, 0)));  // CIKIS is empty: no SMS
    in.present(11, QDateTime(QDate(2026, 12, 31), QTime(8, 0)));
    in.present(11, QDateTime(QDate(2026, 12, 31), QTime(8, 1)));
    poller->Button3Click();

    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ISLEM").toInt(), 3);
    // The second entry is still posted after the first one failed, and a count of exactly 2 also
    // shows that neither was repeated.
    EXPECT_EQ(fake.requestCount(), 2u);
    EXPECT_EQ(hook->failedCount(), 2);
    EXPECT_EQ(hook->sentCount(), 0);
}
