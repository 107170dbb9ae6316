/*
 * Gives filter screens their shared input checks, code lists and placement. enrolNumber tells an
 * empty edit from a wrong one through ok, and enrolEditsValid runs it over both edits so that one
 * warning covers them.
 */
#include "filterfields.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSqlQuery>
#include <QWidget>

namespace filterfields {

std::optional<qint64> enrolNumber(const QLineEdit* edit, bool* ok)
{
    *ok = true;
    const QString t = edit->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    // "12a" and a number too large for 64 bits both clear ok; the caller must pass a real bool,
    // since it is written untested.
    const qint64 n = t.toLongLong(ok);
    if (!*ok) return std::nullopt;
    return n;
}

bool enrolEditsValid(QWidget* parent, const QLineEdit* from, const QLineEdit* to)
{
    bool ok1 = true, ok2 = true;
    enrolNumber(from, &ok1);
    enrolNumber(to, &ok2);
    if (ok1 && ok2) return true;
    msg::warning(parent, QStringLiteral("Kart/Parmak No bir sayı olmalıdır."));
    return false;
}

void fillCodeList(QComboBox* box, const QString& table, bool byName)
{
    box->clear();
    // Added before the table test, so a missing table still leaves the blank choice.
    box->addItem(QString());
    if (!recordkit::tableExists(table)) return;
    // The table name is one of the program's own five code lists, never typed by a person.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT GRUPAD FROM %1 ORDER BY %2").arg(table, byName ? QStringLiteral("GRUPAD") : QStringLiteral("SIRA")));
    while (q.next())
        if (!q.value(0).toString().isEmpty()) box->addItem(q.value(0).toString());
}

void moveToBottomRight(QWidget* screen)
{
    const QScreen* display = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->availableGeometry();
    const QSize size = screen->frameGeometry().size();
    // The area's origin counts on a second display: 1920 + 1280 - 400 puts a 400 wide window at x
    // 2800.
    screen->move(area.x() + area.width() - size.width(), area.y() + area.height() - size.height());
}

} // namespace filterfields
