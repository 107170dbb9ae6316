#include "reports/reportdocument.h"

#include "data/money.h"

#include <QLocale>

#include <cmath>

namespace report {

namespace {

const QLocale& turkish()
{
    static const QLocale l = [] {
        QLocale loc(QLocale::Turkish, QLocale::Turkey);
        return loc;
    }();
    return l;
}

const QLocale& turkishNoGroups()
{
    static const QLocale l = [] {
        QLocale loc(QLocale::Turkish, QLocale::Turkey);
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        return loc;
    }();
    return l;
}

bool isBlank(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    if (v.typeId() == QMetaType::QString)
        return v.toString().isEmpty();
    return false;
}

// A number handed over as text ("12,5" or "12.5") still sums.
double toNumber(const QVariant& v, bool* ok)
{
    if (v.metaType() == QMetaType::fromType<Money>()) {
        if (ok)
            *ok = true;
        return v.value<Money>().toDouble();
    }
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        bool good = false;
        double d = s.toDouble(&good);
        if (!good)
            d = turkish().toDouble(s, &good);
        if (ok)
            *ok = good;
        return good ? d : 0.0;
    }
    return v.toDouble(ok);
}

} // namespace

QString formatValue(const QVariant& value, ValueKind kind, int decimals, const QString& suffix,
                    const QString& pattern)
{
    if (isBlank(value))
        return {};
    QString text;
    switch (kind) {
    case ValueKind::Text:
    case ValueKind::RowNumber:
        if (value.typeId() == QMetaType::QDate)
            text = value.toDate().toString(pattern.isEmpty() ? QStringLiteral("dd.MM.yyyy") : pattern);
        else if (value.typeId() == QMetaType::QTime)
            text = value.toTime().toString(pattern.isEmpty() ? QStringLiteral("hh:mm") : pattern);
        else if (value.typeId() == QMetaType::Double)
            text = turkishNoGroups().toString(value.toDouble(), 'f', decimals);
        else
            text = value.toString();
        break;
    case ValueKind::Integer: {
        bool ok = false;
        double d = toNumber(value, &ok);
        text = ok ? turkishNoGroups().toString(qint64(std::llround(d))) : value.toString();
        break;
    }
    case ValueKind::Money: {
        // Amounts are exact: rounded once, half away from zero, from their four decimals.
        if (value.metaType() == QMetaType::fromType<Money>()) {
            text = value.value<Money>().text(decimals);
            break;
        }
        bool ok = false;
        const double d = toNumber(value, &ok);
        text = ok ? Money::fromDouble(d).text(decimals) : value.toString();
        break;
    }
    case ValueKind::Number: {
        bool ok = false;
        double d = toNumber(value, &ok);
        const QLocale& loc = kind == ValueKind::Money ? turkish() : turkishNoGroups();
        text = ok ? loc.toString(d, 'f', decimals) : value.toString();
        break;
    }
    case ValueKind::Date: {
        QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        text = d.isValid() ? d.toString(pattern.isEmpty() ? QStringLiteral("dd.MM.yyyy") : pattern)
                           : value.toString();
        break;
    }
    case ValueKind::Time: {
        QTime t = value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
        text = t.isValid() ? t.toString(pattern.isEmpty() ? QStringLiteral("hh:mm") : pattern)
                           : value.toString();
        break;
    }
    }
    return text + suffix;
}

QSizeF ReportLayout::paperSize() const
{
    QSizeF s = pageSize;
    if (landscape && s.width() < s.height())
        s.transpose();
    return s;
}

double ReportLayout::contentWidth() const
{
    double w = 0;
    for (const Column& c : columns)
        w += c.width;
    return w;
}

ReportDocument::ReportDocument(const ReportLayout& l) : layout(l), titleLines(l.titleLines) {}

void ReportDocument::beginGroup(const QVariantList& values)
{
    if (implicitGroup_ && !groups_.empty() && groups_.back().rows.empty()) {
        groups_.back().values = values;   // the implicit group never got a row: reuse it
        implicitGroup_ = false;
        return;
    }
    groupStart_.push_back(rowCount());
    groups_.push_back(Group{values, {}});
    implicitGroup_ = false;
}

void ReportDocument::addRow(const QVariantList& values)
{
    if (groups_.empty()) {
        groupStart_.push_back(0);
        groups_.push_back(Group{});
        implicitGroup_ = true;
    }
    groups_.back().rows.push_back(values);
}

void ReportDocument::addRecord(const QVariantList& values, const QList<QImage>& images)
{
    records_.push_back(Record{values, images});
}

int ReportDocument::rowCount() const
{
    if (groups_.empty())
        return 0;
    return groupStart_.back() + int(groups_.back().rows.size());
}

bool ReportDocument::isEmpty() const
{
    return layout.isRecord ? records_.empty() : rowCount() == 0;
}

int ReportDocument::rowNumber(int group, int row) const
{
    if (layout.numbering == ReportLayout::PerGroup)
        return row + 1;
    return groupStart_[size_t(group)] + row + 1;
}

QString ReportDocument::cellText(int group, int row, int column) const
{
    const Column& c = layout.columns[column];
    if (c.kind == ValueKind::RowNumber)
        return QString::number(rowNumber(group, row)) + c.suffix;
    const QVariantList& values = groups_[size_t(group)].rows[size_t(row)];
    if (column >= values.size())
        return {};
    return formatValue(values[column], c.kind, c.decimals, c.suffix, c.pattern);
}

QVariant ReportDocument::totalValue(const Total& t, int group) const
{
    size_t from = group < 0 ? 0 : size_t(group);
    size_t to = group < 0 ? groups_.size() : size_t(group) + 1;
    if (t.what == Total::Count) {
        qint64 n = 0;
        for (size_t g = from; g < to; ++g) {
            if (t.column < 0) {
                n += qint64(groups_[g].rows.size());
                continue;
            }
            for (const QVariantList& r : groups_[g].rows)
                if (t.column < r.size() && !isBlank(r[t.column]))
                    ++n;
        }
        return n;
    }
    if (t.column < 0 || t.column >= layout.columns.size())
        return {};
    bool integral = layout.columns[t.column].kind == ValueKind::Integer;
    if (layout.columns[t.column].kind == ValueKind::Money) {
        // Money adds up exactly.
        Money total;
        for (size_t g = from; g < to; ++g)
            for (const QVariantList& r : groups_[g].rows)
                if (t.column < r.size() && !isBlank(r[t.column]))
                    total += Money::fromVariant(r[t.column]);
        return total.toDouble();
    }
    double sum = 0;
    for (size_t g = from; g < to; ++g)
        for (const QVariantList& r : groups_[g].rows) {
            if (t.column >= r.size() || isBlank(r[t.column]))
                continue;
            bool ok = false;
            double d = toNumber(r[t.column], &ok);
            if (ok)
                sum += d;
        }
    if (integral)
        return qint64(std::llround(sum));
    return sum;
}

QString ReportDocument::totalText(const Total& t, int group) const
{
    QVariant v = totalValue(t, group);
    QString text;
    if (t.what == Total::Count || t.column < 0 || t.column >= layout.columns.size()) {
        text = formatValue(v.isValid() ? v : QVariant(0), ValueKind::Integer, 0, t.suffix.value_or(QString()));
        if (t.decimals && *t.decimals > 0)
            text = formatValue(v, ValueKind::Number, *t.decimals, t.suffix.value_or(QString()));
    } else {
        const Column& c = layout.columns[t.column];
        ValueKind kind = c.kind;
        if (kind != ValueKind::Integer && kind != ValueKind::Number && kind != ValueKind::Money)
            kind = ValueKind::Number;
        text = formatValue(v, kind, t.decimals.value_or(c.decimals), t.suffix.value_or(c.suffix));
    }
    if (!t.sentence.isEmpty())
        return QString(t.sentence).replace(QLatin1String("%1"), text);
    return text;
}

QString ReportDocument::groupFieldText(int group, int field) const
{
    const GroupField& f = layout.group.fields[field];
    const QVariantList& values = groups_[size_t(group)].values;
    QVariant v = field < values.size() ? values[field] : QVariant();
    return f.label + formatValue(v, f.kind, 2);
}

QString ReportDocument::headerFieldText(const HeaderField& f, int page, int pages) const
{
    switch (f.what) {
    case HeaderField::Value:
        return f.label + (f.key.isEmpty() ? QString() : headerValues.value(f.key));
    case HeaderField::PrintDate:
        return f.label + printedAt.date().toString(QStringLiteral("dd.MM.yyyy"));
    case HeaderField::PrintTime:
        return f.label + printedAt.time().toString(QStringLiteral("hh:mm"));
    case HeaderField::Page:
        return f.label + QString::number(page);
    case HeaderField::PageOfPages:
        return f.label + QString::number(page) + QStringLiteral(" / ") + QString::number(pages);
    }
    return f.label;
}

QString ReportDocument::columnTitle(int column) const
{
    const Column& c = layout.columns[column];
    if (c.heading2.isEmpty())
        return c.heading;
    if (c.heading.isEmpty())
        return c.heading2;
    return c.heading + QLatin1Char(' ') + c.heading2;
}

QString ReportDocument::recordText(int record, int text) const
{
    const RecordText& t = layout.record.texts[text];
    if (t.field < 0)
        return t.text;
    const QVariantList& values = records_[size_t(record)].values;
    QVariant v = t.field < values.size() ? values[t.field] : QVariant();
    return t.text + formatValue(v, t.kind, t.decimals, t.suffix);
}

} // namespace report
