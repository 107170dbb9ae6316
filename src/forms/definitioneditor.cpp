/*
 * Builds the common parts of small record dialogs and runs their commands over a RecordController.
 * A screen is put together from makeFrame, the field helpers and listView, then wired with
 * locateOnClick and followCurrent, so that list and record follow each other through the SIRA
 * value. openRecords fills it after the controls are bound. New, save and delete run inside
 * runCommand and stop early on a false result from the controller, so the steps after the record
 * step run only when that step succeeded.
 */
#include "definitioneditor.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace definitioneditor {

namespace {
const QString kKey = QStringLiteral("SIRA");
}

Frame makeFrame(QDialog* screen, const QString& objectName, const QString& title, const QSize& size)
{
    screen->setObjectName(objectName);
    screen->setWindowTitle(title);
    screen->resize(size);
    auto* box = new QVBoxLayout(screen);
    auto* bar = new QToolBar(screen);
    captions::tag(bar, "large");
    box->addWidget(bar);
    return {box, bar};
}

QLineEdit* numberField(QWidget* parent, int width)
{
    auto* e = new QLineEdit(parent);
    e->setMaximumWidth(width);
    return e;
}

QLineEdit* nameField(QWidget* parent)
{
    return new QLineEdit(parent);   // its binding gives it the column's length
}

QTableView* listView(QAbstractItemModel* model, QWidget* parent, QAbstractItemView::SelectionMode mode)
{
    auto* v = new QTableView(parent);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(mode);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->horizontalHeader()->setStretchLastSection(true);
    recordkit::fitColumns(v);
    return v;
}

void locateOnClick(QWidget* screen, QTableView* view, const recordkit::ListModel* model, recordkit::RecordController* records)
{
    // The SIRA is read from the model at click time, so the connection stays right after the list
    // is selected again. locate() posts a modified record before it moves, so a click can also
    // save.
    QObject::connect(view, &QTableView::clicked, screen, [screen, model, records](const QModelIndex& i) {
        runCommand(screen, [&] { records->locate(model->record(i.row()).value(kKey)); });
    });
}

void selectKey(QTableView* view, const recordkit::ListModel* model, const QVariant& key)
{
    const QString k = key.toString();
    // Keys are compared as text, so a qint64 matches a database value of another integer type.
    // Without a match the selection stays as it was.
    for (int r = 0; r < model->rowCountAll(); ++r)
        if (model->record(r).value(kKey).toString() == k) view->selectRow(r);
}

void followCurrent(QObject* context, QTableView* view, const recordkit::ListModel* model, recordkit::RecordController* records)
{
    // RecordController::post() does not emit currentChanged, so a save alone selects no row here.
    QObject::connect(records, &recordkit::RecordController::currentChanged, context,
                     [view, model, records] { selectKey(view, model, records->currentKey()); });
}

QStringList shortNavigator()
{
    return {QStringLiteral("Ilk"), QStringLiteral("Önce"), QStringLiteral("Sonra"), QStringLiteral("Son")};
}

QStringList shiftNavigator()
{
    return {QStringLiteral("Ilk Kayit"), QStringLiteral("Önceki kayit"), QStringLiteral("Sonraki Kayit"),
            QStringLiteral("Son Kayit")};
}

void addCommands(QToolBar* bar, QObject* context, const std::vector<Command>& commands)
{
    for (const Command& c : commands) {
        // The lambda owns a copy, because the commands vector may be a temporary, as it is in
        // addEditCommands.
        auto run = c.run;
        QObject::connect(bar->addAction(c.caption), &QAction::triggered, context, [run] { run(); });
    }
}

void addEditCommands(QToolBar* bar, QDialog* screen, const QStringList& captions, const std::function<void()>& onNew,
                     const std::function<void()>& onSave, const std::function<void()>& onDelete)
{
    bar->addSeparator();
    // QStringList::value gives an empty text for a missing index, so a short caption list yields
    // blank buttons rather than an out-of-range read.
    addCommands(bar, screen,
                {{captions.value(0), onNew}, {captions.value(1), onSave}, {captions.value(2), onDelete},
                 {captions.value(3), [screen] { screen->close(); }}});
}

void openRecords(QWidget* screen, recordkit::RecordController* records, const std::function<void(QWidget*)>& translate,
                 const std::function<void()>& loaded)
{
    Tdm::enableEnterToNext(screen);
    if (translate) translate(screen);
    runCommand(screen, [&] {
        // This emits currentChanged before loaded runs; a list that is filled only in loaded has
        // no rows yet when followCurrent reacts.
        records->reload();
        if (loaded) loaded();
    });
}

void bindColumns(recordkit::FieldBinder& fields, const std::vector<std::pair<QString, QWidget*>>& columns)
{
    for (const auto& [column, control] : columns) fields.bind(column, control);
}

void bindNameAndNote(recordkit::RecordController* records, QLineEdit* number, QLineEdit* name, QPlainTextEdit* note)
{
    records->fields().bind(kKey, number, recordkit::FieldBinder::ReadOnly);
    records->fields().bind(QStringLiteral("TANIM"), name);
    records->fields().bind(QStringLiteral("ACIKLAMA"), note);
    // The controller holds one check, so this replaces an earlier one. post() calls it before it
    // reads the values: 120 characters pass, 121 are refused.
    records->check = [note](const recordkit::FieldBinder&) {
        return note->toPlainText().size() > 120 ? QStringLiteral("Açiklama en çok 120 karakter olabilir") : QString();
    };
}

void newRecord(QWidget* screen, recordkit::RecordController* records, QWidget* focus, const QVariantMap& defaults,
               const std::function<void(qint64)>& started)
{
    runCommand(screen, [&] {
        // False means the row being left was refused; its typed values stay on screen and no new
        // row starts.
        if (!records->leaveRow()) return;
        const qint64 key = records->startNew(defaults);
        // Runs after startNew has loaded the defaults, so a bound field that started changes
        // counts as an edit, and leaving the row then posts it instead of dropping it.
        if (started) started(key);
        focus->setFocus();
    });
}

void saveRecord(QWidget* screen, recordkit::RecordController* records, const QString& message, Commit commit,
                const std::function<void()>& saved, const std::function<void()>& before)
{
    runCommand(screen, [&] {
        // Comes first because it may still fill bound fields that post() reads. It runs even when
        // there is no current row.
        if (before) before();
        if (!records->hasRow() || !records->post()) return;
        if (saved) saved();
        msg::info(screen, message);
        if (commit == Commit::Now) dm->commit();
    });
}

void deleteRecord(QWidget* screen, recordkit::RecordController* records, Commit commit, const std::function<void()>& deleted)
{
    runCommand(screen, [&] {
        // Makes earlier changes permanent, so they no longer depend on how the question or the
        // delete ends.
        if (commit == Commit::Now) dm->commit();
        // Also true when an unposted new row was merely dropped, so deleted runs then too.
        if (!records->deleteCurrent()) return;
        if (commit == Commit::Now) dm->commit();
        if (deleted) deleted();
    });
}

void ListScreen::refreshList()
{
    // The derived screen must have created listModel_ and set listQuery_ first. The rows are
    // replaced, so the selection has to be made again.
    listModel_->select(listQuery_);
}

} // namespace definitioneditor
