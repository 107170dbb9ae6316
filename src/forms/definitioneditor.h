#pragma once
// What the small definition screens share (break, shift group, shift, payroll item, pattern,
// leave type and leave screens): the window frame with its tool bar, the read-only list of
// the table's rows that follows the current record, the tool-bar commands, and the "Yeni",
// "Kaydet" and "Sil" commands over a RecordController. Each command runs as one command of
// the data module (a failure undoes its own changes and is shown).
#include <QAbstractItemView>
#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace recordkit {
class FieldBinder;
class ListModel;
class RecordController;
}

namespace definitioneditor {

// The window of a definition screen: object name, title and size, a vertical box with the
// tool bar on top.
struct Frame {
    QVBoxLayout* box;
    QToolBar* bar;
};
Frame makeFrame(QDialog* screen, const QString& objectName, const QString& title, const QSize& size);

// The row-number field (read-only through its binding) and the name field of a definition.
QLineEdit* numberField(QWidget* parent, int width);
QLineEdit* nameField(QWidget* parent);

// A read-only list over model: whole rows are selected, every column is at least as wide as its
// heading and its values, the last column stretches.
QTableView* listView(QAbstractItemModel* model, QWidget* parent,
                     QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection);
// A click on a row of the list makes the record with that row's SIRA current.
void locateOnClick(QWidget* screen, QTableView* view, const recordkit::ListModel* model, recordkit::RecordController* records);
// Selects the rows of the list whose SIRA is key.
void selectKey(QTableView* view, const recordkit::ListModel* model, const QVariant& key);
// Keeps the row of the current record selected in the list.
void followCurrent(QObject* context, QTableView* view, const recordkit::ListModel* model, recordkit::RecordController* records);

// The short captions of the record navigator ("Ilk", "Önce", "Sonra", "Son") and the long
// ones of the shift screens ("Ilk Kayit", "Önceki kayit", "Sonraki Kayit", "Son Kayit").
QStringList shortNavigator();
QStringList shiftNavigator();

// A tool-bar command: its caption and what it runs.
struct Command {
    QString caption;
    std::function<void()> run;
};
void addCommands(QToolBar* bar, QObject* context, const std::vector<Command>& commands);
// After a separator, the four commands of an editor: new, save and delete, and the last
// caption closes the screen.
void addEditCommands(QToolBar* bar, QDialog* screen, const QStringList& captions, const std::function<void()>& onNew,
                     const std::function<void()>& onSave, const std::function<void()>& onDelete);

// Opens the records of a screen: Enter moves on to the next control, translate (the screen's
// language) runs, then, as one command, the records are selected and loaded runs.
void openRecords(QWidget* screen, recordkit::RecordController* records, const std::function<void(QWidget*)>& translate,
                 const std::function<void()>& loaded);

// Binds each column to its control (without options).
void bindColumns(recordkit::FieldBinder& fields, const std::vector<std::pair<QString, QWidget*>>& columns);

// Binds the row number (SIRA, read-only), the name (TANIM) and the note (ACIKLAMA) of a
// shift or shift group; a note longer than 120 characters is refused.
void bindNameAndNote(recordkit::RecordController* records, QLineEdit* number, QLineEdit* name, QPlainTextEdit* note);

// Whether a command commits the shared transaction or leaves its change for the next commit.
enum class Commit { Later, Now };

// "Yeni": leaves the current row (a modified one is posted first), starts a new row with
// defaults, runs started with its key and puts the focus on focus.
void newRecord(QWidget* screen, recordkit::RecordController* records, QWidget* focus, const QVariantMap& defaults = {},
               const std::function<void(qint64 key)>& started = {});

// "Kaydet": runs before, then posts the current row when there is one; once posted runs
// saved, shows message and, with Commit::Now, commits.
void saveRecord(QWidget* screen, recordkit::RecordController* records, const QString& message, Commit commit,
                const std::function<void()>& saved = {}, const std::function<void()>& before = {});

// "Sil": the two-line delete question, then the delete; once deleted runs deleted. With
// Commit::Now the transaction is committed before the question and after the delete.
void deleteRecord(QWidget* screen, recordkit::RecordController* records, Commit commit,
                  const std::function<void()>& deleted = {});

// A definition screen over one table keyed on SIRA: its records, the row-number and name
// fields, and the read-only list of the table's rows (selected by the list query).
class ListScreen : public QDialog {
    Q_OBJECT
public:
    recordkit::RecordController& records() { return *records_; }
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* numberEdit() const { return number_; }
    QTableView* list() const { return listView_; }

protected:
    explicit ListScreen(QWidget* parent) : QDialog(parent) {}
    // Selects the rows of the list again with listQuery_.
    void refreshList();
    QString listQuery_;
    recordkit::RecordController* records_ = nullptr;
    recordkit::ListModel* listModel_ = nullptr;
    QTableView* listView_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* number_ = nullptr;
};

} // namespace definitioneditor
