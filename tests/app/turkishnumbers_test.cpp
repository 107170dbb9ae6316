// Numbers typed into the program's screens are read, stored and shown the Turkish way whatever
// the language of the machine. The screens' table runs in this process under the language the
// suite gives it, and again in child processes whose language is C.UTF-8 and en_US.UTF-8, as on
// a fresh server or an English desktop.
#include "accounts/tfrmodeme.h"
#include "app/startup.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "personnel/bulkscreens.h"
#include "personnel/moneyitemscreen.h"
#include "personnel/tfrmkart.h"
#include "testdatabase.h"
#include "timekeeping/tfrmmesaihesaptanim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>

#include <functional>
#include <map>

using testing_support::messages;
using testing_support::TempDatabase;

namespace {

// What a screen did with a typed text: the column as the database holds it (empty when nothing
// was stored) and what the screen shows afterwards.
struct Outcome {
    QString stored;
    QString shown;
};

QString storedText(const char* sql) { return dm->scalar(QString::fromLatin1(sql)).toString(); }

class TurkishNumbers : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, ADI_SOYADI) VALUES (1, 'VELMORA', 'True')");
        dm->CompanyCode = "1";
        dm->IBkoop.open();
        dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (1, 'K')");
        dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (2, 'L')");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM) "
                 "VALUES (7, 70, 1007, 'ALİ', 'KAYA', 'NORMAL', 'K')");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM) "
                 "VALUES (8, 80, 1008, 'AYŞE', 'ÇINAR', 'NORMAL', 'L')");
        dm->commit();
        dm->CurrentCardId = "7";
    }
};

// Each numeric input of the table: the field's name as its refusal says it, and how a text is
// typed into it through its screen.
struct Input {
    const char* field;
    std::function<Outcome(const QString& typed)> enter;
};

const std::map<std::string, Input>& inputs()
{
    static const std::map<std::string, Input> all = {
        {"weekly schedule wage",
         {"Mesai Saat Ücreti (Pazartesi)",
          [](const QString& typed) {
              dm->exec("DELETE FROM MESAITANIM");
              Tfrmmesaihesaptanim screen;
              for (int line = 1; line < 7; ++line) screen.dayBox(line)->setChecked(false);
              screen.dayBox(0)->setChecked(true);
              screen.wageEdit(0)->setText(typed);
              emit screen.wageEdit(0)->editingFinished();   // the field is left
              screen.build();
              return Outcome{storedText("SELECT CAST(MESAIUCRETI AS VARCHAR(40)) FROM MESAITANIM WHERE KARTID = 7"),
                             screen.wageEdit(0)->text()};
          }}},
        {"advance amount and list",
         {"Tutar",
          [](const QString& typed) {
              dm->exec("DELETE FROM KESINTI");
              Tfrmkesinti screen;   // an empty table starts a new row
              screen.amountEdit()->setText(typed);
              screen.saveRecord();
              const QString listed = screen.grid()->rowCountAll() > 0 ? screen.grid()->item(0, 8)->text() : QString();
              return Outcome{storedText("SELECT CAST(TUTAR AS VARCHAR(40)) FROM KESINTI"),
                             screen.amountEdit()->text() + QStringLiteral(" | ") + listed};
          }}},
        {"card's monthly wage",
         {"Aylik Maas",
          [](const QString& typed) {
              dm->exec("UPDATE KART SET AYLIKUCRET = NULL");
              Tfrmkart screen;
              screen.card().locate(7);
              screen.setFieldText("AYLIKUCRET", typed);
              screen.saveCard();
              return Outcome{storedText("SELECT CAST(AYLIKUCRET AS VARCHAR(40)) FROM KART WHERE SIRA = 7"),
                             screen.fieldText("AYLIKUCRET")};
          }}},
        {"card's salary grid",
         {"Aylik Maas",
          [](const QString& typed) {
              dm->exec("DELETE FROM MAASTABLOSU");
              Tfrmkart screen;
              screen.card().locate(7);
              screen.salaryNew();
              recordkit::GridTable* grid = screen.salaryModel();
              grid->setData(grid->index(0, 1), typed, Qt::EditRole);
              return Outcome{storedText("SELECT CAST(AYLIKMAASUCRETI AS VARCHAR(40)) FROM MAASTABLOSU"),
                             grid->data(grid->index(0, 1)).toString()};
          }}},
        {"payments grid",
         {"Fiyatı",
          [](const QString& typed) {
              dm->exec("DELETE FROM ODEME");
              Tfrmodeme screen;
              accounts::LedgerModel* grid = screen.model();
              const int price = grid->columnOf(QStringLiteral("Fiyatı"));
              if (grid->setData(grid->index(0, price), typed, Qt::EditRole)) screen.saveRow();
              return Outcome{storedText("SELECT CAST(FIYATI AS VARCHAR(40)) FROM ODEME"),
                             grid->data(grid->index(0, price), Qt::DisplayRole).toString()};
          }}},
        {"bulk advance over a filter",
         {"Tutar",
          [](const QString& typed) {
              dm->exec("DELETE FROM KESINTI");
              Tfrmtopluavans screen;
              screen.listBox(0)->setCurrentText(QStringLiteral("K"));
              screen.amountEdit()->setText(typed);
              screen.start();
              return Outcome{storedText("SELECT LIST(CAST(TUTAR AS VARCHAR(40))) FROM KESINTI"), screen.amountEdit()->text()};
          }}},
        {"bulk advance's card-number filter",
         {"Kart/Parmak No",
          [](const QString& typed) {
              dm->exec("DELETE FROM KESINTI");
              Tfrmtopluavans screen;
              screen.enrolFromBox()->setEditText(typed);
              screen.enrolToBox()->setEditText(typed);
              screen.amountEdit()->setText(QStringLiteral("100"));
              screen.start();
              return Outcome{storedText("SELECT LIST(PERSIRA || '=' || CAST(TUTAR AS VARCHAR(40))) FROM KESINTI"),
                             screen.enrolFromBox()->currentText()};
          }}},
    };
    return all;
}

} // namespace

// The way it failed: on a machine whose language was not Turkish the weekly schedule's spin box
// read "15,50" as 1550, and the lists and the card showed "1250.00" and "1500.50".
TEST_F(TurkishNumbers, EveryNumericInputReadsStoresAndShowsTheTurkishWay)
{
    if (const QByteArray expected = qgetenv("KIRU_EXPECTED_SYSTEM_LOCALE"); !expected.isEmpty())
        ASSERT_EQ(QLocale::system().name().toStdString(), expected.toStdString()) << "the machine's language";
    // The process made itself Turkish at start, as the program does, whatever the machine says.
    ASSERT_EQ(QLocale().name().toStdString(), "tr_TR");
    const bool refused = true;
    struct Case {
        const char* input;
        const char* typed;
        const char* stored;   // the column afterwards; a refused text leaves what was there
        const char* shown;
        bool refused = false; // refused with a message naming the field
    } cases[] = {
        {"weekly schedule wage", "15,50", "15.5000", "15,50"},
        {"weekly schedule wage", "1.250,75", "1250.7500", "1.250,75"},
        {"weekly schedule wage", "15.5", "15.5000", "15,50"},
        {"weekly schedule wage", "1,5.3", "", "1,5.3", refused},
        {"weekly schedule wage", "inf", "", "inf", refused},
        {"advance amount and list", "1.250,75", "1250.7500", "1.250,75 | 1.250,75 TL"},
        {"advance amount and list", "1250.75", "1250.7500", "1.250,75 | 1.250,75 TL"},
        {"advance amount and list", "NaN", "", "NaN | ", refused},
        {"card's monthly wage", "1500,5", "1500.5000", "1.500,50"},
        {"card's monthly wage", "1.500,50", "1500.5000", "1.500,50"},
        {"card's monthly wage", "99999999999999,99995", "", "99999999999999,99995", refused},
        {"card's salary grid", "2.500,25", "2500.2500", "2.500,25"},
        {"card's salary grid", "1e20", "", "", refused},
        {"payments grid", "1.234,5", "1234.5000", "1.234,50"},
        {"payments grid", "1.5,3", "0.0000", "0,00", refused},   // the new row's price stays
        {"bulk advance over a filter", "1.250,75", "1250.7500", "1.250,75"},
        {"bulk advance over a filter", "1,2,3", "", "1,2,3", refused},
        {"bulk advance's card-number filter", "80", "8=100.0000", "80"},
        {"bulk advance's card-number filter", "1.000", "", "1.000", refused},
        {"bulk advance's card-number filter", "7,0", "", "7,0", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " ← " + c.typed);
        messages().clear();
        const Input& input = inputs().at(c.input);
        const Outcome out = input.enter(QString::fromUtf8(c.typed));
        EXPECT_EQ(out.stored.toStdString(), c.stored);
        EXPECT_EQ(out.shown.toStdString(), c.shown);
        if (c.refused)
            EXPECT_TRUE(messages().contains(QString::fromUtf8(input.field))) << messages().texts.join('\n').toStdString();
        else
            EXPECT_TRUE(messages().texts.filter(QStringLiteral("geçerli")).isEmpty()) << messages().texts.join('\n').toStdString();
    }
}

TEST_F(TurkishNumbers, TheScreensReadTheSameUnderTheMachineLanguagesCAndEnglish)
{
    if (qEnvironmentVariableIsSet("KIRU_EXPECTED_SYSTEM_LOCALE")) GTEST_SKIP() << "already a child";
    const std::pair<const char*, const char*> languages[] = {{"C.UTF-8", "C"}, {"en_US.UTF-8", "en_US"}};
    for (const auto& [lang, name] : languages) {
        SCOPED_TRACE(lang);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LANG", "LC_ALL", "LC_NUMERIC"}) env.insert(QString::fromLatin1(variable), QString::fromLatin1(lang));
        env.insert(QStringLiteral("KIRU_EXPECTED_SYSTEM_LOCALE"), QString::fromLatin1(name));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=TurkishNumbers.EveryNumericInputReadsStoresAndShowsTheTurkishWay")});
        ASSERT_TRUE(child.waitForFinished(180000));
        const QByteArray said = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
        EXPECT_TRUE(said.contains("[  PASSED  ] 1 test")) << said.toStdString();
    }
}

// The program's own start-up makes the numbers Turkish, whatever the machine's language was.
TEST(TurkishNumbersAtStartUp, TheProgramSetsTheTurkishLocaleForItself)
{
    QLocale::setDefault(QLocale::c());   // as Qt starts on a machine whose language is C
    setUpApplication();
    EXPECT_EQ(QLocale().language(), QLocale::Turkish);
    EXPECT_EQ(QLocale().toString(1250.75, 'f', 2), QStringLiteral("1.250,75"));
    QDoubleSpinBox spin;
    spin.setDecimals(2);
    spin.setRange(0, 1e6);
    EXPECT_DOUBLE_EQ(spin.valueFromText(QStringLiteral("15,50")), 15.5);
    EXPECT_EQ(spin.textFromValue(1250.75), QStringLiteral("1250,75"));
}
