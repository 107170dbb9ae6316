/*
 * Shows message boxes and prompts with Turkish buttons, or hands them to an installed handler
 * instead. The message functions test handler() first and build a modal box through box() only
 * when it is empty; askText does the same with textHandler(). The operator-code functions go
 * through askText and warning, so the handlers reach them as well.
 */
#include "messages.h"

#include "config.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace msg {
namespace {
Handler& handler()
{
    // A function-local static is built on first use, so a handler can be set even while other
    // globals are still being initialised. Returning a reference lets setHandler replace the very
    // object the message functions test.
    static Handler h;
    return h;
}
TextHandler& textHandler()
{
    static TextHandler h;
    return h;
}
const QString kTitle = QStringLiteral("Velmora Personel Devam Kontrol Programı (KIRU)");

// A message box whose buttons speak Turkish; returns the button pressed.
QMessageBox::StandardButton box(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons, const QString& title = kTitle)
{
    QMessageBox m(icon, title, text, buttons, parent);
    // button() gives null for a button that is not in the box, so each label is set only where its
    // button exists.
    if (auto* b = m.button(QMessageBox::Yes)) b->setText(QStringLiteral("Evet"));
    if (auto* b = m.button(QMessageBox::No)) b->setText(QStringLiteral("Hayır"));
    if (auto* b = m.button(QMessageBox::Ok)) b->setText(QStringLiteral("Tamam"));
    // Escape in a Yes/No box counts as No in QMessageBox, so the callers' comparison with Yes then
    // gives false.
    return static_cast<QMessageBox::StandardButton>(m.exec());
}
} // namespace

void setHandler(Handler h) { handler() = std::move(h); }
void setTextHandler(TextHandler h) { textHandler() = std::move(h); }

void info(QWidget* parent, const QString& text)
{
    if (handler()) { handler()(Kind::Info, text); return; }
    box(parent, QMessageBox::Information, text, QMessageBox::Yes);
}

void warning(QWidget* parent, const QString& text)
{
    if (handler()) { handler()(Kind::Warning, text); return; }
    box(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void error(QWidget* parent, const QString& text)
{
    if (handler()) { handler()(Kind::Error, text); return; }
    box(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool question(QWidget* parent, const QString& text)
{
    if (handler()) return handler()(Kind::Question, text);
    return box(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool confirmDelete(QWidget* parent)
{
    const QString text = QStringLiteral("Bu Kayıt Silinecektir.\nDevam Etmek İsiyor musunuz ?");
    // The text is fixed here, and the kind of its own lets a handler tell a deletion from other
    // warning questions.
    if (handler()) return handler()(Kind::DeleteQuestion, text);
    return box(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool warningQuestion(QWidget* parent, const QString& text)
{
    if (handler()) return handler()(Kind::WarningQuestion, text);
    return box(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void congratulate(QWidget* parent, const QString& text)
{
    if (handler()) { handler()(Kind::Congratulation, text); return; }
    box(parent, QMessageBox::Information, text, QMessageBox::Ok, QStringLiteral("Tebrikler"));
}

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label, bool masked)
{
    // The handler receives the label but not the title, so prompts can be told apart only by their
    // label.
    if (textHandler()) return textHandler()(label, masked);
    QInputDialog d(parent);
    d.setWindowTitle(title);
    d.setLabelText(label);
    d.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    d.setOkButtonText(QStringLiteral("Tamam"));
    d.setCancelButtonText(QStringLiteral("Vazgeç"));
    // Cancelling gives nullopt, while OK on an empty field gives an empty string; callers have to
    // keep the two apart.
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

QTranslator* installQtTurkish()
{
    // The application is the parent and deletes the translator at its end, so the QCoreApplication
    // must exist before this call. On a failed load the object is deleted at once and nothing is
    // installed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

bool askOperatorCode(QWidget* parent)
{
    const auto code = askText(parent, kTitle, QStringLiteral("Operatör Erişim Kodu"), true);
    if (!code) return false;
    return Config::instance().checkOperatorCode(*code);
}

bool operatorCodeIsSet(QWidget* parent, const QString& notDone)
{
    if (Config::instance().hasOperatorCode()) return true;
    // The two-argument arg() fills both places in one pass, so a "%2" inside notDone would stay as
    // it is. notDone ends the first sentence and is passed without a full stop.
    warning(parent, QStringLiteral("Operatör erişim kodu ayarlanmadığı için %1.\n"
                                   "Operatör erişim kodu programın ilk kurulum penceresinde (\"İlk Kurulum\") belirlenir "
                                   "ve yapılandırma dosyasında saklanır: %2")
                        .arg(notDone, Config::filePath()));
    return false;
}

} // namespace msg
