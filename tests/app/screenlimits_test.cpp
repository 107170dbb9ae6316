// Every screen the program registers to be opened by name, opened as the program opens it, and
// the dialogs those screens open themselves: each
// editor a person types into says which column it writes (or that it writes none), and takes
// that column's limit from the schema: a text editor holds no more characters than its column,
// a whole-number editor refuses a number beyond its column's range by name. Every editable grid
// column likewise: its cell editor takes the column's length, and the grid refuses a text or a
// number its column cannot hold, naming the heading, and keeps the cell's value.
#include "accounts/accountscreens.h"
#include "accounts/tfrmbankaislemi.h"
#include "accounts/tfrmcekislemi.h"
#include "accounts/tfrmrapormakbuz.h"
#include "accounts/tfrmsenetislemi.h"
#include "accounts/tfrmtahakkukmakbuzu.h"
#include "accounts/tfrmtaksit.h"
#include "devices/tfrmcihazarama.h"
#include "personnel/tfrmdurum.h"
#include "data/config.h"
#include "data/programend.h"
#include "forms/columnlimits.h"
#include "forms/recordkit.h"
#include "forms/screenopeners.h"
#include "mainwindow/menucommands.h"
#include "messaging/messagingscreens.h"
#include "personnel/personnelscreens.h"
#include "testdatabase.h"
#include "timekeeping/timekeepingscreens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>

namespace {

using testing_support::messages;

// What the schema says of one column, read here on its own.
struct SchemaColumn {
    bool exists = false;
    bool text = false;
    int length = 0;
    bool whole = false;
    qint64 minimum = 0, maximum = 0;
};

SchemaColumn schemaColumn(const QString& table, const QString& column)
{
    SchemaColumn c;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF"
                                          " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                                          " WHERE RF.RDB$RELATION_NAME = ? AND TRIM(RF.RDB$FIELD_NAME) = ?"),
                           {table, column});
    if (!q.next()) return c;
    c.exists = true;
    const int type = q.value(0).toInt();
    c.text = type == 14 || type == 37;
    c.length = q.value(2).toInt();
    c.whole = (type == 7 || type == 8 || type == 16) && q.value(1).toInt() == 0;
    c.minimum = type == 7 ? -32768 : type == 8 ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint64>::min();
    c.maximum = type == 7 ? 32767 : type == 8 ? std::numeric_limits<qint32>::max() : std::numeric_limits<qint64>::max();
    return c;
}

QString describe(const QWidget* w)
{
    const QString caption = columnlimits::fieldCaption(w);
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QString::fromLatin1(w->metaObject()->className()), caption,
             w->objectName().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(w->objectName()));
}

// The editors a person types a value into: line edits, editable drop-downs, text boxes and spin
// boxes. Date and time fields take only their own form.
bool typedInto(const QWidget* w)
{
    if (qobject_cast<const recordkit::DateField*>(w) || qobject_cast<const recordkit::TimeField*>(w)) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QWidget* p = w->parentWidget();
        return !e->isReadOnly() && !qobject_cast<const QComboBox*>(p) && !qobject_cast<const QAbstractSpinBox*>(p);
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return !s->isReadOnly();
    return false;
}

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    return {};
}
void setTextOf(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(t);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(t);
}

// What is wrong with the limits of one editor, or empty.
QString checkEditor(QWidget* w)
{
    const auto binding = columnlimits::bindingOf(w);
    if (!binding) return QStringLiteral("%1 says no column it writes").arg(describe(w));
    if (binding->column.isEmpty()) return {};
    const SchemaColumn c = schemaColumn(binding->table, binding->column);
    const QString where = QStringLiteral("%1 bound to %2.%3").arg(describe(w), binding->table, binding->column);
    if (!c.exists) return where + QStringLiteral(": no such column");
    if (c.text) {
        if (qobject_cast<QTextEdit*>(w)) return where + QStringLiteral(": a rich text box cannot be limited");
        const QString before = textOf(w);
        const QString tooLong(c.length + 1, QLatin1Char('x'));
        setTextOf(w, tooLong);
        const QString held = textOf(w);
        {
            const QSignalBlocker quiet(w);
            setTextOf(w, before);
        }
        if (held.size() != c.length)
            return where + QStringLiteral(": holds %1 of %2 characters typed, the column %3").arg(held.size()).arg(tooLong.size()).arg(c.length);
        return {};
    }
    if (c.whole) {
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            if (s->minimum() < c.minimum || s->maximum() > c.maximum)
                return where + QStringLiteral(": range %1..%2 beyond the column's").arg(s->minimum()).arg(s->maximum());
            return {};
        }
        if (qobject_cast<QAbstractSpinBox*>(w)) return {};
        if (columnlimits::fieldCaption(w).isEmpty()) return where + QStringLiteral(": no caption to name in its messages");
        const QString before = textOf(w);
        QString refusal;
        {
            const QSignalBlocker quiet(w);
            setTextOf(w, QString::number(c.maximum) + QLatin1Char('0'));
            refusal = columnlimits::editorRefusal(w);
            setTextOf(w, before);
        }
        if (!refusal.contains(columnlimits::fieldCaption(w)))
            return where + QStringLiteral(": a number beyond the range is not refused by name (\"%1\")").arg(refusal);
    }
    return {};
}

// What is wrong with the editable columns of one grid, or empty entries.
QStringList checkGrid(QAbstractItemView* view)
{
    QStringList problems;
    QAbstractItemModel* m = view->model();
    const QString grid = QStringLiteral("grid %1").arg(QString::fromLatin1(m->metaObject()->className()));
    if (m->rowCount() == 0) return {grid + QStringLiteral(" has no row to try its cells on")};
    for (int col = 0; col < m->columnCount(); ++col) {
        const QModelIndex index = m->index(0, col);
        if (!(m->flags(index) & Qt::ItemIsEditable)) continue;
        const QString heading = m->headerData(col, Qt::Horizontal).toString().trimmed();
        const QString where = QStringLiteral("%1 column \"%2\"").arg(grid, heading);
        const auto binding = columnlimits::bindingOfColumn(m, col);
        if (!binding) {
            problems << where + QStringLiteral(" names no column");
            continue;
        }
        if (binding->column.isEmpty()) continue;
        const SchemaColumn c = schemaColumn(binding->table, binding->column);
        if (!c.exists) {
            problems << where + QStringLiteral(": no such column %1.%2").arg(binding->table, binding->column);
            continue;
        }
        if (!c.text && !c.whole) continue;
        QStyleOptionViewItem option;
        QWidget* editor = view->itemDelegateForIndex(index)->createEditor(view->viewport(), option, index);
        if (auto* e = qobject_cast<QLineEdit*>(editor); e && c.text && e->maxLength() != c.length)
            problems << where + QStringLiteral(": its editor takes %1 characters, the column %2").arg(e->maxLength()).arg(c.length);
        if (auto* box = qobject_cast<QComboBox*>(editor); box && box->isEditable() && c.text && box->lineEdit()->maxLength() != c.length)
            problems << where + QStringLiteral(": its drop-down takes %1 characters, the column %2").arg(box->lineEdit()->maxLength()).arg(c.length);
        if (auto* s = qobject_cast<QSpinBox*>(editor); s && c.whole && (s->minimum() < c.minimum || s->maximum() > c.maximum))
            problems << where + QStringLiteral(": its spin box goes beyond the column's range");
        delete editor;
        // Beyond what the column holds, as a pasted or typed value: refused by name, nothing kept.
        const QVariant before = m->data(index, Qt::EditRole);
        const QString beyond = c.text ? QString(c.length + 1, QLatin1Char('x')) : QString::number(c.maximum) + QLatin1Char('0');
        messages().texts.clear();
        m->setData(index, beyond, Qt::EditRole);
        if (!messages().contains(heading))
            problems << where + QStringLiteral(": \"%1…\" is not refused by name (%2)").arg(beyond.left(12), messages().texts.join(QStringLiteral(" | ")));
        if (m->data(index, Qt::EditRole) != before) problems << where + QStringLiteral(": the refused value was kept");
    }
    return problems;
}

class ScreenLimitsTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        setProgramEndHandler([](int) {});
        Config::instance().setOperatorCode(QStringLiteral("4321"));
        // Signed in, a company and one card chosen, with a row in every grid the screens open.
        dm->UserLogin = QStringLiteral("TEST");
        dm->UserDisplayName = QStringLiteral("Test Kullanıcı");
        dm->CompanyCode = QStringLiteral("1");
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, TEL3) VALUES (1, 'Firma', 'Ofline', 'Türkçe')"));
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, CEPTEL, ISLEM) VALUES (1, 101, 'Ayşe', 'Yılmaz', '05321112233', 'NORMAL')"));
        dm->exec(QStringLiteral("INSERT INTO MAASTABLOSU (MAASSIRA, SIRA, KARTID, AY, TOPLAMSAAT) VALUES (1, 1, 1, 'Ocak', 160)"));
        dm->exec(QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (1, 1, ?, 1)"), {QDate::currentDate()});
        dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (1, 'Gündüz')"));
        dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJBORDRO (SIRA, KARTID) VALUES (1, 1)"));
        dm->exec(QStringLiteral("INSERT INTO PERSONELMOLATANIM (SIRA, KARTID) VALUES (1, 1)"));
        dm->exec(QStringLiteral("INSERT INTO VARDIYATANIM (SIRA, TANIM) VALUES (1, 'Sabah')"));
        dm->exec(QStringLiteral("INSERT INTO VARDIYADETAYTANIM (SIRA, KARTID) VALUES (1, 1)"));
        dm->commit();
        dm->IBkoop.open();
        dm->CurrentCardId = QStringLiteral("1");
        personnel::registerScreens();
        timekeeping::registerScreens();
        messaging::registerScreens();
        accounts::registerScreens();
        registerMenuScreens();
    }
    void TearDown() override
    {
        setProgramEndHandler({});
        TempDatabase::TearDown();
    }
    // Opens every registered screen by its name and hands the screen to look, then closes it.
    void walk(const std::function<void(const QString& name, QDialog* screen)>& look)
    {
        const QStringList names = screens::registeredNames();
        ASSERT_GT(names.size(), 50);
        for (const QString& name : names) {
            bool seen = false;
            QTimer guard;
            guard.setInterval(0);
            QObject::connect(&guard, &QTimer::timeout, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d) return;
                if (!seen) {
                    seen = true;
                    look(name, d);
                }
                if (d->isVisible()) d->reject();
            });
            guard.start();
            messages().clear();
            messages().answer = false;   // nothing is saved on the way out
            messages().textAnswers = {QStringLiteral("4321")};
            screens::open(name, nullptr);
            guard.stop();
            EXPECT_TRUE(seen) << name.toStdString() << " did not open: " << messages().texts.join(QStringLiteral(" | ")).toStdString();
        }
        // The dialogs the screens open themselves, not by name.
        const std::pair<const char*, std::function<QDialog*()>> dialogs[] = {
            {"Tfrmtaksit", [] { return new Tfrmtaksit; }},
            {"Tfrmbankaislemi", [] { return new Tfrmbankaislemi; }},
            {"Tfrmcekislemi", [] { return new Tfrmcekislemi; }},
            {"Tfrmsenetislemi", [] { return new Tfrmsenetislemi; }},
            {"Tfrmrapormakbuz", [] { return new Tfrmrapormakbuz; }},
            {"Tfrmtahakkukmakbuzu", [] { return new Tfrmtahakkukmakbuzu; }},
            {"Tfrmcihazarama", [] { return new Tfrmcihazarama(1); }},
            {"Tfrmdurum", [] { return new Tfrmdurum; }},
        };
        for (const auto& [name, make] : dialogs) {
            messages().clear();
            messages().answer = false;
            std::unique_ptr<QDialog> d(make());
            look(QString::fromLatin1(name), d.get());
        }
    }
};

} // namespace

TEST_F(ScreenLimitsTest, EveryEditorOfEveryScreenTakesTheLimitOfTheColumnItWrites)
{
    walk([](const QString& name, QDialog* screen) {
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (!typedInto(w) || w->isHidden()) continue;   // a hidden field is filled by the screen itself
            if (const QString problem = checkEditor(w); !problem.isEmpty()) ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString();
        }
    });
}

TEST_F(ScreenLimitsTest, EveryEditableGridColumnRefusesWhatItsColumnCannotHold)
{
    walk([](const QString& name, QDialog* screen) {
        // The grids (tables); the lists of the screens (numbers and addresses to send to) hold no column.
        for (QTableView* view : screen->findChildren<QTableView*>()) {
            if (qobject_cast<QComboBox*>(view->parentWidget()) || !view->model()) continue;
            if (view->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
            bool editable = false;
            for (int c = 0; c < view->model()->columnCount() && view->model()->rowCount() > 0; ++c)
                editable = editable || (view->model()->flags(view->model()->index(0, c)) & Qt::ItemIsEditable);
            if (!editable && view->model()->rowCount() > 0) continue;
            for (const QString& problem : checkGrid(view)) ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString();
        }
    });
}
