/*
 * Checks the Turkish to English caption lists, the lookup in them, and the pass that switches a
 * whole window. Each caption is looked up under a kind, and a text without a match comes back
 * unchanged. The early tests work on plain strings; the last builds a window with widgets of many
 * sorts and calls translateScreen on it. There the kind follows from where a widget stands or from
 * its tag, so one Turkish word can get different English texts.
 */
#include "data/captions.h"
#include "data/textutil.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using captions::Kind;
using captions::translateCaption;

// The counts are fixed, so adding or removing a pair means changing both its list's count and the
// total: 11 + 4 + 32 + 37 + 16 + 32 + 91 + 118 = 341.
TEST(Captions, EveryListHasItsPairsAndNoKeyTwice)
{
    const struct {
        Kind kind;
        size_t count;
    } lists[] = {{Kind::Title, 11},   {Kind::GroupBox, 4},     {Kind::Label, 32},     {Kind::Page, 37},
                 {Kind::SubMenu, 16}, {Kind::LargeButton, 32}, {Kind::BarButton, 91}, {Kind::EditorLabel, 118}};
    size_t all = 0;
    for (const auto& l : lists) {
        const auto& pairs = captions::pairs(l.kind);
        EXPECT_EQ(pairs.size(), l.count) << int(l.kind);
        // The set is new for each list, since one text may stand in several lists. Keys are folded
        // first, as the lookup does: two spellings that differ only in Turkish letters are one
        // key, and the second pair would never be reached.
        QSet<QString> keys;
        for (const auto& p : pairs) {
            EXPECT_FALSE(keys.contains(FoldTurkishLetters(p.turkish))) << p.turkish.toStdString();
            keys.insert(FoldTurkishLetters(p.turkish));
        }
        all += pairs.size();
    }
    EXPECT_EQ(all, 341u);
}

// "Personel Raporlari" is "Staff Reports" as a label but "Personnel Reports" as a submenu, so the
// kind must be right. The unmatched cases expect their input back exactly, with its blanks.
TEST(Captions, LookupTakesTheKindTheFirstMatchAndFoldsBothSides)
{
    const struct {
        Kind kind;
        const char* text;
        const char* english;
    } cases[] = {
        {Kind::Label, "Personel Raporlari", "Staff Reports"},
        {Kind::SubMenu, "Personel Raporlari", "Personnel Reports"},
        {Kind::Page, "Sorgu Ekrani", "Query Screen"},
        {Kind::SubMenu, "Hesap Parametreleri", "Account Parameters"},
        {Kind::LargeButton, "Önce", "Previous"},
        {Kind::BarButton, "Önce", "Before"},
        {Kind::LargeButton, "Çikis", "Exit"},        // no large-button pair: the bar-button list
        {Kind::Title, "Personel Kayit Ekrani", "Personnel Records Display"},
        {Kind::Title, "Personel Hareket Giris Islemi", "Personnel Input - Output Operations"},
        // A caption with its Turkish letters matches too.
        {Kind::Title, "Personel Kayıt Ekranı", "Personnel Records Display"},
        {Kind::SubMenu, "Personel İşlemleri", "Personnel Transactions"},
        // Letter case and blanks must match.
        {Kind::Title, "personel kayit ekrani", "personel kayit ekrani"},
        {Kind::Title, "Personel Kayit Ekrani ", "Personel Kayit Ekrani "},
        {Kind::Title, "Personel  Kayit Ekrani", "Personel  Kayit Ekrani"},
        // A key of another kind only.
        {Kind::GroupBox, "Sorgu Ekrani", "Sorgu Ekrani"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translateCaption(c.kind, QString::fromUtf8(c.text)), QString::fromUtf8(c.english)) << c.text;
}

// Every English text is fed back under its own kind and must come out the same, which lets a
// screen be translated twice without harm. The loop casts 1 to 8, so a kind numbered higher would
// go unchecked.
TEST(Captions, NoEnglishCaptionIsTranslatedAgain)
{
    for (int k = 1; k <= 8; ++k)
        for (const auto& p : captions::pairs(Kind(k)))
            EXPECT_EQ(translateCaption(Kind(k), p.english), p.english) << p.english.toStdString();
}

TEST(Captions, OnlyTheTwoEnglishValuesSwitch)
{
    const struct {
        const char* value;
        bool english;
    } cases[] = {{"İngilizce", true}, {"Ingilizce", true},    {"Türkçe", false},
                 {"", false},         {"ingilizce", false},   {"Ingilizce ", false}};
    for (const auto& c : cases) EXPECT_EQ(captions::isEnglish(QString::fromUtf8(c.value)), c.english) << c.value;
}

TEST(Captions, AScreenSwitchesItsCaptionKindsAndKeepsButtonsCombosAndContextMenusTurkish)
{
    QMainWindow screen;
    screen.setWindowTitle(QStringLiteral("Personel Kayit Ekrani"));
    QMenu* staff = screen.menuBar()->addMenu(QStringLiteral("Personel İşlemleri"));
    QAction* cardCommand = staff->addAction(QStringLiteral("Önce"));
    QToolBar* tools = screen.addToolBar(QStringLiteral("x"));
    QAction* large = tools->addAction(QStringLiteral("Önce"));
    // Only this tag separates the action from the next one with the same text: tagged it becomes
    // "Previous", untagged "Before".
    large->setProperty(captions::kTagProperty, QStringLiteral("large"));
    QAction* plain = tools->addAction(QStringLiteral("Önce"));
    // A drop-down of the bar is a submenu of it, its entries bar buttons.
    QMenu dropMenu;
    QAction* dropEntry = dropMenu.addAction(QStringLiteral("Personel Kimlik Karti Bas"));
    auto* drop = new QToolButton(tools);
    drop->setText(QStringLiteral("Kimlik Karti Dizayn"));
    // setMenu does not take ownership, so the menu stays a local object of the test.
    drop->setMenu(&dropMenu);
    tools->addWidget(drop);
    auto* central = new QWidget(&screen);
    auto* layout = new QVBoxLayout(central);
    auto* plainLabel = new QLabel(QStringLiteral("Personel Raporlari"), central);
    // The tag sends this label to the Label list; the untagged label below is looked up as an
    // editor label and becomes "Employee No."
    captions::tag(plainLabel, "label");
    auto* editorLabel = new QLabel(QStringLiteral("Personel No"), central);
    auto* box = new QGroupBox(QStringLiteral("Firma Seçimi"), central);
    auto* tabs = new QTabWidget(central);
    tabs->addTab(new QWidget(tabs), QStringLiteral("Sorgu Ekrani"));
    auto* push = new QPushButton(QStringLiteral("Önce"), central);
    // A drop-down that stands on no bar keeps its Turkish caption and entries.
    QMenu pictureMenu;
    QAction* pictureEntry = pictureMenu.addAction(QStringLiteral("Personel Kimlik Karti Bas"));
    auto* pictureButton = new QToolButton(central);
    pictureButton->setText(QStringLiteral("Kimlik Karti Dizayn"));
    pictureButton->setMenu(&pictureMenu);
    // Its parent is central, but it is declared after screen and so destroyed first; it leaves its
    // parent before the window deletes its children.
    QMenu context(central);
    QAction* popup = context.addAction(QStringLiteral("Önce"));
    for (QWidget* w : {static_cast<QWidget*>(plainLabel), static_cast<QWidget*>(editorLabel), static_cast<QWidget*>(box),
                       static_cast<QWidget*>(tabs), static_cast<QWidget*>(push), static_cast<QWidget*>(pictureButton)})
        layout->addWidget(w);
    screen.setCentralWidget(central);

    // Called once everything is attached, because the pass has to find each widget through the
    // window.
    captions::translateScreen(&screen);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Personnel Records Display"));
    EXPECT_EQ(staff->title(), QStringLiteral("Personnel Transactions"));
    EXPECT_EQ(cardCommand->text(), QStringLiteral("Before"));
    EXPECT_EQ(large->text(), QStringLiteral("Previous"));
    EXPECT_EQ(plain->text(), QStringLiteral("Before"));
    EXPECT_EQ(plainLabel->text(), QStringLiteral("Staff Reports"));
    EXPECT_EQ(editorLabel->text(), QStringLiteral("Employee No."));
    EXPECT_EQ(box->title(), QStringLiteral("Company Selection"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Query Screen"));
    // "Önce" has pairs in two lists, so the button and the context menu stay Turkish because they
    // are passed over, not because a pair is lacking.
    EXPECT_EQ(push->text(), QStringLiteral("Önce"));
    EXPECT_EQ(popup->text(), QStringLiteral("Önce"));
    EXPECT_EQ(drop->text(), QStringLiteral("ID Card Design"));
    EXPECT_EQ(dropEntry->text(), QStringLiteral("Personnel Identification Card Bass"));
    // Caption and entry are the same texts as on the bar's drop-down, which were translated; only
    // the place differs.
    EXPECT_EQ(pictureButton->text(), QStringLiteral("Kimlik Karti Dizayn"));
    EXPECT_EQ(pictureEntry->text(), QStringLiteral("Personel Kimlik Karti Bas"));

    // A second call changes nothing.
    const QString title = screen.windowTitle(), label = plainLabel->text(), page = tabs->tabText(0);
    captions::translateScreen(&screen);
    EXPECT_EQ(screen.windowTitle(), title);
    EXPECT_EQ(plainLabel->text(), label);
    EXPECT_EQ(tabs->tabText(0), page);
}

} // namespace
