/*
 * Opens real message boxes and checks what a user would see. look() queues a callback, calls the
 * function that opens a box, and returns what the callback recorded before it pressed a button.
 */
#include "data/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the box on screen showed: its title, icon and buttons; the first button is pressed.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

Shown look(const std::function<void()>& open, QMessageBox::StandardButton press)
{
    Shown s;
    // A modal box blocks open() in its own event loop; the zero timer, queued beforehand, fires
    // inside that loop and can read and close the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
        // Button order follows the platform style, so the texts are sorted before comparison.
        s.buttons.sort();
        box->button(press)->click();
    });
    open();
    return s;
}

} // namespace

TEST(MessageBoxes, ConfirmationsAreTitledTebriklerWithOneButtonAndRebuildQuestionsAreWarnings)
{
    msg::setHandler({});
    const Shown congratulation = look([] { msg::congratulate(nullptr, QStringLiteral("Onaylandı.Tebrikler ..!")); }, QMessageBox::Ok);
    EXPECT_EQ(congratulation.title, QStringLiteral("Tebrikler"));
    EXPECT_EQ(congratulation.text, QStringLiteral("Onaylandı.Tebrikler ..!"));
    EXPECT_EQ(congratulation.buttons, QStringList{QStringLiteral("Tamam")});
    EXPECT_EQ(congratulation.icon, QMessageBox::Information);

    // Starts as true so that the false expected below can only come from pressing No.
    bool answer = true;
    const Shown warning = look([&] { answer = msg::warningQuestion(nullptr, QStringLiteral("Silinecektir.")); }, QMessageBox::No);
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    EXPECT_EQ(warning.buttons, QStringList({QStringLiteral("Evet"), QStringLiteral("Hayır")}));
    EXPECT_FALSE(answer);
}
