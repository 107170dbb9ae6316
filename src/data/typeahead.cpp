#include "data/typeahead.h"

#include "data/textutil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTreeView>

#include <algorithm>

namespace {

// The role under which the completion model hands out each entry's text in Turkish upper case.
constexpr int kFoldedRole = Qt::UserRole + 0x7401;

// A drop-down's entries as they are, each text also folded under kFoldedRole.
class FoldedModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == kFoldedRole) return turkishUpper(QIdentityProxyModel::data(index, Qt::EditRole).toString());
        return QIdentityProxyModel::data(index, role);
    }
};

// Completes the typed text, folded, against the folded entries, and hands out the entry as it
// is written. Both sides are in Turkish upper case, so Qt's own case-insensitive comparison of
// them can no longer take one letter for another; the completer stays case-insensitive so that
// the drop-down's own look-ups ignore case as before.
class TurkishCompleter : public QCompleter {
public:
    TurkishCompleter(const QCompleter& like, QObject* parent) : QCompleter(parent)
    {
        setCompletionMode(like.completionMode());
        setFilterMode(like.filterMode());
        setCaseSensitivity(Qt::CaseInsensitive);
        setCompletionColumn(like.completionColumn());
        setMaxVisibleItems(like.maxVisibleItems());
        setWrapAround(like.wrapAround());
        setCompletionRole(kFoldedRole);
    }
    // Completes over source, whatever model the drop-down gave the completer since (a drop-down
    // whose list is replaced hands its completer the new list as it is).
    void follow(QAbstractItemModel* source)
    {
        if (!folded_) folded_ = new FoldedModel(this);
        if (folded_->sourceModel() != source) folded_->setSourceModel(source);
        if (model() != folded_) setModel(folded_);
    }
    QStringList splitPath(const QString& path) const override { return {turkishUpper(path)}; }
    QString pathFromIndex(const QModelIndex& index) const override { return index.data(Qt::EditRole).toString(); }

private:
    QPointer<FoldedModel> folded_;   // owned by the completer, which drops it when given another model
};

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A key that Qt's own search takes as typed text: a printable character other than the blank
// (which opens a drop-down and ticks a list's row), without Ctrl, Alt or Meta.
bool typesText(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() || key->key() == Qt::Key_Space) return false;
    return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

class TypeAhead : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (auto* combo = qobject_cast<QComboBox*>(watched)) return comboKey(combo, static_cast<QKeyEvent*>(event));
            if (auto* view = qobject_cast<QAbstractItemView*>(watched)) return viewKey(view, static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::InputMethod:
            if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->lineEdit()) completeTurkish(combo);
            return false;
        case QEvent::FocusOut:
            if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->lineEdit()) takeEntry(combo);
            return false;
        default:
            return false;
        }
    }

private:
    struct Search {
        QString typed;
        QElapsedTimer last;
    };

    bool comboKey(QComboBox* combo, QKeyEvent* key)
    {
        if (combo->lineEdit()) {
            // Typing goes on to the line edit, which completes with its completer.
            completeTurkish(combo);
            if (isEnter(key)) takeEntry(combo);
            return false;
        }
        if (!typesText(key)) return false;
        // A closed drop-down searches its list from the chosen entry and chooses what it finds.
        QAbstractItemView* view = combo->view();
        const int before = combo->currentIndex();
        view->setCurrentIndex(combo->model()->index(before, combo->modelColumn(), combo->rootModelIndex()));
        search(view, key->text(), combo->modelColumn());
        const QModelIndex found = view->currentIndex();
        if (found.isValid() && found.row() != before) {
            combo->setCurrentIndex(found.row());
            emit combo->activated(found.row());
            emit combo->textActivated(combo->itemText(found.row()));
        }
        return true;
    }

    bool viewKey(QAbstractItemView* view, QKeyEvent* key)
    {
        if (!typesText(key) || !searchesByTyping(view)) return false;
        const QModelIndex current = view->currentIndex();
        if (current.isValid() && view->isPersistentEditorOpen(current)) return false;
        if (current.isValid() && (view->editTriggers() & QAbstractItemView::AnyKeyPressed)) {
            const Qt::ItemFlags flags = view->model()->flags(current);
            if ((flags & Qt::ItemIsEditable) && (flags & Qt::ItemIsEnabled)) return false;   // typing opens the cell
        }
        // A tree opens and closes its branches with these.
        const QString text = key->text();
        if (qobject_cast<QTreeView*>(view) && (text == u"*" || text == u"+" || text == u"-")) return false;
        search(view, text, 0);
        return true;
    }

    // Item views whose typed keys are Qt's keyboard search (not a heading row, not a completer's
    // own pop-up list, which hands the keys on to its line edit, not a calendar's days, which
    // take typed digits as a date).
    static bool searchesByTyping(const QAbstractItemView* view)
    {
        if (!view->model() || qobject_cast<const QHeaderView*>(view) || view->isWindow()) return false;
        for (const QWidget* w = view->parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<const QCalendarWidget*>(w)) return false;
        return true;
    }

    // Moves view to the next entry of the current column (or of column, with no current entry)
    // that begins with what was typed in quick succession, wrapping round; the same letter
    // typed again moves on to the next entry beginning with it.
    void search(QAbstractItemView* view, const QString& text, int column)
    {
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        if (model->rowCount(root) == 0 || model->columnCount(root) == 0) return;
        if (!searches_.contains(view)) connect(view, &QObject::destroyed, this, [this, view] { searches_.remove(view); });
        Search& s = searches_[view];
        const QModelIndex current = view->currentIndex();
        const QModelIndex start = current.isValid() ? current : model->index(0, column, root);
        // A new search starts after the current entry; more letters go on from it.
        bool skipCurrent = false;
        if (!s.last.isValid() || s.last.elapsed() > QApplication::keyboardInputInterval()) {
            s.typed = text;
            skipCurrent = current.isValid();
        } else {
            s.typed += text;
        }
        s.last.start();
        const QChar lastLetter = s.typed.back();
        const bool sameLetter = s.typed.size() > 1 && std::all_of(s.typed.cbegin(), s.typed.cend(), [&](QChar c) { return c == lastLetter; });
        const QString wanted = sameLetter ? QString(lastLetter) : s.typed;
        const QModelIndex parent = start.parent();
        const int rows = model->rowCount(parent);
        const int first = (skipCurrent || sameLetter) ? (start.row() + 1) % rows : start.row();
        for (int i = 0; i < rows; ++i) {
            const QModelIndex at = model->index((first + i) % rows, start.column(), parent);
            if (!(model->flags(at) & Qt::ItemIsEnabled)) continue;
            if (startsWithIgnoringCase(at.data(Qt::DisplayRole).toString(), wanted)) {
                view->setCurrentIndex(at);
                return;
            }
        }
    }

    // Gives an editable drop-down the Turkish completer in place of Qt's own (made when the
    // drop-down became editable), and keeps it on the drop-down's current list.
    static void completeTurkish(QComboBox* combo)
    {
        QLineEdit* edit = combo->lineEdit();
        QCompleter* completer = edit->completer();
        if (!completer) return;
        if (auto* ours = dynamic_cast<TurkishCompleter*>(completer)) {
            ours->follow(combo->model());
            return;
        }
        // A completer set to match case as typed is the screen's own choice.
        if (completer->caseSensitivity() != Qt::CaseInsensitive) return;
        auto* ours = new TurkishCompleter(*completer, edit);
        ours->follow(combo->model());
        combo->setCompleter(ours);   // the line edit deletes Qt's own completer, which it owned
    }

    // A drop-down left (or Enter pressed) with a text that is one of its entries but for its
    // case takes that entry as it is written, as Qt's own look-up does for other letters.
    static void takeEntry(QComboBox* combo)
    {
        QLineEdit* edit = combo->lineEdit();
        const QString text = edit->text();
        if (text.isEmpty() || combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) return;
        for (int i = 0; i < combo->count(); ++i)
            if (equalsIgnoringCase(combo->itemText(i), text)) {
                edit->setText(combo->itemText(i));
                return;
            }
    }

    QHash<QObject*, Search> searches_;
};

} // namespace

void useTurkishTypeAhead()
{
    static QPointer<TypeAhead> installed;
    if (installed || !qApp) return;
    installed = new TypeAhead(qApp);
    qApp->installEventFilter(installed);
}
