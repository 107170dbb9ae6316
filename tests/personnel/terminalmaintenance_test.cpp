#include "data/config.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "devices/simulatedterminals.h"
#include "devices/tfrmayar.h"
#include "personnel/tfrmbilgiesitle.h"
#include "personnel/tfrmbilgigetir.h"
#include "personnel/tfrmaktarim.h"
#include "personnel/tfrmbilgisil.h"
#include "personnel/tfrmtumbilgisil.h"
#include "personnel/tfrmveriaktar.h"
#include "personnel/tfrmyoneticikaldir.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTime>

#include <functional>
#include <memory>

using testing_support::messages;
using testing_support::TempDatabase;
using namespace sim;

namespace {

const QString kFinger = QStringLiteral("Parmak İzi Okuyucu");
const QString kCode = QStringLiteral("7391");

class TerminalMaintenanceTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        Registry::instance().reset();
        Config::instance().setOperatorCode(kCode);
        setProgramEndHandler([this](int) { ++ended_; });
    }
    void TearDown() override
    {
        setProgramEndHandler({});
        Registry::instance().reset();
        TempDatabase::TearDown();
    }
    Terminal& addTerminal(int slot, const QString& brand, const QString& reader, int machine)
    {
        const QString ip = QStringLiteral("10.0.0.%1").arg(slot);
        const bool sb = brand == "SMACKBIO";
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, PASSWORD)"
                 " VALUES (?, ?, ?, 'Ethernet', ?, ?, ?, ?, ?)",
                 {slot, slot, QStringLiteral("CIHAZ %1").arg(slot), ip, sb ? "5005" : "4370", machine, reader, brand});
        return Registry::instance().placeTcp(sb ? Family::Smackbio : Family::Zk, ip, sb ? 5005 : 4370);
    }
    void addCard(int enrol, const QString& first, const QString& last)
    {
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, ?, ?, 'NORMAL')", {sira, enrol, first, last});
    }
    static QStringList calls() { return Registry::instance().calls(); }
    int ended_ = 0;
};

} // namespace

TEST_F(TerminalMaintenanceTest, WrongCodeEndsTheProgramBeforeAnyCall)
{
    addTerminal(1, "ZKSOFTWARE", kFinger, 3);
    Tfrmbilgisil del;
    Tfrmbilgigetir import;
    for (TerminalMaintenance* screen : std::initializer_list<TerminalMaintenance*>{&del, &import}) {
        screen->chooseTerminal(1);
        screen->setPersonText("25");
        screen->setCode("1111");
        screen->runCommand();
    }
    EXPECT_EQ(ended_, 2);
    EXPECT_TRUE(messages().texts.isEmpty());
    EXPECT_TRUE(Registry::instance().journal.empty());
}

TEST_F(TerminalMaintenanceTest, WithoutACodeSetEveryGuardedCommandSaysSoAndDoesNothing)
{
    Terminal& t = addTerminal(1, "ZKSOFTWARE", kFinger, 3);
    t.users["25"] = User{"25", "ALİ", "", 14, true, ""};
    addTerminal(2, "ZKSOFTWARE", kFinger, 4);
    addCard(25, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
    Config::instance().setOperatorCode(QString());
    // Each command with what the person chose and typed, as for a real run.
    const auto onScreen = [](TerminalMaintenance& screen) {
        screen.chooseTerminal(1);
        screen.chooseTarget(2);
        screen.setPersonText("25");
        screen.setCode("1111");
        screen.runCommand();
    };
    struct Case {
        const char* screen;
        std::function<void()> run;
    } cases[] = {
        {"Tfrmbilgisil", [&] { Tfrmbilgisil s; onScreen(s); }},
        {"Tfrmtumbilgisil", [&] { Tfrmtumbilgisil s; onScreen(s); }},
        {"Tfrmyoneticikaldir", [&] { Tfrmyoneticikaldir s; onScreen(s); }},
        {"Tfrmbilgigetir", [&] { Tfrmbilgigetir s; onScreen(s); }},
        {"Tfrmbilgiesitle", [&] { Tfrmbilgiesitle s; onScreen(s); }},
        {"Tfrmveriaktar", [&] { Tfrmveriaktar s; onScreen(s); }},
        {"Tfrmayar", [&] {
             Tfrmayar editor;
             editor.removeAdministrators();
         }},
        {"Tfrmaktarim", [&] { EXPECT_FALSE(Tfrmaktarim::admit(nullptr)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        messages().clear();
        messages().textAnswers << "1111";   // a code prompt would take it
        Registry::instance().journal.clear();
        c.run();
        EXPECT_EQ(ended_, 0);
        EXPECT_TRUE(Registry::instance().journal.empty());
        EXPECT_EQ(messages().textAnswers.size(), 1);
        // One box: no code is set, what was not done, and where the code is set.
        EXPECT_EQ(messages().texts.size(), 1);
        const QString said = messages().texts.value(0);
        EXPECT_TRUE(said.startsWith("Operatör erişim kodu ayarlanmadığı için")) << said.toStdString();
        EXPECT_TRUE(said.contains("İlk Kurulum"));
    }
    EXPECT_EQ(t.users.value("25").privilege, 14);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 1);
}

TEST_F(TerminalMaintenanceTest, DeleteOnePersonPassesTheTerminalsMachineNumber)
{
    Terminal& t = addTerminal(1, "MAGICPASS", kFinger, 3);
    t.users["25"] = User{"25", "ALİ", "", 0, true, ""};
    Tfrmbilgisil screen;
    screen.chooseTerminal(1);
    screen.setPersonText("25");
    screen.setCode(kCode);
    screen.runCommand();
    EXPECT_EQ(messages().texts, QStringList({QStringLiteral("Bilg Bilgilerini Cihazla Silme İşlemi Onaylandı.Tebrikler ..!")}));
    EXPECT_EQ(calls(), QStringList({"CZKEM1 ConnectOverTcp(10.0.0.1,4370)=true", "CZKEM1 DeleteUserEnrollmentNumeric(3,25,3,12)=true",
                                    "CZKEM1 ReloadDeviceData(3)=true", "CZKEM1 CloseConnection()"}));
    EXPECT_EQ(screen.statusText(), QStringLiteral("Cihazdaki Bilgi Silindi"));
    EXPECT_FALSE(t.users.contains("25"));
}

TEST_F(TerminalMaintenanceTest, RefusedLinkSaysOnlyThatAndSendsNothing)
{
    addTerminal(1, "ZKSOFTWARE", kFinger, 3).faults.refuseLinks = true;
    addTerminal(2, "SMACKBIO", kFinger, 1).faults.refuseLinks = true;
    Tfrmtumbilgisil erase;
    Tfrmyoneticikaldir admins;
    for (int slot : {1, 2})
        for (TerminalMaintenance* screen : std::initializer_list<TerminalMaintenance*>{&erase, &admins}) {
            screen->chooseTerminal(slot);
            screen->setCode(kCode);
            screen->runCommand();
            EXPECT_EQ(screen->statusText(), QStringLiteral("Cihaza bağlanılamadı"));
        }
    for (const QString& c : calls())
        EXPECT_TRUE(c.contains("ConnectOverTcp") || c.contains("OpenTcpLink") || c.contains("CloseLink")) << c.toStdString();
}

TEST_F(TerminalMaintenanceTest, EraseAndDemoteWorkOnTheChosenTerminal)
{
    Terminal& sb = addTerminal(2, "SMACKBIO", kFinger, 4);
    sb.enrollments = {{25, 1, 0, 3, 1, {}, 0}, {25, 1, 11, 3, 1, 777, 0}};
    Terminal& zk = addTerminal(1, "ZKSOFTWARE", kFinger, 3);
    zk.users["1"] = User{"1", "YÖNETİCİ", "9", 14, false, ""};
    zk.users["2"] = User{"2", "PERSONEL", "", 0, true, ""};
    Tfrmyoneticikaldir admins;
    admins.chooseTerminal(1);
    admins.setCode(kCode);
    admins.runCommand();
    EXPECT_EQ(admins.statusText(), QStringLiteral("Cihazdan Yönetici Kaldırıldı"));
    EXPECT_EQ(zk.users.value("1").privilege, 0);
    EXPECT_FALSE(zk.users.value("1").enabled);   // its own enabled flag
    EXPECT_EQ(zk.users.value("1").name, QStringLiteral("YÖNETİCİ"));
    admins.chooseTerminal(2);
    admins.runCommand();
    EXPECT_EQ(Registry::instance().callsNamed({"ChangeEnrolleePrivilege"}),
              QStringList({"SBXPC1 ChangeEnrolleePrivilege(4,25,1,0,0)=true", "SBXPC1 ChangeEnrolleePrivilege(4,25,1,11,0)=true"}));

    Tfrmtumbilgisil erase;
    erase.chooseTerminal(2);
    erase.setCode(kCode);
    erase.runCommand();
    EXPECT_EQ(erase.statusText(), QStringLiteral("Seçilen Cihazdan Tüm Bilgi Silindi"));
    EXPECT_TRUE(Registry::instance().callsNamed({"WipeTerminalData"}).contains("SBXPC1 WipeTerminalData(4)=true"));
    EXPECT_TRUE(sb.enrollments.empty());
    // Every link opened was closed again.
    EXPECT_EQ(Registry::instance().callsNamed({"OpenTcpLink"}).size(), 2);
    EXPECT_EQ(Registry::instance().callsNamed({"CloseLink"}).size(), 3);   // demote closes before it links
}

TEST_F(TerminalMaintenanceTest, ImportMakesCardsForUnknownUsersOnceInOneCommit)
{
    Terminal& zk = addTerminal(1, "ZKSOFTWARE", kFinger, 2);
    zk.users["40"] = User{"40", QStringLiteral("Ali Rıza Kaya"), "", 0, true, ""};
    zk.users["41"] = User{"41", QStringLiteral("Mehmet"), "", 0, true, ""};
    zk.users["7"] = User{"7", QStringLiteral("VAR OLAN"), "", 0, true, ""};
    zk.users["A1"] = User{"A1", QStringLiteral("HARFLİ"), "", 0, true, ""};
    addCard(7, "ESKİ", "KART");
    dm->commit();
    Tfrmbilgigetir screen;
    screen.chooseTerminal(1);
    screen.setCode(kCode);
    screen.runCommand();
    EXPECT_EQ(messages().texts.first(), QStringLiteral("Cihazdaki Bilgileri Programa Aktarma İşlemi Onaylandı.Tebrikler ..!"));
    EXPECT_TRUE(screen.statusText().startsWith(QStringLiteral("Cihazdaki Bilgileri Programa Aktarıldı\nOluşturulan kart: 2")));
    EXPECT_TRUE(screen.statusText().contains(QStringLiteral("sayı olmayan 1 kullanıcı")));
    QSqlQuery q = otherConnection().exec(
        "SELECT SIRA, CARIKODU, PARMAKIZINO, ADI, SOYADI, ISLEM, SINIRSIZ, GIRISSAATI, CIKISSAATI, SICILNO, AYLIKUCRET"
        " FROM KART WHERE PARMAKIZINO IN (40, 41) ORDER BY PARMAKIZINO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), q.value(1).toInt());
    EXPECT_EQ(q.value(3).toString(), "Ali");
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Rıza Kaya"));
    EXPECT_EQ(q.value(5).toString(), "NORMAL");
    EXPECT_EQ(q.value(6).toString(), "True");
    EXPECT_EQ(q.value(7).toTime(), QTime(9, 0));
    EXPECT_EQ(q.value(8).toTime(), QTime(18, 0));
    EXPECT_EQ(q.value(9).toString(), "Normal");
    EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 0.0);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(3).toString(), "Mehmet");
    EXPECT_TRUE(q.value(4).toString().isEmpty());
    EXPECT_FALSE(q.next());

    screen.runCommand();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 3);

    // A SMACKBIO user with fingerprints and a card is one new card.
    Terminal& sb = addTerminal(2, "SMACKBIO", kFinger, 5);
    sb.enrollments = {{60, 1, 0, 0, 1, {}, 0}, {60, 1, 1, 0, 1, {}, 0}, {60, 1, 11, 0, 1, 5, 0}};
    sb.names[60] = QStringLiteral("Zeynep Ak");
    Tfrmbilgigetir again;
    again.chooseTerminal(2);
    again.setCode(kCode);
    again.runCommand();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART WHERE PARMAKIZINO = 60 AND ADI = 'Zeynep' AND SOYADI = 'Ak'").toInt(), 1);
}

TEST_F(TerminalMaintenanceTest, SynchronisationWritesCardNamesAndKeepsTheEnabledFlag)
{
    Terminal& zk = addTerminal(1, "ZKSOFTWARE", QStringLiteral("Parmak Izi Okuyucu"), 6);
    zk.users["25"] = User{"25", "ESKI", "12", 14, false, "9"};
    zk.users["26"] = User{"26", "KARTSIZ", "", 0, true, ""};
    addCard(25, QStringLiteral("AYŞE"), "KAYA");
    Tfrmbilgiesitle screen;
    screen.chooseTerminal(1);
    screen.setCode(kCode);
    screen.runCommand();
    EXPECT_EQ(screen.statusText(), QStringLiteral("Bilgisayardaki Ad ve Soyad Bilgileri Cihaza Aktarıldı"));
    EXPECT_EQ(Registry::instance().callsNamed({"WriteUserRecord"}),
              QStringList({QStringLiteral("CZKEM1 WriteUserRecord(6,25,AYŞE KAYA,12,0,false)=true")}));
    EXPECT_FALSE(zk.users.value("25").enabled);
    EXPECT_EQ(zk.users.value("26").name, "KARTSIZ");

    // A terminal that refuses a write is named.
    zk.faults.failOn = {"WriteUserRecord"};
    screen.runCommand();
    EXPECT_EQ(screen.statusText(), QStringLiteral("Adı yazılan kullanıcı: 0, yazılamayan: 1\n25: Cihaz kaydı kabul etmedi"));
}

TEST_F(TerminalMaintenanceTest, CopyChecksTheCodeAndBothTerminalsFirst)
{
    addTerminal(1, "ZKSOFTWARE", kFinger, 1);
    addTerminal(2, "ZKSOFTWARE", kFinger, 2);
    Tfrmveriaktar screen;
    screen.chooseTerminal(1);
    screen.chooseTarget(2);
    screen.setCode("0000");
    screen.runCommand();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Şifre Onayı hatalı; aktarım yapılmadı."));
    EXPECT_EQ(ended_, 0);
    screen.setCode(kCode);
    screen.chooseTarget(0);
    screen.runCommand();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Lütfen Cihaz Seçiniz..."));
    EXPECT_TRUE(Registry::instance().journal.empty());
}

TEST_F(TerminalMaintenanceTest, ZkCopyTakesEveryUserOrOnlyThePerson)
{
    Terminal& from = addTerminal(1, "ZKSOFTWARE", kFinger, 1);
    Terminal& to = addTerminal(2, "ZKSOFTWARE", kFinger, 2);
    for (int i = 1; i <= 20; ++i) {
        const QString e = QString::number(i + 20);
        from.users[e] = User{e, QStringLiteral("U%1").arg(i), "", i == 5 ? 14 : 0, i != 3, QStringLiteral("C%1").arg(i)};
        from.templates[{e, i % 10}] = {QStringLiteral("T%1").arg(i), 0};
    }
    addCard(25, QStringLiteral("ALİ"), "KAYA");
    Tfrmveriaktar screen;
    screen.chooseTerminal(1);
    screen.chooseTarget(2);
    screen.setCode(kCode);
    screen.setPersonText("25");
    screen.runCommand();
    EXPECT_EQ(to.users.keys(), QStringList({"25"}));
    EXPECT_EQ(to.users.value("25").name, QStringLiteral("ALİ KAYA"));
    EXPECT_EQ(to.users.value("25").card, "C5");
    EXPECT_EQ(to.users.value("25").privilege, 0);
    EXPECT_EQ(to.templates.value({"25", 5}).text, "T5");

    screen.setPersonText("");
    screen.runCommand();
    EXPECT_EQ(to.users.size(), 20);
    EXPECT_EQ(to.templates.size(), 20);
    EXPECT_EQ(to.users.value("23").card, "C3");
    EXPECT_FALSE(to.users.value("23").enabled);
    EXPECT_EQ(to.users.value("30").name, "U10");
    EXPECT_EQ(from.users.value("25").name, QStringLiteral("ALİ KAYA"));
    EXPECT_TRUE(screen.statusText().startsWith(QStringLiteral("Cihaza Veriler Aktarıldı")));
    // Target calls carry the target's own machine number.
    for (const QString& c : Registry::instance().callsNamed({"WriteFingerprintTemplateText"}))
        EXPECT_TRUE(c.startsWith("CZKEM10 WriteFingerprintTemplateText(2,")) << c.toStdString();
}

TEST_F(TerminalMaintenanceTest, LinkLostMidwaySaysWhatWasWritten)
{
    Terminal& from = addTerminal(1, "ZKSOFTWARE", kFinger, 1);
    addTerminal(2, "ZKSOFTWARE", kFinger, 2);
    for (int i = 1; i <= 5; ++i) from.users[QString::number(i)] = User{QString::number(i), "U", "", 0, true, ""};
    from.faults.dropAfterRecords = 3;
    Tfrmveriaktar screen;
    screen.chooseTerminal(1);
    screen.chooseTarget(2);
    screen.setCode(kCode);
    screen.runCommand();
    EXPECT_TRUE(messages().texts.last().startsWith(QStringLiteral("Aktarılan kullanıcı: 3, yazılamayan: 0"))) << messages().texts.last().toStdString();
    EXPECT_EQ(Registry::instance().callsNamed({"CloseConnection"}).size(), 2);
}

TEST_F(TerminalMaintenanceTest, SmackbioCopyOfOnePersonWritesItOncePerSourceEntry)
{
    Terminal& from = addTerminal(1, "SMACKBIO", kFinger, 1);
    Terminal& to = addTerminal(2, "SMACKBIO", kFinger, 2);
    from.enrollments = {{25, 1, 10, 0, 1, 1234, 0}, {30, 1, 10, 0, 1, 99, 0}, {31, 1, 11, 0, 1, 98, 0},
                        {32, 1, 10, 0, 1, 97, 0}, {33, 1, 10, 0, 1, 96, 0}};
    addCard(25, QStringLiteral("ALİ"), "KAYA");
    Tfrmveriaktar screen;
    screen.chooseTerminal(1);
    screen.chooseTarget(2);
    screen.setCode(kCode);
    screen.setPersonText("25");
    screen.runCommand();
    EXPECT_EQ(Registry::instance().callsNamed({"WriteEnrollmentRecord"}),
              QStringList(4, "SBXPC22 WriteEnrollmentRecord(2,25,2,10,0)=true"));
    EXPECT_EQ(Registry::instance().callsNamed({"WriteEnrolleeName"}).filter("SBXPC22").size(), 5);
    EXPECT_EQ(to.names.value(25), QStringLiteral("ALİ KAYA"));
    EXPECT_EQ(to.enrollments.size(), 1u);
    EXPECT_TRUE(from.enabled);
    EXPECT_EQ(Registry::instance().callsNamed({"SetTerminalEnabled"}),
              QStringList({"SBXPC11 SetTerminalEnabled(1,0)=true", "SBXPC11 SetTerminalEnabled(1,1)=true"}));
    EXPECT_EQ(Registry::instance().callsNamed({"CloseLink"}), QStringList({"SBXPC11 CloseLink()", "SBXPC22 CloseLink()"}));
}

TEST_F(TerminalMaintenanceTest, ARightCodeIsConfirmedInATebriklerBoxOnEveryGuardedScreen)
{
    addTerminal(1, "ZKSOFTWARE", kFinger, 3);
    addTerminal(2, "ZKSOFTWARE", kFinger, 4);
    const auto onScreen = [](TerminalMaintenance& screen) {
        screen.chooseTerminal(1);
        screen.chooseTarget(2);
        screen.setPersonText("25");
        screen.setCode(kCode);
        screen.runCommand();
    };
    struct Case {
        const char* screen;
        std::function<void()> run;
        QString confirmation;
    } cases[] = {
        {"Tfrmbilgisil", [&] { Tfrmbilgisil s; onScreen(s); },
         QStringLiteral("Bilg Bilgilerini Cihazla Silme İşlemi Onaylandı.Tebrikler ..!")},
        {"Tfrmtumbilgisil", [&] { Tfrmtumbilgisil s; onScreen(s); },
         QStringLiteral("Bilg Bilgilerini Cihazla Silme İşlemi Onaylandı.Tebrikler ..!")},
        {"Tfrmyoneticikaldir", [&] { Tfrmyoneticikaldir s; onScreen(s); },
         QStringLiteral("Cihazdan Yönetici Kaldırma İşleminiz Onaylandı.Tebrikler ..!")},
        {"Tfrmbilgigetir", [&] { Tfrmbilgigetir s; onScreen(s); },
         QStringLiteral("Cihazdaki Bilgileri Programa Aktarma İşlemi Onaylandı.Tebrikler ..!")},
        {"Tfrmbilgiesitle", [&] { Tfrmbilgiesitle s; onScreen(s); },
         QStringLiteral("Bilg Bilgilerini Cihazla Eşitleme İşlemi Onaylandı.Tebrikler ..!")},
        {"Tfrmaktarim", [] {
             messages().textAnswers << kCode;
             Tfrmaktarim::admit(nullptr);
         },
         QStringLiteral("Data Alma Modülüne Girişiniz Onaylandı.Tebrikler ..!")},
        {"Tfrmayar", [] {
             messages().textAnswers << kCode;
             Tfrmayar f;
             f.removeAdministrators();
         },
         QStringLiteral("Cihazdan Yönetici Kaldırma İşleminiz Onaylandı.Tebrikler ..!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        messages().clear();
        c.run();
        const qsizetype at = messages().texts.indexOf(c.confirmation);
        ASSERT_GE(at, 0) << messages().texts.join(" | ").toStdString();
        EXPECT_EQ(messages().kinds[size_t(at)], msg::Kind::Congratulation);
    }
    EXPECT_EQ(ended_, 0);
}

TEST_F(TerminalMaintenanceTest, TheCodeFieldShowsEachTypedCharacterAsAStar)
{
    for (const std::function<TerminalMaintenance*()>& make :
         std::initializer_list<std::function<TerminalMaintenance*()>>{[] { return new Tfrmbilgisil; }, [] { return new Tfrmbilgigetir; },
                                                                       [] { return new Tfrmveriaktar; }}) {
        std::unique_ptr<TerminalMaintenance> screen(make());
        screen->show();
        QLineEdit* code = nullptr;
        for (QLineEdit* e : screen->findChildren<QLineEdit*>())
            if (e->echoMode() == QLineEdit::Password) code = e;
        ASSERT_NE(code, nullptr) << screen->windowTitle().toStdString();
        screen->setCode(kCode);
        EXPECT_EQ(code->displayText(), QStringLiteral("****")) << screen->windowTitle().toStdString();
    }
}
