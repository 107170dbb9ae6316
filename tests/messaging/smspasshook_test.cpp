/*
 * Checks the hook that sends an SMS when a person enters or leaves, from its installation to the
 * request on the wire. The fixture stores a company name, an SMS account and the address of a
 * FakeGateway; the test then passes movements to the global hook and compares the recorded
 * requests, the counters and the last answer shown in Memo1.
 */
#include "fakegateway.h"

#include "messaging/smsaccount.h"
#include "messaging/smspasshook.h"

#include "data/config.h"

#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

class SmsPassHookTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        // The base comes first because dm is used below. The hook is installed without arguments,
        // so address, company and account must all be stored before a test installs it.
        TempDatabase::SetUp();
        Config::instance().set("sms/gateway1Url", fake.baseUrl());
        Config::instance().set("sms/allowPlainHttp", "true");
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, GIRIS, CIKIS) VALUES (1, 'Firma', 'True', 'True')");
        SmsAccount a;
        a.sira = 1;
        a.user = "demo";
        a.password = "gizli";
        a.client = "BAYI";
        a.kind = smskind::Cmfcell;
        saveSmsAccount(a, true);
    }
    void TearDown() override
    {
        // The hook is global and would outlive this test, so it is taken out before the database
        // it was installed with goes away.
        setPassSmsHook(nullptr);
        TempDatabase::TearDown();
    }
    static Movement movement(const QString& kind, int slot, const QString& name, const QString& phone)
    {
        Movement m;
        m.sirakod = 7;
        m.islemTipi = kind;
        m.perAdSoyad = name;
        m.perCepTel = phone;
        m.tarih = QDate(2026, 12, 30);
        m.saat = QTime(17, 30);
        m.slot = slot;
        return m;
    }
    FakeGateway fake;
};

} // namespace

TEST_F(SmsPassHookTest, InstalledHookTextsTheMovementItIsGiven)
{
    SmsPassHook& hook = installPassSmsHook();
    fake.setReplyBody("00 42");
    passSmsHook().entry(movement(kEntryKind, 3, QStringLiteral("Ali Şen"), "5321112233"));
    passSmsHook().exit(movement(kExitKind, 8, "Veli Can", "5324445566"));
    // Slot 1 sends no SMS, whatever the download asks.
    passSmsHook().entry(movement(kEntryKind, 1, "Slot Bir", "5320000000"));

    const auto reqs = fake.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_TRUE(QString::fromUtf8(reqs[0].body)
                    .contains(QStringLiteral("<Mesgbody>Ali Şen personelimiz giriş yapmıştır. Bilginize. Firma</Mesgbody>"
                                             "<Number>5321112233</Number>")));
    EXPECT_TRUE(QString::fromUtf8(reqs[1].body)
                    .contains(QStringLiteral("<Mesgbody>Veli Can personelimiz çıkış yapmıştır. Bilginize. Firma</Mesgbody>"
                                             "<Number>5324445566</Number>")));
    // The movement in slot 1 counts neither as sent nor as failed.
    EXPECT_EQ(hook.sentCount(), 2);
    EXPECT_EQ(hook.failedCount(), 0);
    EXPECT_EQ(hook.Memo1(), "00 42");

    fake.setAnswer(FakeGateway::Answer::ServerError);
    fake.setReplyBody("HATA");
    passSmsHook().entry(movement(kEntryKind, 3, "Ali", "1"));
    EXPECT_EQ(hook.failedCount(), 1);
    // Memo1 holds the latest answer alone: "00 42" after two sends with that reply, and now "HATA"
    // with nothing of it left.
    EXPECT_EQ(hook.Memo1(), "HATA");
}
