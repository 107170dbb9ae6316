#include "../devices/zkemulatorprocess.h"
#include "data/config.h"
#include "data/tdm.h"
#include "devices/simulatedterminals.h"
#include "devices/zknetterminal.h"
#include "devices/terminalaccess.h"
#include "devices/tfrmcihazarama.h"
#include "personnel/terminalpages.h"
#include "personnel/tfrmkart.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>

using testing_support::messages;
using testing_support::TempDatabase;
using namespace sim;

namespace {

const QString kFinger = QStringLiteral("Parmak İzi Okuyucu");
const QString kCardReader = QStringLiteral("Kart Okuyucu");

class TerminalPagesTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        Registry::instance().reset();
        TerminalPages::install();
    }
    void TearDown() override
    {
        Registry::instance().reset();
        TempDatabase::TearDown();
    }
    // A terminal row and, at its address, the simulated terminal of its family.
    Terminal& addTerminal(int slot, const QString& brand, const QString& reader, const QString& name,
                          const QString& door = QString(), int machine = 0)
    {
        const QString ip = QStringLiteral("10.0.0.%1").arg(slot);
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, PASSWORD,"
                 " KAPIADI) VALUES (?, ?, ?, 'Ethernet', ?, ?, ?, ?, ?, ?)",
                 {slot, slot, name, ip, brand == "SMACKBIO" ? "5005" : "4370", machine ? machine : slot, reader, brand,
                  door});
        return brand == "SMACKBIO" ? Registry::instance().placeTcp(Family::Smackbio, ip, 5005)
                                   : Registry::instance().placeTcp(Family::Zk, ip, 4370);
    }
    void addCard(int enrol, const QString& first, const QString& last, const QString& hes)
    {
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, HESKODU, ISLEM) VALUES (?, ?, ?, ?, ?, 'NORMAL')",
                 {sira, enrol, first, last, hes});
    }
    void permit(qint64 card, int slot, const QString& brand, const QString& reader, bool on)
    {
        dm->exec("INSERT INTO ZBAGLANTI (SIRA, KARTID, CIHAZSIRA, CIHAZAD, CIHAZIP, PASSWORD, PORTNO, IZIN)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ZBAGLANTI", "SIRA"), card, slot, QStringLiteral("CIHAZ %1").arg(slot),
                  QStringLiteral("10.0.0.%1").arg(slot), brand, reader, on ? "True" : "False"});
    }
    static TerminalPages& pagesOf(Tfrmkart& screen) { return *screen.findChild<TerminalPages*>(); }
    QStringList accessRows(qint64 card)
    {
        QStringList out;
        QSqlQuery q = dm->exec("SELECT CIHAZSIRA, IZIN, BASSAAT, BITSAAT FROM ZBAGLANTI WHERE KARTID = ? ORDER BY CIHAZSIRA",
                               {card});
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                     q.value(3).toString());
        return out;
    }
};

} // namespace

TEST(TerminalAccessRules, CardNumberLosesEveryBlankAndMustBeAWholeNumber)
{
    using namespace terminalaccess;
    struct Case {
        QString text;
        std::optional<int> number;
    } cases[] = {
        {"12345", 12345},
        {"  12345  ", 12345},
        {QStringLiteral("12\u00A0345"), 12345},
        {QStringLiteral("1 2\u202F3\u20074 5"), 12345},
        {"12 3x", std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(wholeNumber(c.text), c.number) << c.text.toStdString();
    EXPECT_EQ(CleanCardNumber(QStringLiteral(" 1\u00A02 3 ")), "123");
}

TEST(TerminalAccessRules, TerminalNameSplitsAtItsFirstBlank)
{
    using namespace terminalaccess;
    const SplitName three = splitTerminalName(QStringLiteral("Ali Rıza Kaya"));
    EXPECT_EQ(three.first, "Ali");
    EXPECT_EQ(three.last, QStringLiteral("Rıza Kaya"));
    const SplitName one = splitTerminalName("Mehmet");
    EXPECT_EQ(one.first, "Mehmet");
    EXPECT_TRUE(one.last.isEmpty());
}

TEST_F(TerminalPagesTest, ChooserWritesARowPerTerminalAndKapatChangesNothing)
{
    addTerminal(1, "ZKSOFTWARE", kFinger, "GİRİŞ", "KAPI A");
    addTerminal(2, "ZKSOFTWARE", kFinger, "ÇIKIŞ", "Kapi B");
    addTerminal(3, "SMACKBIO", kFinger, "YEMEKHANE");
    addTerminal(4, "SMACKBIO", kFinger, "OTOPARK");
    addTerminal(5, "ZKSOFTWARE", kCardReader, "DEPO");
    addCard(25, QStringLiteral("ALİ"), "KAYA", "12345");
    Tfrmkart screen;
    TerminalPages& pages = pagesOf(screen);
    ASSERT_EQ(screen.currentSira(), 1);

    pages.openChooser([](Tfrmcihazarama& c) {
        ASSERT_EQ(c.shownCount(), 5);
        c.setTicked(1, true);
        c.setTicked(3, true);
        EXPECT_TRUE(c.transfer());
    });
    const QStringList written = {"1 False 08:00:00 22:30:00", "2 True 08:00:00 22:30:00", "3 False 08:00:00 22:30:00",
                                 "4 True 08:00:00 22:30:00", "5 False 08:00:00 22:30:00"};
    EXPECT_EQ(accessRows(1), written);
    EXPECT_EQ(pages.accessList()->rowCount(), 5);

    // Opening and closing again keeps the list as it was.
    pages.openChooser([](Tfrmcihazarama& c) { c.reject(); });
    EXPECT_EQ(accessRows(1), written);

    // A search by door name: only the shown terminals get rows, plus a ticked one it hides.
    pages.openChooser([](Tfrmcihazarama& c) {
        c.setSearchText("kap");
        EXPECT_EQ(c.shownCount(), 2);
        EXPECT_TRUE(c.transfer());
    });
    EXPECT_EQ(accessRows(1), QStringList({"1 False 08:00:00 22:30:00", "2 False 08:00:00 22:30:00"}));
    pages.openChooser([](Tfrmcihazarama& c) {
        c.setTicked(4, true);   // DEPO
        c.setSearchText("kap");
        c.selectAll();
        EXPECT_TRUE(c.transfer());
    });
    EXPECT_EQ(accessRows(1), QStringList({"1 True 08:00:00 22:30:00", "2 True 08:00:00 22:30:00",
                                          "5 True 08:00:00 22:30:00"}));
    EXPECT_TRUE(Registry::instance().journal.empty());
}

TEST_F(TerminalPagesTest, ChooserSearchIgnoresCaseTheTurkishWay)
{
    addTerminal(1, "ZKSOFTWARE", kFinger, QStringLiteral("GİRİŞ"), QStringLiteral("ANA KAPI"));
    addTerminal(2, "ZKSOFTWARE", kFinger, QStringLiteral("KAPI-1"));
    addTerminal(3, "SMACKBIO", kFinger, QStringLiteral("ışık"));
    addTerminal(4, "ZKSOFTWARE", kCardReader, QStringLiteral("Çıkış"), QStringLiteral("kapı-2"));
    addTerminal(5, "ZKSOFTWARE", kCardReader, QStringLiteral("DEPO"), QStringLiteral("İç Kapı"));
    addCard(25, QStringLiteral("ALİ"), "KAYA", "12345");
    Tfrmkart screen;
    struct Case {
        const char* typed;
        QStringList shown;
    } cases[] = {
        {"giriş", {"GİRİŞ"}},
        {"kapı", {"GİRİŞ", "KAPI-1", "Çıkış", "DEPO"}},
        {"IŞIK", {"ışık"}},
        {"ÇIKIŞ", {"Çıkış"}},
        {"iç", {"DEPO"}},
        {"ı", {"GİRİŞ", "KAPI-1", "ışık", "Çıkış", "DEPO"}},
        {"i", {"GİRİŞ", "DEPO"}},
        // The dotted i is no dotless I: "kapi" is not "KAPI", "giris" not "GİRİŞ".
        {"kapi", {}},
        {"giris", {}},
        {"", {"GİRİŞ", "KAPI-1", "ışık", "Çıkış", "DEPO"}},
    };
    pagesOf(screen).openChooser([&](Tfrmcihazarama& c) {
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Cihaz Arama İşlemi"));
        for (const Case& k : cases) {
            c.searchField()->setText(QString::fromUtf8(k.typed));   // as typed into "  Cihaz Seç"
            QStringList shown;
            for (int r = 0; r < c.shownCount(); ++r) shown << c.shownName(r);
            EXPECT_EQ(shown, k.shown) << k.typed;
            EXPECT_EQ(c.grid()->rowCount(), int(k.shown.size())) << k.typed;
        }
        c.reject();
    });
}

TEST_F(TerminalPagesTest, StoreWritesTheCardOnPermittedTerminalsOnly)
{
    addTerminal(1, "SMACKBIO", kFinger, "CIHAZ 1");
    addTerminal(2, "ZKSOFTWARE", kFinger, "CIHAZ 2");
    addCard(25, QStringLiteral("ALİ"), "KAYA", "12345");
    permit(1, 1, "SMACKBIO", kFinger, false);
    permit(1, 2, "ZKSOFTWARE", kFinger, true);
    Tfrmkart screen;
    pagesOf(screen).storeCard();
    EXPECT_EQ(Registry::instance().calls(),
              QStringList({"CZKEM1 ConnectOverTcp(10.0.0.2,4370)=true", "CZKEM1 SetPendingCardText(12345)=true",
                           QStringLiteral("CZKEM1 WriteUserRecord(2,25,ALİ,,0,true)=true"), "CZKEM1 CloseConnection()"}));
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Cihazlara Kart Numarası Tanımlandı"));
    EXPECT_EQ(Registry::instance().find(Registry::tcpKey("10.0.0.2", 4370))->users.value("25").card, "12345");
}

TEST_F(TerminalPagesTest, StoreRefusesEmptyOrBrokenNumbersBeforeAnyCall)
{
    addTerminal(1, "SMACKBIO", kFinger, "CIHAZ 1");
    addCard(25, QStringLiteral("ALİ"), "KAYA", "");
    permit(1, 1, "SMACKBIO", kFinger, true);
    Tfrmkart screen;
    TerminalPages& pages = pagesOf(screen);
    pages.storeCard();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Personele Verilen Kart No alanı boş geçilemez"));
    pages.removeCard();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Personel Verilen Kart No alanı boş geçilemez"));
    screen.setFieldText("HESKODU", "12 3x");
    pages.storeCard();
    EXPECT_TRUE(messages().texts.last().contains(QStringLiteral("tam sayı")));
    EXPECT_TRUE(Registry::instance().journal.empty());

    // Blanks around the number are not sent.
    screen.setFieldText("HESKODU", "  12345  ");
    pages.storeCard();
    EXPECT_EQ(Registry::instance().callsNamed({"WriteEnrollmentValue"}),
              QStringList({"SBXPC10 WriteEnrollmentValue(1,25,11,0,12345)=true"}));
    EXPECT_EQ(Registry::instance().callsNamed({"CloseLink"}), QStringList({"SBXPC10 CloseLink()"}));
}

TEST_F(TerminalPagesTest, StoreTakesEveryCardNumberTheTerminalsHoldAndRefusesALargerOneNamingTheLargest)
{
    Terminal& finger = addTerminal(1, "ZKSOFTWARE", kFinger, "PARMAK");
    Terminal& cardReader = addTerminal(2, "ZKSOFTWARE", kCardReader, "KART");
    Terminal& smackbio = addTerminal(3, "SMACKBIO", kFinger, "SMACK");
    addCard(25, QStringLiteral("ALİ"), "KAYA", "");
    const QString zkLimit = QStringLiteral("Hes Kodu 0 ile 4294967295 arasında olmalıdır; cihazlara bir şey gönderilmedi.");
    const QString sbLimit = QStringLiteral("Hes Kodu 0 ile 2147483647 arasında olmalıdır (SMACKBIO cihazları daha büyüğünü "
                                           "almaz); cihazlara bir şey gönderilmedi.");
    // A proximity card carries up to ten digits: the ZK user record's card field holds every
    // four-byte number, the SMACKBIO reader an integer.
    const struct {
        const char* hes;
        bool smackbioPermitted;
        QString refusal;   // empty: written
    } cases[] = {
        {"2147483647", true, {}},
        {"2147483648", false, {}},
        {"4294967295", false, {}},
        {"3000000000", true, sbLimit},
        {"4294967296", false, zkLimit},
        {"-1", false, zkLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hes);
        dm->exec("DELETE FROM ZBAGLANTI");
        permit(1, 1, "ZKSOFTWARE", kFinger, true);
        permit(1, 2, "ZKSOFTWARE", kCardReader, true);
        permit(1, 3, "SMACKBIO", kFinger, c.smackbioPermitted);
        for (Terminal* t : {&finger, &cardReader}) t->users.clear();
        smackbio.enrollments.clear();
        Registry::instance().journal.clear();
        Tfrmkart screen;
        screen.setFieldText("HESKODU", QString::fromLatin1(c.hes));
        pagesOf(screen).storeCard();
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(messages().texts.last(), c.refusal);
            EXPECT_TRUE(Registry::instance().journal.empty());
            continue;
        }
        EXPECT_EQ(messages().texts.last(), QStringLiteral("Cihazlara Kart Numarası Tanımlandı"));
        EXPECT_EQ(finger.users.value("25").card, QLatin1String(c.hes));
        EXPECT_EQ(cardReader.users.value("25").card, QLatin1String(c.hes));
        if (c.smackbioPermitted)
            EXPECT_EQ(Registry::instance().callsNamed({"WriteEnrollmentValue"}),
                      QStringList({QStringLiteral("SBXPC10 WriteEnrollmentValue(3,25,11,0,%1)=true").arg(QLatin1String(c.hes))}));
    }
}

TEST_F(TerminalPagesTest, TenDigitCardReachesTheUserRecordOfNetworkTerminalsOfBothGenerations)
{
    // The page links on 4370, so each emulator takes a loopback address of its own.
    Config::instance().set(QStringLiteral("terminals/simulated"), false);
    ZkEmulatorProcess zk8, zk6;
    int slot = 1;
    for (auto [e, firmware] : {std::pair{&zk8, "zk8"}, std::pair{&zk6, "zk6"}}) {
        bool started = false;
        for (int i = 0; i < 5 && !started; ++i)
            started = e->start({"--port", "4370", "--firmware", firmware}, ZkEmulatorProcess::randomLoopback());
        ASSERT_TRUE(started) << firmware;
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, PASSWORD)"
                 " VALUES (?, ?, ?, 'Ethernet', ?, '4370', ?, ?, 'ZKSOFTWARE')",
                 {slot, slot, QString::fromLatin1(firmware), e->address(), slot, kFinger});
        dm->exec("INSERT INTO ZBAGLANTI (SIRA, KARTID, CIHAZSIRA, CIHAZAD, CIHAZIP, PASSWORD, PORTNO, IZIN)"
                 " VALUES (?, 1, ?, ?, ?, 'ZKSOFTWARE', ?, 'True')",
                 {slot, slot, QString::fromLatin1(firmware), e->address(), kFinger});
        ++slot;
    }
    addCard(25, QStringLiteral("ALİ"), "KAYA", " 4294967295 ");
    Tfrmkart screen;
    pagesOf(screen).storeCard();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Cihazlara Kart Numarası Tanımlandı")) << qPrintable(messages().texts.last());
    // What the terminals keep, read back from their user records (72 and 28 bytes).
    for (ZkEmulatorProcess* e : {&zk8, &zk6}) {
        ZkNetTerminal t(QStringLiteral("CHECK"));
        ASSERT_TRUE(t.ConnectOverTcp(e->address(), 4370));
        ASSERT_TRUE(t.LoadUserList(1));
        QString enrol, name, password, card;
        int privilege = 0;
        bool enabled = false;
        while (t.NextUserRecord(1, enrol, name, password, privilege, enabled))
            if (enrol == QLatin1String("25")) t.ReadCardText(card);
        EXPECT_EQ(card, QStringLiteral("4294967295")) << qPrintable(e->address());
        t.CloseConnection();
    }
}

TEST_F(TerminalPagesTest, AccessPageShowsTheNumbersItsCommandsSendAsTheFieldsStand)
{
    addCard(25, QStringLiteral("ALİ"), "KAYA", "4000000001");
    dm->exec("UPDATE KART SET VERGIDAIRESI = '00012345'");
    Tfrmkart screen;
    QWidget* page = nullptr;
    for (int i = 0; i < screen.pages()->count(); ++i)
        if (screen.pages()->tabText(i) == QStringLiteral("Kart Tanımla Cihazlardan Geçiş Yetkisi Ver")) page = screen.pages()->widget(i);
    ASSERT_TRUE(page);
    auto shown = [&](const QString& caption) -> QString {
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text() == caption)
                if (auto* e = qobject_cast<QLineEdit*>(l->buddy())) return e->isReadOnly() ? e->text() : QStringLiteral("(düzenlenebilir)");
        return QStringLiteral("(yok)");
    };
    EXPECT_EQ(shown(QStringLiteral("Kart/Par. No")), "25");
    EXPECT_EQ(shown(QStringLiteral("Hes Kodu")), "4000000001");
    EXPECT_EQ(shown(QStringLiteral("  Kart Numarası")), "00012345");
    // Typed on the person page: the access page follows at once.
    screen.setFieldText("HESKODU", "4000000002");
    EXPECT_EQ(shown(QStringLiteral("Hes Kodu")), "4000000002");
}

TEST_F(TerminalPagesTest, RefusingTerminalIsNamedAndTheOthersAreWritten)
{
    addTerminal(1, "ZKSOFTWARE", kCardReader, "ÖN KAPI").faults.refuseLinks = true;
    addTerminal(2, "ZKSOFTWARE", kCardReader, "ARKA KAPI");
    Terminal& third = addTerminal(3, "SMACKBIO", kFinger, "YEMEKHANE");
    third.faults.failOn = {"WriteEnrollmentValue"};
    addCard(25, QStringLiteral("ALİ"), "KAYA", "777");
    for (int slot : {1, 2}) permit(1, slot, "ZKSOFTWARE", kCardReader, true);
    permit(1, 3, "SMACKBIO", kFinger, true);
    Tfrmkart screen;
    pagesOf(screen).storeCard();
    EXPECT_EQ(Registry::instance().callsNamed({"WriteUserRecordNumeric"}),
              QStringList({QStringLiteral("CZKEM1 WriteUserRecordNumeric(2,25,ALİ,,0,true)=true")}));
    const QString said = messages().texts.last();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Kart numarası yazılan cihaz: 1, yazılamayan: 2"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("CIHAZ 1: Cihaza bağlanılamadı")));
    EXPECT_TRUE(said.contains(QStringLiteral("CIHAZ 3: Cihaz kart numarasını kabul etmedi")));
    // The refused link got no call after the connect.
    for (const QString& c : Registry::instance().calls())
        EXPECT_FALSE(c.contains("10.0.0.1") && !c.contains("ConnectOverTcp")) << c.toStdString();

    // Removing from a card reader clears backups 0 and 1 of the enrol number.
    Registry::instance().journal.clear();
    third.faults.failOn.clear();
    pagesOf(screen).removeCard();
    EXPECT_EQ(Registry::instance().callsNamed({"DeleteUserEnrollmentNumeric", "WriteEnrollmentValue"}),
              QStringList({"CZKEM1 DeleteUserEnrollmentNumeric(2,25,2,0)=true", "CZKEM1 DeleteUserEnrollmentNumeric(2,25,2,1)=true",
                           "SBXPC10 WriteEnrollmentValue(3,25,11,0,0)=true"}));
}

TEST_F(TerminalPagesTest, CopyFromZkGivesEveryOtherZkTerminalTheUserCardAndTemplates)
{
    Terminal& source = addTerminal(1, "MAGICPASS", kFinger, "KAYNAK", {}, 7);
    source.users["25"] = User{"25", "ESKI AD", "99", 14, false, "555"};
    source.templates[{"25", 0}] = {"T0", 0};
    source.templates[{"25", 6}] = {"T6", 0};
    source.users["30"] = User{"30", "BASKA", "", 0, true, "1"};
    Terminal& target = addTerminal(2, "ZKSOFTWARE", kFinger, "HEDEF", {}, 3);
    addTerminal(3, "ZKSOFTWARE", kFinger, "KOPUK").faults.refuseLinks = true;
    addCard(25, QStringLiteral("ALİ"), "KAYA", "1");
    Tfrmkart screen;
    TerminalPages& pages = pagesOf(screen);
    pages.chooseSource(1);
    pages.copyToAll();

    const User copied = target.users.value("25");
    EXPECT_EQ(copied.name, QStringLiteral("ALİ KAYA"));
    EXPECT_EQ(copied.card, "555");
    EXPECT_EQ(copied.password, "99");
    EXPECT_EQ(copied.privilege, 0);
    EXPECT_FALSE(copied.enabled);   // a disabled user stays disabled
    EXPECT_EQ(target.templates.value({"25", 6}).text, "T6");
    EXPECT_EQ(target.templates.value({"25", 6}).flag, 1);
    EXPECT_FALSE(target.users.contains("30"));
    EXPECT_EQ(source.users.value("25").name, QStringLiteral("ALİ KAYA"));
    // Each control passes its own terminal's machine number.
    EXPECT_EQ(Registry::instance().callsNamed({"WriteUserRecord"}),
              QStringList({QStringLiteral("CZKEM9 WriteUserRecord(7,25,ALİ KAYA,99,0,false)=true"),
                           QStringLiteral("CZKEM10 WriteUserRecord(3,25,ALİ KAYA,99,0,false)=true")}));
    const QString said = messages().texts.last();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Veri aktarılan cihaz: 1, yazılamayan: 1"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("KOPUK: Cihaza bağlanılamadı")));
}

TEST_F(TerminalPagesTest, CopyFromSmackbioWritesThePersonsEnrolmentsOnTheOtherSmackbioTerminals)
{
    Terminal& source = addTerminal(1, "SMACKBIO", kFinger, "KAYNAK");
    source.enrollments = {{25, 1, 0, 0, 1, QStringLiteral("PARMAK"), 0}, {25, 1, 11, 0, 1, 777, 0}, {30, 1, 0, 0, 1, QStringLiteral("X"), 0}};
    Terminal& target = addTerminal(2, "SMACKBIO", kFinger, "HEDEF");
    addTerminal(3, "ZKSOFTWARE", kFinger, "ZK");
    addCard(25, QStringLiteral("ALİ"), "KAYA", "1");
    Tfrmkart screen;
    TerminalPages& pages = pagesOf(screen);
    pages.chooseSource(1);
    pages.copyToAll();
    EXPECT_EQ(Registry::instance().callsNamed({"WriteEnrollmentRecord"}),
              QStringList({"SBXPC2 WriteEnrollmentRecord(2,25,2,0,0)=true", "SBXPC2 WriteEnrollmentRecord(2,25,2,11,0)=true"}));
    EXPECT_EQ(target.names.value(25), QStringLiteral("ALİ KAYA"));
    EXPECT_EQ(source.names.value(25), QStringLiteral("ALİ KAYA"));
    EXPECT_EQ(target.enrollments.size(), 2u);
    EXPECT_EQ(Registry::instance().callsNamed({"OpenTcpLink"}).size(), Registry::instance().callsNamed({"CloseLink"}).size());
    EXPECT_TRUE(Registry::instance().callsNamed({"ConnectOverTcp"}).isEmpty());
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Cihaza Veriler Aktarıldı"));
}

TEST_F(TerminalPagesTest, ACopyFromZkEndsWithTheLastTargetsNameAndVeriAktarildi)
{
    Terminal& source = addTerminal(1, "ZKSOFTWARE", kFinger, "KAYNAK");
    source.users["25"] = User{"25", "ESKI AD", "", 0, true, "555"};
    addTerminal(2, "ZKSOFTWARE", kFinger, "GİRİŞ KAPISI");
    addTerminal(3, "MAGICPASS", kFinger, "YEMEKHANE");
    addCard(25, QStringLiteral("ALİ"), "KAYA", "1");
    Tfrmkart screen;
    TerminalPages& pages = pagesOf(screen);
    pages.chooseSource(1);
    pages.copyToAll();
    EXPECT_EQ(pages.copyStatus()->text(), QStringLiteral("YEMEKHANE e Veri Aktarıldı"));
    EXPECT_EQ(messages().texts.last(), QStringLiteral("YEMEKHANE e Veri Aktarıldı"));
}
