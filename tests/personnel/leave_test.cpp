/*
 * Checks leave handling against a temporary database: the type editor, the leave entry screen, the
 * list query and the printed list. The tests put rows in through dm, drive the real screens and
 * then read back what was stored. Screen messages land in testing_support::messages(), which also
 * hands out the typed answers, so an answer must be queued before the call that asks for it. Reads
 * through otherConnection() prove that a save was committed, because a second connection does not
 * see pending work.
 */
#include "personnel/leave.h"
#include "personnel/tfrmizindilekce.h"
#include "personnel/tfrmperizin.h"
#include "personnel/tfrmtatiltanim.h"

#include "data/config.h"
#include "data/paths.h"
#include "gridfit.h"
#include "layoutsamples.h"
#include "reportfit.h"
#include "reports/reportrenderer.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

namespace {

// Shared set-up and row helpers for the leave tests. The helpers write through dm without
// committing, so a test that needs its rows committed calls dm->commit() itself.
class LeaveTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        // loadDefaults compares the typed answer with this code, so the tests that expect a
        // successful load queue the same digits.
        Config::instance().setOperatorCode("7391");
    }
    // The table name is pasted into the text because an SQL placeholder can stand for a value but
    // not for a table. Callers pass fixed names.
    int count(const char* table) { return dm->scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    // Adds a leave without needing a card: sira serves both as the row's key and as PERSONELSIRA.
    // The entry date matters only to tests that sort by it, hence the default.
    void addLeave(int sira, const QString& no, const QDate& from, const QDate& to, const QString& type = "YILLIK IZIN",
                  const QDate& entered = QDate(2026, 3, 1))
    {
        dm->exec("INSERT INTO IZIN (SIRA, TARIHI, PERSONELSIRA, PERSONELNO, ADSOYAD, BASTAR, BITTAR, IZIN) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {sira, entered, sira, no, QString("Kişi %1").arg(no), from, to, type});
    }
    // Runs the query the filter produces and keeps the row order, so a comparison with a list
    // checks the sorting as well as the selection.
    QStringList numbersOf(const leave::ListFilter& f)
    {
        const auto [sql, params] = leave::listQuery(f);
        QSqlQuery q = dm->exec(sql, params);
        QStringList out;
        while (q.next()) out << q.value("PERSONELNO").toString();
        return out;
    }
};

} // namespace

TEST_F(LeaveTest, DefaultTypesLoadOnceBehindTheOperatorCode)
{
    // The screen is opened on an empty TATIL table, so it already holds an unsaved new row while
    // the defaults are loaded.
    Tfrmtatiltanim editor;
    EXPECT_EQ(editor.windowTitle(), "Personel İzin Tanımları");
    EXPECT_TRUE(editor.records().isInserting());   // an empty table starts a new row

    // A wrong code changes nothing and shows nothing.
    testing_support::messages().textAnswers = {"0000"};
    editor.loadDefaults();
    EXPECT_EQ(count("TATIL"), 0);
    EXPECT_FALSE(testing_support::messages().contains("Bilgi"));

    testing_support::messages().textAnswers = {"7391"};
    editor.loadDefaults();
    ASSERT_EQ(count("TATIL"), 6);   // the pending empty row is not saved with them
    EXPECT_TRUE(testing_support::messages().contains("Tatil Dataları Yüklenecektir Yüklemek İçin Şifreyi Giriniz:"));
    QSqlQuery q = dm->exec("SELECT TATILADI, TATILTIPI, GUNLUK, HAKSURE, BORDROALANI FROM TATIL ORDER BY SIRA");
    // The names are in SIRA order, so the loop checks the numbering of the defaults along with
    // their content.
    const char* names[] = {"AKDI TATIL", "HAFTA TATILI", "ÜCRETLI IZIN", "ÜCRETSIZ IZIN", "IDARI TATIL", "YILLIK IZIN"};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(names[i]));
        // The first type is entitled to 3:00 and the other five to 7:30.
        EXPECT_EQ(q.value(3).toTime(), i == 0 ? QTime(3, 0) : QTime(7, 30));
        // The flag is kept as text. A boolean QVariant would read back as "true" with a small
        // letter, so the capital matters here.
        EXPECT_EQ(q.value(2).toString(), "True");
    }
    // The grid has to follow the load: six rows, with no seventh for the new row that was pending.
    EXPECT_EQ(editor.grid()->rowCountAll(), 6);

    // A second load with the right code adds nothing.
    testing_support::messages().textAnswers = {"7391"};
    // The code is accepted this time, so it is the types already in the table that keep the count
    // at six, not a refusal.
    editor.loadDefaults();
    EXPECT_EQ(count("TATIL"), 6);
}

// HAKSURE is not set by the test, so the 7:30 found in the table must come from the editor's
// default for a new row.
TEST_F(LeaveTest, TypeEditorSavesANewTypeWithItsEntitledTime)
{
    Tfrmtatiltanim editor;
    editor.nameEdit()->setText("DOĞUM İZNİ");
    editor.kindBox()->setCurrentText("Ücretli");
    editor.dailyBox()->setChecked(true);
    editor.saveRecord();
    EXPECT_TRUE(testing_support::messages().contains("Bilgileri Kayıt Edildi"));
    // Reading through a second connection shows that saveRecord commits and does not leave the row
    // in an open transaction.
    QSqlQuery other(otherConnection());
    ASSERT_TRUE(other.exec("SELECT TATILADI, HAKSURE, GUNLUK FROM TATIL"));
    ASSERT_TRUE(other.next());
    EXPECT_EQ(other.value(0).toString(), "DOĞUM İZNİ");
    EXPECT_EQ(other.value(1).toTime(), QTime(7, 30));
    EXPECT_EQ(other.value(2).toString(), "True");
}

TEST_F(LeaveTest, ListDateRuleIncludesBothEnds)
{
    // The leave runs from 10 to 12 March. The cases take both end days, the day between them, and
    // the nearest day outside on either side.
    addLeave(1, "7", QDate(2026, 3, 10), QDate(2026, 3, 12));
    struct Case {
        QDate date;
        bool listed;
    } cases[] = {{QDate(2026, 3, 9), false}, {QDate(2026, 3, 10), true}, {QDate(2026, 3, 11), true},
                 {QDate(2026, 3, 12), true}, {QDate(2026, 3, 13), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        // A fresh filter for each case leaves the other conditions at their defaults, so the date
        // alone decides whether the row is listed.
        leave::ListFilter f;
        f.date = c.date;
        EXPECT_EQ(numbersOf(f).size(), c.listed ? 1 : 0);
    }
}

// Compared as text, "10" sorts before "2" and the range 2 to 10 would be empty. Compared as
// numbers it holds 2, 5 and 10 and leaves out 1 and 11.
TEST_F(LeaveTest, PersonnelNumberRangeComparesNumbersAsNumbers)
{
    // "abc" stays in the table for the numeric ranges too, so the query must pass over a value
    // that is not a number without failing.
    const char* numbers[] = {"2", "5", "10", "11", "1", "abc"};
    for (int i = 0; i < 6; ++i) addLeave(i + 1, numbers[i], QDate(2026, 3, 1), QDate(2026, 3, 2));
    struct Case {
        const char* from;
        const char* to;
        QStringList expected;
    } cases[] = {
        {"2", "10", {"10", "2", "5"}},   // listed in the text order of the column
        {"10", "2", {}},          // an upside-down range lists nothing
        {"2", "", {"1", "10", "11", "2", "5", "abc"}},   // one end only: no range
        {"a", "b", {"abc"}},      // not numbers: compared as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to);
        leave::ListFilter f;
        f.numberFrom = c.from;
        f.numberTo = c.to;
        // The result is compared as a list, so the order counts too: "10" comes before "2" even
        // where the range itself was numeric.
        QStringList got = numbersOf(f);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(LeaveTest, ListsByTypeAndOrder)
{
    // The entry dates run against the personnel numbers: 3 was entered on 1 February, 2 on the 2nd
    // and 1 on the 3rd. The two sort orders therefore give opposite results.
    addLeave(1, "3", QDate(2026, 3, 1), QDate(2026, 3, 5), "YILLIK IZIN", QDate(2026, 2, 1));
    addLeave(2, "1", QDate(2026, 3, 2), QDate(2026, 3, 6), "ÜCRETSIZ IZIN", QDate(2026, 2, 3));
    addLeave(3, "2", QDate(2026, 3, 3), QDate(2026, 3, 7), "YILLIK IZIN", QDate(2026, 2, 2));
    leave::ListFilter f;
    EXPECT_EQ(numbersOf(f), (QStringList{"1", "2", "3"}));
    f.sort = 1;   // by entry date
    EXPECT_EQ(numbersOf(f), (QStringList{"3", "2", "1"}));
    // The sort setting stays in the filter, so the type condition must keep the entry date order:
    // 3 before 2.
    f.type = "YILLIK IZIN";
    EXPECT_EQ(numbersOf(f), (QStringList{"3", "2"}));

    leave::ListFilter byType;
    byType.byType = true;
    // The same flag goes to the query and to listDocument, so the rows are fetched for the
    // grouping that the document then shows.
    const auto [sql, params] = leave::listQuery(byType);
    const auto rows = recordkit::fetchAll(sql, params);
    const report::ReportDocument doc = leave::listDocument(rows, true, "FİRMA");
    // This has to be an ASSERT, because the lines below index groups 0 and 1 and would read past
    // the end if one were absent.
    ASSERT_EQ(doc.groups().size(), 2u);
    // The types in the Turkish order: Ü before Y.
    EXPECT_EQ(doc.groupFieldText(0, 0), "İzin Tipi : ÜCRETSIZ IZIN");
    EXPECT_EQ(doc.groups()[0].rows.size(), 1u);
    EXPECT_EQ(doc.groupFieldText(1, 0), "İzin Tipi : YILLIK IZIN");
    EXPECT_EQ(doc.groups()[1].rows.size(), 2u);
    EXPECT_EQ(doc.titleLines.value(0), "PERSONEL İZİN LİSTESİ");
    EXPECT_EQ(doc.summaryLines.value(0), "İzne Çıkan Öğrenci Sayısı : 3");
    // The same rows without grouping give the other wording of the summary. The count is 3 in
    // both.
    EXPECT_EQ(leave::listDocument(rows, false, {}).summaryLines.value(0), "İzne Çıkan Personel Sayısı : 3");
}

TEST_F(LeaveTest, LeaveScreenStartsOneRowOnAnEmptyTableAndSavesAPerson)
{
    // The card's SIRA, PARMAKIZINO and CARIKODU are 4, 44 and 404, so a value taken from the wrong
    // column shows up at once.
    dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM) VALUES (4, 44, 404, 'Ayşe', 'Kara', 'NORMAL')");
    dm->commit();
    Tfrmperizin screen;
    EXPECT_EQ(screen.windowTitle(), "Personel Izin Girisi");
    ASSERT_TRUE(screen.records().isInserting());
    EXPECT_EQ(count("IZIN"), 0);   // unposted
    // These three defaults are what a person gets without touching the fields: the leave type, and
    // today as both first and last day.
    EXPECT_EQ(screen.records().value("IZIN").toString(), "Hastalık İzni");
    EXPECT_EQ(screen.records().value("BASTAR").toDate(), QDate::currentDate());
    EXPECT_EQ(screen.records().value("BITTAR").toDate(), QDate::currentDate());

    // A cancelled search changes nothing.
    screen.cardSearch = [] { return 0; };
    screen.choosePerson();
    EXPECT_TRUE(screen.personNoEdit()->text().isEmpty());

    screen.cardSearch = [] { return 4; };
    screen.choosePerson();
    // The search returned key 4, but the field shows the card's CARIKODU, 404. The stored row
    // below keeps both, in PERSONELSIRA and PERSONELNO.
    EXPECT_EQ(screen.personNoEdit()->text(), "404");
    EXPECT_EQ(screen.personNameLabel()->text(), "Ayşe Kara");
    screen.saveRecord();
    EXPECT_TRUE(testing_support::messages().contains("Bilgiler Kayıt Edildi"));
    QSqlQuery other(otherConnection());
    ASSERT_TRUE(other.exec("SELECT PERSONELSIRA, PERSONELNO, ADSOYAD, ISLEMAD, IZIN FROM IZIN"));
    ASSERT_TRUE(other.next());
    EXPECT_EQ(other.value(0).toInt(), 4);
    EXPECT_EQ(other.value(1).toString(), "404");
    EXPECT_EQ(other.value(2).toString(), "Ayşe Kara");
    // ISLEMAD was not filled in by the test, so the screen itself must supply this text.
    EXPECT_EQ(other.value(3).toString(), "Personel İzinleri");
    EXPECT_EQ(other.value(4).toString(), "Hastalık İzni");
}

TEST_F(LeaveTest, ListDialogPreviewsAndCloses)
{
    // The first leave runs from yesterday to tomorrow and covers today. The second starts in five
    // days and must be left out by the dialog's default date.
    addLeave(1, "7", QDate::currentDate().addDays(-1), QDate::currentDate().addDays(1));
    addLeave(2, "8", QDate::currentDate().addDays(5), QDate::currentDate().addDays(6));
    dm->commit();
    TFrmIzinDilekce dialog;
    EXPECT_EQ(dialog.windowTitle(), "Personel Izin Sorgulama");
    EXPECT_EQ(dialog.dateField()->value(), QDate::currentDate());
    EXPECT_EQ(dialog.sortBox()->currentText(), "Personel Numarasina Göre Sirala");
    // Stays empty unless the preview hook is called, so the ASSERT below tells "no preview" apart
    // from a preview of an empty list.
    std::optional<report::ReportDocument> shown;
    // The hook replaces the preview window and copies the document, which is passed by reference
    // and need not outlive the call.
    dialog.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    dialog.leaveList();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rowCount(), 1);   // only the leave of today
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(LeaveTest, LeaveTypeListShowsNumberAndNameAndChoosingSetsTheType)
{
    // Fills the table directly, without the editor and its question for the code.
    leave::loadDefaultLeaveTypes();
    dm->commit();
    Tfrmperizin screen;
    QComboBox* box = screen.typeBox();
    ASSERT_EQ(box->model()->rowCount(), 6);
    ASSERT_EQ(box->model()->columnCount(), 2);
    EXPECT_EQ(box->model()->headerData(1, Qt::Horizontal).toString(), "İzin Adi");
    // "Hastalık İzni" is not among the six loaded types, so the box must be able to show a text
    // that has no row in its list.
    EXPECT_EQ(box->currentText(), "Hastalık İzni");   // the new row's default stays
    // The index counts from 0, so 5 is the sixth default type.
    screen.chooseType(5);
    EXPECT_EQ(screen.records().value("IZIN").toString(), "YILLIK IZIN");
}

TEST_F(LeaveTest, LeaveScreenOpensOnTheFirstStoredLeave)
{
    // Card 4 exists and the leave refers to it, so the screen opens on a complete record.
    dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM) VALUES (4, 44, 404, 'Ayşe', 'Kara', 'NORMAL')");
    dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, IZIN, BASTAR, BITTAR) VALUES (1, 4, 'YILLIK IZIN', '2024-07-01', '2024-07-05')");
    dm->commit();
    Tfrmperizin screen;
    screen.show();
    EXPECT_FALSE(screen.records().isInserting());
    // A new row would carry "Hastalık İzni", so this value shows that the stored leave is the one
    // on the screen.
    EXPECT_EQ(screen.records().value("IZIN").toString(), "YILLIK IZIN");
}

TEST_F(LeaveTest, TypedLeaveDatesAndTimesAreStoredAsTypedAndOthersRefused)
{
    // The old values differ from the typed ones, so a refused entry that was written after all
    // cannot pass for the stored value.
    const QDate kBefore(2024, 7, 1);
    const QTime kBeforeTime(8, 0);
    // Most entries are tried over an empty field and over a stored value. 29 February is refused
    // for 2023 and accepted for 2024, a leap year.
    struct Case {
        const char* column;
        bool filled;   // the field holds a stored value before typing
        const char* typed;
        bool accepted;
        QVariant stored;   // invalid: the stored value stays
    } cases[] = {
        {"BASTAR", false, "01.12.2026", true, QDate(2026, 12, 1)}, {"BASTAR", true, "01.12.2026", true, QDate(2026, 12, 1)},
        {"BASTAR", false, "31.02.2024", false, {}},               {"BASTAR", true, "31.02.2024", false, {}},
        {"BASTAR", false, "29.02.2023", false, {}},               {"BASTAR", true, "29.02.2024", true, QDate(2024, 2, 29)},
        {"BASSAAT", false, "25:61", false, {}},                   {"BASSAAT", true, "25:61", false, {}},
        {"BASSAAT", false, "23:59", true, QTime(23, 59)},         {"BASSAAT", true, "23:59", true, QTime(23, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed + (c.filled ? " over a value" : " into an empty field"));
        // Messages pile up from case to case, and an earlier "saved" text would make a later
        // refusal look like a success.
        testing_support::messages().clear();
        dm->exec("DELETE FROM IZIN");
        // An empty field is bound as a null that still carries its type, so the driver knows it is
        // a date.
        const QVariant date = c.filled ? QVariant(kBefore) : QVariant(QMetaType(QMetaType::QDate));
        const QVariant time = c.filled ? QVariant(kBeforeTime) : QVariant(QMetaType(QMetaType::QTime));
        dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, IZIN, BASTAR, BITTAR, BASSAAT) VALUES (1, 4, 'YILLIK IZIN', ?, ?, ?)",
                 {date, date, time});
        dm->commit();
        Tfrmperizin screen;
        ASSERT_FALSE(screen.records().isInserting());
        // The control is looked up by column name, so one loop serves both the date and the time
        // field.
        QWidget* field = screen.records().fields().control(c.column);
        ASSERT_NE(field, nullptr);
        // The person replaces what the field holds: everything selected, then typed over.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        screen.saveRecord();
        EXPECT_EQ(testing_support::messages().contains("Bilgiler Kayıt Edildi"), c.accepted);
        // The refusal quotes the typed text, for example '31.02.2024' geçerli bir tarih değil, and
        // its wording depends on the kind of field.
        const QString refusal = QString(c.column) == "BASTAR" ? QStringLiteral("'%1' geçerli bir tarih değil")
                                                             : QStringLiteral("'%1' geçerli bir saat değil");
        EXPECT_EQ(testing_support::messages().contains(refusal.arg(c.typed)), !c.accepted);
        // After a refusal the record must stay open for correction, with nothing written.
        if (!c.accepted) EXPECT_TRUE(screen.records().isEditing());
        QSqlQuery other(otherConnection());
        ASSERT_TRUE(other.exec(QString("SELECT %1 FROM IZIN WHERE SIRA = 1").arg(c.column)));
        ASSERT_TRUE(other.next());
        const QVariant before = QString(c.column) == "BASTAR" ? date : time;
        // An invalid QVariant in the case table means "unchanged", so the expected value falls
        // back to what the row held before typing.
        const QVariant expected = c.stored.isValid() ? c.stored : before;
        // Null is checked on its own, since a value that cannot be read as a date or time also
        // converts to an empty QDate or QTime.
        EXPECT_EQ(other.value(0).isNull(), expected.isNull());
        if (QString(c.column) == "BASTAR") EXPECT_EQ(other.value(0).toDate(), expected.toDate());
        else EXPECT_EQ(other.value(0).toTime(), expected.toTime());
    }
}

TEST_F(LeaveTest, OpeningTheLeaveScreenMakesAMissingPhotoFolder)
{
    // A stored leave and a new one are two ways into the screen, and both must create the folder.
    struct Case {
        const char* name;
        bool withLeave;   // opens on a stored leave, or starts a new one
    } cases[] = {{"empty leave table", false}, {"a stored leave", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->exec("DELETE FROM IZIN");
        if (c.withLeave) addLeave(1, "44", QDate(2024, 7, 1), QDate(2024, 7, 5));
        dm->commit();
        // The folder is removed again for each case, because the screen of the case before has
        // just made it.
        ASSERT_TRUE(QDir(paths::photoFolder()).removeRecursively());
        ASSERT_FALSE(QFileInfo::exists(paths::photoFolder()));
        Tfrmperizin screen;
        EXPECT_EQ(screen.records().isInserting(), !c.withLeave);
        EXPECT_TRUE(QFileInfo(paths::photoFolder()).isDir());
    }
}

TEST_F(LeaveTest, DefaultTypesTakeNumbersOneToSixAndARowDroppedUnsavedTakesNone)
{
    // Reads the numbers in the table, not those on the screen, so a number that is merely shown
    // for a pending row does not count.
    auto storedNumbers = [] {
        QStringList l;
        QSqlQuery q = dm->exec("SELECT SIRA FROM TATIL ORDER BY SIRA");
        while (q.next()) l << q.value(0).toString();
        return l;
    };
    {
        // The editor lives in its own block so that leaving the block closes the screen while a
        // typed row is still unsaved.
        Tfrmtatiltanim editor;
        EXPECT_EQ(editor.windowTitle(), "Personel İzin Tanımları");
        ASSERT_TRUE(editor.records().isInserting());
        EXPECT_EQ(editor.numberEdit()->text(), "1");   // the pending empty row shows 1 and takes none
        testing_support::messages().textAnswers = {"7391"};
        // A double click on the number field is the user's way to loadDefaults, so the code has to
        // be queued first.
        QTest::mouseDClick(editor.numberEdit(), Qt::LeftButton);
        const QStringList oneToSix{"1", "2", "3", "4", "5", "6"};
        EXPECT_EQ(storedNumbers(), oneToSix);
        QStringList listed;
        for (int r = 0; r < editor.grid()->rowCount(); ++r) listed << editor.grid()->item(r, 0)->text();
        EXPECT_EQ(listed, oneToSix);

        // A new row left for another one without typing is dropped.
        editor.newRecord();
        EXPECT_EQ(editor.numberEdit()->text(), "7");
        // Moving to another record is what drops the untouched new row. The next new row below
        // shows 7 again, so no number was used up.
        editor.records().first();
        EXPECT_FALSE(editor.records().isInserting());
        // A typed new row the screen is closed on is dropped too.
        editor.newRecord();
        EXPECT_EQ(editor.numberEdit()->text(), "7");
        editor.nameEdit()->setText("DOĞUM İZNİ");
    }
    // Six rows are left after the screen was closed on a typed row: closing neither saves nor
    // numbers it.
    EXPECT_EQ(count("TATIL"), 6);
    Tfrmtatiltanim editor;
    editor.newRecord();
    EXPECT_EQ(editor.numberEdit()->text(), "7");
    editor.nameEdit()->setText("EVLİLİK İZNİ");
    editor.saveRecord();
    EXPECT_EQ(storedNumbers(), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // Number 7 was offered twice to rows that were dropped and finally goes to the first one that
    // is saved.
    EXPECT_EQ(dm->scalar("SELECT TATILADI FROM TATIL WHERE SIRA = 7").toString(), "EVLİLİK İZNİ");
}

TEST_F(LeaveTest, ListPrintsItsHeadingsWholeOverTheLongestValues)
{
    // "Çıkış Tirihi" is expected twice, for the first and for the last day of the leave, so the
    // columns must be told apart by position.
    const QStringList want = {"Sıra",         "PerNo",        "Adı Soyadı",  "İşlem Tarihi", "İzin Tipi", "Çıkış Tarihi",
                              "Çıkış Tarihi", "Giriş Saati", "Çıkış Saati", "İzin Adresi",  "İzin Tel"};
    std::vector<QSqlRecord> rows;
    for (int i = 1; i <= 3; ++i) rows.push_back(layout_samples::leaveRow(i));
    for (bool byType : {false, true}) {
        SCOPED_TRACE(byType);
        const report::ReportDocument doc = leave::listDocument(rows, byType, layout_samples::kCompanyTitle);
        QStringList headings;
        for (int c = 0; c < doc.layout.columns.size(); ++c) headings << doc.columnTitle(c);
        EXPECT_EQ(headings, want);
        // The second "Çıkış Tarihi" is the last day of the leave.
        EXPECT_EQ(doc.cellText(0, 0, 6), "18.03.2026");
        // The columns together must fit the paper less the margin on both sides, in the plain and
        // in the grouped layout.
        EXPECT_LE(doc.layout.contentWidth(), doc.layout.paperSize().width() - 2 * doc.layout.margin);
        const report::ReportRenderer r(doc);
        // The renderer lays the document out and cutTexts collects the texts that do not fit.
        // describeCuts puts them into the failure message.
        const auto cuts = testing_support::cutTexts(r);
        EXPECT_TRUE(cuts.empty()) << testing_support::describeCuts(cuts);
    }
}

TEST_F(LeaveTest, LeaveGridShowsEveryHeadingAndValueWholeAtTheScreensSize)
{
    for (int i = 1; i <= 3; ++i) {
        // The long sample values used for the printed list are stored as real rows here, so the
        // grid gets them by way of the table.
        const QSqlRecord r = layout_samples::leaveRow(i);
        dm->exec("INSERT INTO IZIN (SIRA, TARIHI, ISLEMAD, PERSONELSIRA, PERSONELNO, ADSOYAD, BASTAR, BITTAR, IZIN, IZINTEL, ACIKLAMA) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {r.value("SIRA"), r.value("TARIHI"), r.value("ISLEMAD"), r.value("PERSONELSIRA"), r.value("PERSONELNO"), r.value("ADSOYAD"),
                  r.value("BASTAR"), r.value("BITTAR"), r.value("IZIN"), r.value("IZINTEL"), r.value("ACIKLAMA")});
    }
    dm->commit();
    Tfrmperizin screen;
    screen.show();
    // The widths are settled while events are handled, so measuring before this call could see
    // columns that are not laid out yet.
    QApplication::processEvents();
    auto* view = screen.findChild<QTableView*>();
    ASSERT_TRUE(view);
    EXPECT_EQ(testing_support::headings(view->horizontalHeader()),
              (QStringList{"Islem Tarihi", "Islem Adi", "Personel Ad Soyad", "Gidis Tarihi", "Dönüs Tarihi", "Izin Gerekçe",
                           "Izin Telefonu", "Açiklama"}));
    // Cut headings and cut cells go into one list, so a single failure names them together.
    const QStringList cut = testing_support::cutHeadings(view->horizontalHeader()) + testing_support::cutCells(view);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}
