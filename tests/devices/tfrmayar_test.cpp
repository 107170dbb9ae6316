/*
 * Drives the terminal editor Tfrmayar against a temporary database and simulated terminals. A
 * typical test puts rows into BAGLANTI, places a terminal in the Registry, builds the form and
 * then checks the stored row, the messages shown and the recorded terminal calls. The rows and
 * terminals have to be ready before the form acts, because the form works on the row it opened
 * with. The Registry, the Config and the program end handler outlive a single form, so the fixture
 * or the loop resets what would leak into the next check. Two tests leave this frame: one runs the
 * program again as a child process, the other turns simulation off and uses real sockets.
 */
#include "data/config.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "devices/simulatedterminals.h"
#include "devices/tfrmayar.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include <optional>

using testing_support::messages;
using testing_support::TempDatabase;
using namespace sim;

namespace {

class TfrmayarTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        // The registry is one object for the whole process; without the reset, terminals and
        // recorded calls of an earlier test would show up in the exact call lists compared below.
        Registry::instance().reset();
        // The program's end is the test's to see: a screen that ended it would end the test.
        setProgramEndHandler([this](int code) { ended = code; });
    }
    void TearDown() override
    {
        // The handler holds this, so it is taken out before the fixture is destroyed; a later
        // program end would otherwise write into a dead object.
        setProgramEndHandler({});
        Registry::instance().reset();
        TempDatabase::TearDown();
    }
    // Empty means that the program did not end, which has to stay distinct from an end with code
    // 0, the value a wrong operator code gives.
    std::optional<int> ended;   // the code the program ended with
    // Writes a row directly, past the form's own checks, so a test can start from values that a
    // save would change, such as a port that does not suit the brand.
    void addRow(int sira, const QString& brand, const QString& reader, const QString& address, const QString& port,
                const QString& name = "KAPI", int machine = 1)
    {
        // The slot fills both SIRA and CIHAZNO. The reader type is kept in PORTNO and the brand in
        // PASSWORD, so the bound values must keep this order and not follow what the column names
        // suggest.
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, ?, ?, 115200, 'Giriş', ?)",
                 {sira, sira, name, address, port, machine, reader, brand});
    }
    QString stored(const QString& column, int sira = 1)
    {
        // A column name cannot be a bound value, so it is put into the text, while the slot is
        // bound. The result is compared as text: a port reads as "4370" whatever its column type.
        return dm->scalar(QStringLiteral("SELECT %1 FROM BAGLANTI WHERE SIRA = ?").arg(column), {sira}).toString();
    }
};

// The reader types as PORTNO holds them; the editor's default is the fingerprint one.
const QString kFinger = QStringLiteral("Parmak İzi Okuyucu");
const QString kCard = QStringLiteral("Kart Okuyucu");

} // namespace

TEST_F(TfrmayarTest, NewRowOfAnEmptyTableGetsSlotOneAndTheDefaults)
{
    Tfrmayar f;
    EXPECT_EQ(f.rowCount(), 0);
    f.newRecord();
    EXPECT_TRUE(f.isInserting());
    EXPECT_EQ(f.edSira->text(), "1");
    EXPECT_EQ(f.edMakineNo->text(), "1");
    // The dotted capital İ checks that Turkish letters survive the way into the database and back.
    f.edCihazAdi->setText("GİRİŞ");
    ASSERT_TRUE(f.saveRecord());
    EXPECT_TRUE(messages().contains("Bilgileri Kayıt Edildi"));
    QSqlQuery q = dm->exec("SELECT SIRA, CIHAZNO, MAKINENO, BAGTIP, BAUDRATE, IPPORT, PORTNO, PASSWORD, DURUMU, CIHAZADI"
                           " FROM BAGLANTI");
    // The values are read by position, in the order of the SELECT above; a column added there
    // shifts the indexes that follow.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toString(), "Ethernet");
    EXPECT_EQ(q.value(4).toInt(), 115200);
    EXPECT_EQ(q.value(5).toString(), "4370");
    EXPECT_EQ(q.value(6).toString(), kFinger);
    EXPECT_EQ(q.value(7).toString(), "ZKSOFTWARE");
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("Giriş"));
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("GİRİŞ"));
    // One save makes one row, not an insert followed by a second one.
    EXPECT_FALSE(q.next());

    // Slot 1 is taken now, so the editor proposes 2, and CIHAZNO follows the slot again in the
    // stored row.
    f.newRecord();
    EXPECT_EQ(f.edSira->text(), "2");
    ASSERT_TRUE(f.saveRecord());
    EXPECT_EQ(stored("CIHAZNO", 2), "2");
    EXPECT_EQ(f.rowCount(), 2);
}

TEST_F(TfrmayarTest, SaveSetsThePortFromTheBrand)
{
    // Each case starts with a port that is wrong for its brand, for instance SMACKBIO with 4370,
    // so the expected port can only be there if the save replaced the stored one.
    struct Case {
        QString brand;
        QString port;
        QString expected;
    } cases[] = {{"SMACKBIO", "4370", "5005"}, {"ZKSOFTWARE", "5005", "4370"}, {"MAGICPASS", "4370", "5005"}};
    for (const Case& c : cases) {
        // The cases share slot 1, so the row of the case before has to go first.
        dm->exec("DELETE FROM BAGLANTI");
        addRow(1, c.brand, kFinger, "10.0.0.5", c.port);
        // The form is built after the row is in the table, since the save that follows has no
        // newRecord and acts on the existing row.
        Tfrmayar f;
        ASSERT_TRUE(f.saveRecord()) << c.brand.toStdString();
        EXPECT_EQ(stored("IPPORT"), c.expected) << c.brand.toStdString();
        EXPECT_EQ(stored("PASSWORD"), c.brand);
    }
}

TEST_F(TfrmayarTest, SlotAboveEightIsRefusedOnSave)
{
    addRow(1, "ZKSOFTWARE", kFinger, "10.0.0.5", "4370");
    Tfrmayar f;
    // The terminals have slots up to 8, so 9 is the first number past the end.
    f.edSira->setText("9");
    EXPECT_FALSE(f.saveRecord());
    EXPECT_TRUE(messages().contains("okuyucu yoktur"));
    EXPECT_FALSE(messages().contains("Bilgileri Kayıt Edildi"));
    // The refusal has to come before the write: the row keeps slot 1 and no success message
    // appears.
    EXPECT_EQ(stored("SIRA"), "1");
}

TEST_F(TfrmayarTest, AnAddressTheTerminalsCannotBeReachedAtIsRefusedWithTheExpectedForm)
{
    struct Case {
        QString brand;
        QString address;
        bool saved;
        // A piece of the expected message; left empty where the save succeeds, because the loop
        // goes on to the next case before reading it.
        QString says;
    } cases[] = {
        {"ZKSOFTWARE", "127.0.0.1:14370", false, "Ip Adresi \"127.0.0.1:14370\" kullanılamaz: ZKSOFTWARE cihazlarına 4370 numaralı porttan"},
        {"SMACKBIO", "10.0.0.7:4370", false, "SMACKBIO cihazlarına 5005 numaralı porttan"},
        {"ZKSOFTWARE", "10.0.0.256", false, "Ip Adresi \"10.0.0.256\" bir IP adresi ya da makine adı değildir."},
        {"ZKSOFTWARE", "10.0.5", false, "bir IP adresi ya da makine adı değildir"},
        {"ZKSOFTWARE", "kapı 1", false, "bir IP adresi ya da makine adı değildir"},
        {"ZKSOFTWARE", "http://10.0.0.5", false, "kullanılamaz"},
        {"ZKSOFTWARE", "192.168.1.201", true, ""},
        {"ZKSOFTWARE", "kapi-1.fabrika.local", true, ""},
        {"ZKSOFTWARE", "COM2", true, ""},
        {"ZKSOFTWARE", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        dm->exec("DELETE FROM BAGLANTI");
        // Messages pile up over the loop, so without this a text from an earlier refused address
        // could satisfy the check for a later one.
        messages().clear();
        Tfrmayar f;
        f.newRecord();
        f.cbMarka->setCurrentText(c.brand);
        f.edCihazAdi->setText("KAPI");
        f.edIpAdres->setText(c.address);
        EXPECT_EQ(f.saveRecord(), c.saved);
        // The row count shows that a refused new record leaves nothing behind, while an accepted
        // one gives exactly one row.
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM BAGLANTI").toInt(), c.saved ? 1 : 0);
        if (c.saved) continue;
        EXPECT_TRUE(messages().contains(c.says)) << qPrintable(messages().texts.join(" | "));
        EXPECT_TRUE(messages().contains("Lütfen adresi 192.168.1.201 biçiminde")) << qPrintable(messages().texts.join(" | "));
        EXPECT_FALSE(messages().contains("Bilgileri Kayıt Edildi"));
        // The link test saves first, and goes no further.
        f.testConnection();
        // The registry is not reset between the cases, so the empty list speaks for the cases
        // before as well.
        EXPECT_TRUE(Registry::instance().callsOf("CZKEM1").isEmpty());
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM BAGLANTI").toInt(), 0);
    }
}

TEST_F(TfrmayarTest, TestConnectionOverTcpLinksAndThenDisconnects)
{
    // The row has port 5005 while the terminal stands at 4370, so the link can only succeed if the
    // test first saves the row and then dials the corrected port.
    addRow(1, "ZKSOFTWARE", kFinger, "10.0.0.5", "5005");
    Registry::instance().placeTcp(Family::Zk, "10.0.0.5", 4370);
    Tfrmayar f;
    f.testConnection();
    EXPECT_EQ(stored("IPPORT"), "4370");  // the test saves the row
    EXPECT_EQ(f.statusBox->toPlainText(), "Connect Bağlantı Kuruldu");
    EXPECT_EQ(f.btnTest->text(), "Disconnect");
    // The same method works as a switch: with a link standing, the second call closes it and the
    // button goes back to "Connect".
    f.testConnection();
    EXPECT_EQ(f.btnTest->text(), "Connect");
    // The whole list is compared, so the order counts too: the first SetDeviceEnabled is answered
    // false because no link exists yet, and CloseConnection comes from the second testConnection.
    EXPECT_EQ(Registry::instance().callsOf("CZKEM1"),
              (QStringList{"SetDeviceEnabled(4370,true)=false", "ConnectOverTcp(10.0.0.5,4370)=true",
                           "ReloadDeviceData(1)=true", "SetDeviceEnabled(1,true)=true", "CloseConnection()"}));
}

TEST_F(TfrmayarTest, TestConnectionOfASerialAddressUsesThePortDigit)
{
    // The lower-case "com3" has to be recognised as a serial address; its digit 3 then appears in
    // both CommPort and ConnectOverSerial, and 115200 is the rate addRow stores.
    addRow(1, "ZKSOFTWARE", kFinger, "com3", "4370");
    Registry::instance().place(Family::Zk, Registry::serialKey(3));
    Tfrmayar f;
    f.testConnection();
    EXPECT_EQ(f.statusBox->toPlainText(), "Connect Bağlantı Kuruldu");
    EXPECT_EQ(Registry::instance().callsOf("CZKEM1"), (QStringList{"CommPort(3)", "ConnectOverSerial(3,4370,115200)=true"}));
}

TEST_F(TfrmayarTest, TestConnectionOfASmackbioRowGoesThroughItsReaderAndClosesIt)
{
    // Slot 2 with machine number 1 tells the two apart: the 2 in OpenTcpLink is the slot. The
    // stored 4370 becomes 5005 on the way, as the brand asks.
    addRow(2, "SMACKBIO", kFinger, "10.0.0.7", "4370");
    Registry::instance().placeTcp(Family::Smackbio, "10.0.0.7", 5005);
    Tfrmayar f;
    f.testConnection();
    EXPECT_EQ(f.statusBox->toPlainText(), "Connect Bağlantı Kuruldu");
    f.testConnection();
    EXPECT_EQ(Registry::instance().callsOf("SBXPC1"), (QStringList{"OpenTcpLink(2,10.0.0.7,5005,0)=true", "CloseLink()"}));
    // The disconnect must go to the reader that made the link, not to the CZKEM1 one.
    EXPECT_FALSE(Registry::instance().callsOf("CZKEM1").contains("CloseConnection()"));
}

TEST_F(TfrmayarTest, FailedTestConnectionSaysSo)
{
    // No terminal is placed at this address, so the simulated connect fails.
    addRow(1, "ZKSOFTWARE", kFinger, "10.0.0.5", "4370");
    Tfrmayar f;
    f.testConnection();
    EXPECT_EQ(f.statusBox->toPlainText(), "Disconnect Bağlantı Kurulamadı");
    EXPECT_FALSE(f.isLinkTested());
    // After a failed connect the editor asks the reader for its error code, and that is the last
    // thing it does with it.
    EXPECT_EQ(Registry::instance().callsOf("CZKEM1").last(), "ReadLastErrorCode(-2)=true");
}

TEST_F(TfrmayarTest, ClockCommandSendsTheSecondsAndReportsTheResult)
{
    addRow(3, "ZKSOFTWARE", kFinger, "10.0.0.5", "4370");
    // The reference points into the registry, so the clock that the form sends can be read here
    // afterwards.
    Terminal& t = Registry::instance().placeTcp(Family::Zk, "10.0.0.5", 4370);
    Tfrmayar f;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    f.setClock();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // One machine number followed by year, month, day, hour, minute and second.
    ASSERT_EQ(t.clock.size(), 7);
    EXPECT_EQ(t.clock[0], 3);  // machine number = slot
    const QDateTime sent(QDate(t.clock[1], t.clock[2], t.clock[3]), QTime(t.clock[4], t.clock[5], t.clock[6]));
    // The sent time has no milliseconds, so the lower bound is cut to whole seconds as well:
    // 10:00:04.700 becomes 10:00:04.000.
    EXPECT_GE(sent, before.addMSecs(-before.time().msec()));
    EXPECT_LE(sent, after);
    EXPECT_TRUE(messages().contains("Cihazın tarih ve saati ayarlandı"));
    EXPECT_EQ(Registry::instance().callsOf("CZKEM1").last(), "CloseConnection()");

    // A terminal that does not answer is said, not passed over.
    messages().clear();
    // The terminal stays in place but refuses links, and a new form tries it again.
    t.faults.refuseLinks = true;
    Tfrmayar g;
    g.setClock();
    EXPECT_TRUE(messages().contains("Cihaza bağlanılamadı"));
}

TEST_F(TfrmayarTest, AdministratorRemovalMakesEveryUserNormalPerFamily)
{
    Config::instance().setOperatorCode("4321");
    // The expected calls are given in full because each family walks its users differently; the
    // instance names the reader whose calls are compared.
    struct Case {
        QString brand;
        QString reader;
        QString instance;
        QStringList expectedCalls;
    } cases[] = {
        {"ZKSOFTWARE", kFinger, "CZKEM9",
         {"ConnectOverTcp(10.0.0.5,4370)=true", "LoadUserList(6)=true", "LoadFingerprintTemplates(6)=true",
          "NextUserRecord(6)=true", "WriteUserRecord(6,5,ALİ,11,0,true)=true", "NextUserRecord(6)=true",
          "WriteUserRecord(6,7,VELİ,,0,false)=true", "NextUserRecord(6)=false", "CloseConnection()"}},
        {"MAGICPASS", kCard, "CZKEM9",
         {"ConnectOverTcp(10.0.0.5,4370)=true", "LoadUserList(6)=true", "NextUserRecordNumeric(6)=true",
          "WriteUserRecordNumeric(6,5,ALİ,11,0,true)=true", "NextUserRecordNumeric(6)=true",
          "WriteUserRecordNumeric(6,7,VELİ,,0,false)=true", "NextUserRecordNumeric(6)=false", "CloseConnection()"}},
        {"SMACKBIO", kFinger, "SBXPC1",
         {"CloseLink()", "OpenTcpLink(2,10.0.0.5,5005,0)=true", "LoadEnrolledIds(6)=true", "NextEnrolledId(6)=true",
          "ChangeEnrolleePrivilege(6,5,1,0,0)=true", "NextEnrolledId(6)=true", "ChangeEnrolleePrivilege(6,5,1,11,0)=true",
          "NextEnrolledId(6)=true", "ChangeEnrolleePrivilege(6,7,1,0,0)=true", "NextEnrolledId(6)=false", "CloseLink()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brand.toStdString());
        dm->exec("DELETE FROM BAGLANTI");
        Registry::instance().reset();
        messages().clear();
        // Slot 2 and machine number 6 differ on purpose: SMACKBIO opens its link with 2 but reads
        // and writes with 6, and the other two brands use 6 in their user calls.
        addRow(2, c.brand, c.reader, "10.0.0.5", "4370", "KAPI", 6);
        const bool sb = c.brand == "SMACKBIO";
        // The SMACKBIO terminal stands at 5005 although its row stores 4370, so the expected
        // OpenTcpLink shows the port that goes with the brand.
        Terminal& t = Registry::instance().placeTcp(sb ? Family::Smackbio : Family::Zk, "10.0.0.5", sb ? 5005 : 4370);
        // User 5 is an administrator with privilege 14 and user 7 a normal one; both are written
        // back with 0, while name, password and enabled flag keep their values.
        t.users["5"] = {"5", QStringLiteral("ALİ"), "11", 14, true, ""};
        t.users["7"] = {"7", QStringLiteral("VELİ"), "", 0, false, ""};
        // User 5 has two enrolments, 0 and 11, so the SMACKBIO walk makes three privilege changes
        // for two users.
        t.enrollments = {{5, 1, 0, 3, 1, {}, 0}, {5, 1, 11, 3, 1, 12345, 0}, {7, 1, 0, 0, 1, {}, 0}};
        Tfrmayar f;
        // The answer to the operator code question is queued before the call, because
        // removeAdministrators asks while it runs.
        messages().textAnswers << "4321";
        f.removeAdministrators();
        EXPECT_FALSE(ended.has_value());
        EXPECT_EQ(Registry::instance().callsOf(c.instance), c.expectedCalls);
        EXPECT_TRUE(f.statusBox->toPlainText().startsWith("Cihazdan Yönetici Kaldırılmıştır"));
        // The figure is 1 for each family, even where three enrolments were changed.
        EXPECT_TRUE(f.statusBox->toPlainText().endsWith(": 1"));
        EXPECT_TRUE(messages().contains("Cihazdan Yönetici Kaldırma İşleminiz Onaylandı.Tebrikler ..!"));
        // The terminal's own data is checked besides the calls, in the place where the family
        // keeps its privileges.
        if (sb)
            for (const Enrollment& e : t.enrollments) EXPECT_EQ(e.privilege, 0);
        else
            for (const User& u : t.users) EXPECT_EQ(u.privilege, 0);
    }
}

TEST_F(TfrmayarTest, AdministratorRemovalWithAWrongCodeEndsTheProgramAfterCommitting)
{
    Config::instance().setOperatorCode("4321");
    addRow(1, "ZKSOFTWARE", kFinger, "10.0.0.5", "4370");
    Registry::instance().placeTcp(Family::Zk, "10.0.0.5", 4370);
    Tfrmayar f;
    // This change is left uncommitted on the program's connection, so that the end of the program
    // has something to commit.
    dm->exec("UPDATE BAGLANTI SET KAPIADI = 'A'");
    messages().textAnswers << "1111";
    f.removeAdministrators();
    // The handler from SetUp only records the code and returns, so the checks after the end can
    // still run.
    EXPECT_EQ(ended, 0);
    // An empty journal means that no terminal was touched before the code was checked.
    EXPECT_TRUE(Registry::instance().journal.empty());
    // A second connection sees committed data only; reading through dm would show "A" even without
    // a commit.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT KAPIADI FROM BAGLANTI"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "A");
}

// The child half of the next test: a program with a pending change and an end step (as the
// terminal threads register theirs) whose terminal editor is given a wrong code. It runs only
// when the next test starts it.
TEST(TfrmayarWrongCodeChild, PendingChangeThenAWrongCode)
{
    // In an ordinary run of all tests the variable is not set, and the test steps aside instead of
    // ending the whole test program.
    const QByteArray db = qgetenv("KIRU_WRONG_CODE_DB");
    if (db.isEmpty()) GTEST_SKIP() << "started by TfrmayarTest.AWrongCodeEndsTheProcessThroughTheProgramsEnd";
    // There is no fixture here, so the test opens the database itself, and no program end handler
    // is set, which lets the real end of the program run.
    Tdm module;
    dm = &module;
    module.open(QString::fromLocal8Bit(db), false);
    msg::setHandler([](msg::Kind, const QString&) { return true; });
    msg::setTextHandler([](const QString&, bool) -> std::optional<QString> { return QStringLiteral("1111"); });
    // Leaves a file as proof that the end steps ran. Exit code 6 means the file could not be
    // written and 4 that the editor carried on, so the parent can tell both from the expected 0.
    addProgramEndStep([] {
        QFile mark(QString::fromLocal8Bit(qgetenv("KIRU_WRONG_CODE_MARK")));
        if (!mark.open(QIODevice::WriteOnly)) std::_Exit(6);
    });
    module.exec("UPDATE BAGLANTI SET KAPIADI = 'A'");
    Tfrmayar f;
    f.removeAdministrators();
    std::_Exit(4);   // the editor went on after a wrong code
}

TEST_F(TfrmayarTest, AWrongCodeEndsTheProcessThroughTheProgramsEnd)
{
    Config::instance().setOperatorCode("4321");
    // The child is a process of its own and cannot see this one's settings in memory, so the
    // operator code has to be saved.
    Config::instance().save();
    addRow(1, "ZKSOFTWARE", kFinger, "10.0.0.5", "4370");
    // The row is committed and the database closed before the child starts, so that the child
    // finds the row and is not held up by this connection.
    dm->commit();
    dm->close();
    const QString mark = root() + QStringLiteral("/ended");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KIRU_WRONG_CODE_DB"), dbPath());
    env.insert(QStringLiteral("KIRU_WRONG_CODE_MARK"), mark);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test program, filtered down to the one test that acts as the child.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TfrmayarWrongCodeChild.*")});
    ASSERT_TRUE(child.waitForFinished(30000));
    const std::string said = child.readAll().toStdString();
    // A crash would also end the child, so the manner of the exit is checked apart from its code.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << said;
    EXPECT_EQ(child.exitCode(), 0) << said;
    // The end steps ran (the terminal threads stop there), and the pending change was committed.
    EXPECT_TRUE(QFileInfo::exists(mark)) << said;
    // The database was closed for the child, and stored needs it open again.
    dm->open(dbPath(), false);
    EXPECT_EQ(stored("KAPIADI"), "A");
}

TEST_F(TfrmayarTest, AdministratorRemovalSaysWhenTheTerminalDoesNotLink)
{
    Config::instance().setOperatorCode("4321");
    addRow(1, "ZKSOFTWARE", kFinger, "10.0.0.5", "4370");
    Tfrmayar f;
    // The code is the right one, so the failure reported is that of the link and not of the
    // question.
    messages().textAnswers << "4321";
    f.removeAdministrators();
    EXPECT_TRUE(f.statusBox->toPlainText().contains("bağlanılamadı"));
}

TEST_F(TfrmayarTest, AFailedTestOfANetworkTerminalSaysWhyInTurkish)
{
    // A loopback address where nothing listens: TCP is refused, and so is the UDP fallback
    // (the port-unreachable answer comes back as a refused receive).
    Config::instance().set("terminals/simulated", false);
    // With simulation off the form uses the network reader, so the address is really dialled.
    addRow(1, "ZKSOFTWARE", kFinger, "127.0.0.7", "4370");
    Tfrmayar f;
    f.testConnection();
    // Both transports are named with their own reason, which shows that UDP was tried after TCP
    // had failed.
    EXPECT_EQ(f.statusBox->toPlainText(),
              QStringLiteral("Disconnect Bağlantı Kurulamadı\n"
                             "Cihaza bağlanılamadı (127.0.0.7:4370; TCP: bağlantı reddedildi, UDP: bağlantı reddedildi)."));
    EXPECT_FALSE(f.isLinkTested());
}
