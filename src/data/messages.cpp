#include "messages.h"

#include "config.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace msg {
namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
TextHandler& textHandler()
{
    static TextHandler h;
    return h;
}
const QString kTitle = QStringLiteral("Velmora Personel Devam Kontrol Programı (KIRU)");
} // namespace

void setHandler(Handler h) { handler() = std::move(h); }
void setTextHandler(TextHandler h) { textHandler() = std::move(h); }

void info(QWidget* parent, const QString& text)
{
    if (handler()) { handler()(Kind::Info, text); return; }
    QMessageBox::information(parent, kTitle, text, QMessageBox::Yes);
}

void warning(QWidget* parent, const QString& text)
{
    if (handler()) { handler()(Kind::Warning, text); return; }
    QMessageBox::warning(parent, kTitle, text);
}

void error(QWidget* parent, const QString& text)
{
    if (handler()) { handler()(Kind::Error, text); return; }
    QMessageBox::critical(parent, kTitle, text);
}

bool question(QWidget* parent, const QString& text)
{
    if (handler()) return handler()(Kind::Question, text);
    return QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool confirmDelete(QWidget* parent)
{
    const QString text = QStringLiteral("Bu Kayıt Silinecektir.\nDevam Etmek İsiyor musunuz ?");
    if (handler()) return handler()(Kind::DeleteQuestion, text);
    return QMessageBox::warning(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label, bool masked)
{
    if (textHandler()) return textHandler()(label, masked);
    bool ok = false;
    const QString value = QInputDialog::getText(parent, title, label, masked ? QLineEdit::Password : QLineEdit::Normal,
                                                QString(), &ok);
    if (!ok) return std::nullopt;
    return value;
}

bool askOperatorCode(QWidget* parent)
{
    const auto code = askText(parent, kTitle, QStringLiteral("Operatör Erişim Kodu"), true);
    if (!code) return false;
    return Config::instance().checkOperatorCode(*code);
}

} // namespace msg
