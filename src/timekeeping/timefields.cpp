#include "timefields.h"

#include "data/messages.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace timekeeping {

QTime parseTimeText(const QString& text, bool* ok)
{
    const QString s = text.trimmed();
    *ok = true;
    if (s.isEmpty()) return {};
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2})(?:\\.\\d{1,3})?)?$"));
    const auto m = form.match(s);
    if (m.hasMatch()) {
        const int h = m.captured(1).toInt();
        const int mi = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        const int se = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        const QTime t(h, mi, se);
        if (t.isValid()) return t;
    }
    *ok = false;
    return {};
}

TimeField::TimeField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:.]{0,12}")), this));
    setMaximumWidth(90);
    connect(this, &QLineEdit::editingFinished, this, [this] { tidy(); });
}

QTime TimeField::time() const
{
    bool ok = false;
    return parseTimeText(text(), &ok);
}

void TimeField::setTime(const QTime& t) { setText(t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString()); }

bool TimeField::tidy()
{
    bool ok = false;
    const QTime t = parseTimeText(text(), &ok);
    if (!ok) return false;
    const QString tidied = t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
    if (tidied != text()) setText(tidied);
    return true;
}

QString checkTimeFields(const QList<TimeField*>& fields)
{
    for (TimeField* f : fields)
        if (!f->tidy()) return QStringLiteral("'%1' geçerli bir saat değil").arg(f->text());
    return {};
}

QString TimeDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.metaType().id() == QMetaType::QTime) return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    return QStyledItemDelegate::displayText(value, locale);
}

QWidget* TimeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* f = new TimeField(parent);
    f->setMaximumWidth(QWIDGETSIZE_MAX);
    return f;
}

void TimeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<TimeField*>(editor)->setTime(index.data(Qt::EditRole).toTime());
}

void TimeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* f = static_cast<TimeField*>(editor);
    bool ok = false;
    const QTime t = parseTimeText(f->text(), &ok);
    if (!ok) {
        msg::warning(editor, QStringLiteral("'%1' geçerli bir saat değil").arg(f->text()));
        return;
    }
    const QVariant old = index.data(Qt::EditRole);
    const QVariant now = t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime));
    if (old.toTime() == t && old.isNull() == now.isNull()) return;
    model->setData(index, now, Qt::EditRole);
}

QWidget* ComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* c = new QComboBox(parent);
    c->addItems(items_());
    return c;
}

void ComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* c = static_cast<QComboBox*>(editor);
    const QString s = index.data(Qt::EditRole).toString();
    int i = c->findText(s);
    if (i < 0 && !s.isEmpty()) {
        c->addItem(s);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

void ComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString s = static_cast<QComboBox*>(editor)->currentText();
    if (s == index.data(Qt::EditRole).toString()) return;
    model->setData(index, s, Qt::EditRole);
}

} // namespace timekeeping
