// Typing into the drop-downs and lists of the screens reaches entries the Turkish way: "i" is
// the dotted letter of "İNSAN KAYNAKLARI", "ı" the dotless one of "IŞIKLANDIRMA".
#include "data/tdm.h"
#include "personnel/tfrmkart.h"
#include "personnel/tfrmperizin.h"
#include "personnel/tfrmraporfihrist.h"
#include "testdatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using testing_support::TempDatabase;

namespace {

const QString kArge = QStringLiteral("ARGE");
const QString kIsik = QStringLiteral("IŞIKLANDIRMA");
const QString kIdari = QStringLiteral("İDARİ İŞLER");
const QString kInsan = QStringLiteral("İNSAN KAYNAKLARI");
const QString kUretim = QStringLiteral("ÜRETİM");

// Types text into w key by key, as the keyboard does (a Turkish letter has no key code of its
// own in Qt: the text carries it).
void type(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        const int key = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

void press(QWidget* w, Qt::Key key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Letters typed after the keyboard's pause start a new search.
void waitForNewSearch() { QTest::qWait(QApplication::keyboardInputInterval() + 50); }

class TypeAheadTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        int sira = 0;
        for (const QString& name : {kUretim, kInsan, kArge, kIdari, kIsik})
            dm->exec("INSERT INTO DEPARTMANTANIM (SIRA, GRUPAD) VALUES (?, ?)", {++sira, name});
        for (const char* name : {"ALİ", "IŞIL", "İBRAHİM", "ÖZGE", "İLKER"}) {
            const qint64 card = dm->nextRowNumber("KART", "SIRA");
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, ?, 'KAYA', 'NORMAL')",
                     {card, card, QString::fromUtf8(name)});
        }
        dm->commit();
    }
    static void showActive(QWidget& screen)
    {
        screen.show();
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
};

} // namespace

TEST_F(TypeAheadTest, TheCardsDepartmentCompletesAndTakesTheEntryTheTurkishWay)
{
    Tfrmkart screen;
    showActive(screen);
    auto* box = qobject_cast<QComboBox*>(screen.control("DEPARTMAN"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEditable());
    struct Case {
        QString typed;
        QString taken;   // the text once the field is left, "" for what was typed
        Qt::Key leaveBy;
    } const cases[] = {
        {QStringLiteral("i"), kIdari, Qt::Key_Return},
        {QStringLiteral("in"), kInsan, Qt::Key_Tab},
        {QStringLiteral("ı"), kIsik, Qt::Key_Return},
        {QStringLiteral("ış"), kIsik, Qt::Key_Tab},
        {QStringLiteral("I"), kIsik, Qt::Key_Return},
        {QStringLiteral("İn"), kInsan, Qt::Key_Tab},
        {QStringLiteral("ü"), kUretim, Qt::Key_Return},
        // Typed whole in lower case: the entry as it is written.
        {QStringLiteral("insan kaynakları"), kInsan, Qt::Key_Return},
        {QStringLiteral("İdari işler"), kIdari, Qt::Key_Tab},
        {QStringLiteral("ıd"), QString(), Qt::Key_Tab},   // no entry begins so: nothing is made up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        box->setFocus();
        box->setEditText(QString());
        type(box, c.typed);
        const QString taken = c.taken.isEmpty() ? c.typed : c.taken;
        // While typing, the letters typed stand as typed and the rest of the entry follows.
        EXPECT_EQ(box->lineEdit()->text().toStdString(), (c.typed + taken.mid(c.typed.size())).toStdString());
        press(box, c.leaveBy);
        EXPECT_EQ(box->currentText().toStdString(), taken.toStdString());
    }
}

TEST_F(TypeAheadTest, TheLeaveTypeCompletesFromItsListAgainOnceATypeIsAdded)
{
    int sira = 0;
    for (const char* name : {"YILLIK İZİN", "IRAK GÖREVİ", "ÜCRETSİZ İZİN"})
        dm->exec("INSERT INTO TATIL (SIRA, TATILADI) VALUES (?, ?)", {++sira, QString::fromUtf8(name)});
    dm->commit();
    Tfrmperizin screen;
    screen.openTypeEditor = [](QWidget*) { dm->exec("INSERT INTO TATIL (SIRA, TATILADI) VALUES (4, ?)", {kIdari}); };
    showActive(screen);
    QComboBox* box = screen.typeBox();
    ASSERT_TRUE(box->isEditable());
    struct Case {
        bool addTypeFirst;   // "Ekle" beside the field: a type is added and the list filled again
        QString typed;
        QString taken;
    } const cases[] = {
        {false, QStringLiteral("ı"), QStringLiteral("IRAK GÖREVİ")},
        {false, QStringLiteral("i"), QStringLiteral("i")},   // no type begins with the dotted letter yet
        {true, QStringLiteral("i"), kIdari},
        {false, QStringLiteral("ü"), QStringLiteral("ÜCRETSİZ İZİN")},
        {false, QStringLiteral("ır"), QStringLiteral("IRAK GÖREVİ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (c.addTypeFirst) screen.addLeaveType();
        box->setFocus();
        box->setEditText(QString());
        type(box, c.typed);
        press(box, Qt::Key_Tab);
        EXPECT_EQ(box->currentText().toStdString(), c.taken.toStdString());
    }
}

TEST_F(TypeAheadTest, TheCardListMovesToTheNameTypedTheTurkishWay)
{
    Tfrmkart screen;
    showActive(screen);
    QTableView* list = nullptr;
    for (QTableView* v : screen.findChildren<QTableView*>())
        if (v->model() == screen.searchModel()) list = v;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(screen.searchModel()->rowCount(), 5);
    const int name = 2;   // "Adi"
    ASSERT_EQ(screen.searchModel()->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Adi"));
    struct Case {
        QString typed;
        QString reached;
    } const cases[] = {
        {QStringLiteral("i"), QStringLiteral("İBRAHİM")},
        {QStringLiteral("ı"), QStringLiteral("IŞIL")},
        {QStringLiteral("I"), QStringLiteral("IŞIL")},
        {QStringLiteral("il"), QStringLiteral("İLKER")},
        {QStringLiteral("İl"), QStringLiteral("İLKER")},
        {QStringLiteral("ii"), QStringLiteral("İLKER")},   // the same letter again: the next one beginning with it
        {QStringLiteral("ö"), QStringLiteral("ÖZGE")},
        {QStringLiteral("ğ"), QStringLiteral("ALİ")},      // no name begins so: the list stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        waitForNewSearch();
        list->setFocus();
        list->setCurrentIndex(screen.searchModel()->index(0, name));   // on "ALİ", as a click leaves it
        type(list, c.typed);
        EXPECT_EQ(list->currentIndex().data().toString().toStdString(), c.reached.toStdString());
    }
}

TEST_F(TypeAheadTest, ThePersonnelListsDepartmentClosedAndOpenReachesTheEntryTheTurkishWay)
{
    Tfrmraporfihrist screen;
    showActive(screen);
    QComboBox* box = screen.listBox(1);   // "Departman"
    ASSERT_FALSE(box->isEditable());
    ASSERT_EQ(box->count(), 6);   // the empty choice and the five departments
    struct Case {
        QString typed;
        QString reached;
    } const cases[] = {
        {QStringLiteral("i"), kIdari},
        {QStringLiteral("in"), kInsan},
        {QStringLiteral("ı"), kIsik},
        {QStringLiteral("I"), kIsik},
        {QStringLiteral("ü"), kUretim},
        {QStringLiteral("ğ"), QString()},   // no entry begins so: the empty choice stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Closed: typing chooses the entry.
        waitForNewSearch();
        box->setFocus();
        box->setCurrentIndex(0);
        int activated = -1;
        const auto chosen = QObject::connect(box, &QComboBox::activated, [&](int i) { activated = i; });
        type(box, c.typed);
        QObject::disconnect(chosen);
        EXPECT_EQ(box->currentText().toStdString(), c.reached.toStdString());
        EXPECT_EQ(activated, c.reached.isEmpty() ? -1 : box->currentIndex());

        // Open: typing moves the list, Enter chooses.
        waitForNewSearch();
        box->setCurrentIndex(0);
        box->showPopup();
        QAbstractItemView* popup = box->view();
        ASSERT_TRUE(popup->isVisible());
        type(popup, c.typed);
        EXPECT_EQ(popup->currentIndex().data().toString().toStdString(), c.reached.toStdString());
        press(popup, Qt::Key_Return);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(box->currentText().toStdString(), c.reached.toStdString());
    }
}
