#pragma once
// Finds the texts a report page cuts off. Every text the renderer keeps inside its rectangle (a
// column heading, a band caption, a cell, a group field, a header field, a text of a record
// page) is measured with the layout's font at its nominal size (QFontMetricsF, no hinting, no
// kerning, as the renderer draws) against the rectangle's width less the padding on both sides;
// a wrapped text is laid out over that width and must fit the rectangle's height. Texts that
// share one rectangle (the left, centred and right fields of a header line) must fit it side by
// side. Totals, which the renderer lets run over their column, are not measured.
//
//   report::ReportRenderer r(doc);
//   const auto cuts = testing_support::cutTexts(r);
//   EXPECT_TRUE(cuts.empty()) << testing_support::describeCuts(cuts);
#include "reports/reportrenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

struct CutText {
    int page = 0;
    QString text;
    double needed = 0;   // millimetres the text takes (its height for a wrapped text)
    double room = 0;     // millimetres its rectangle gives
    QRectF rect;
};

// Measures texts in millimetres in a report font.
class ReportFontMeasure {
public:
    explicit ReportFontMeasure(const QString& family) : family_(family)
    {
        // A fine device, so that a text's width is its fonts' design width to a few micrometres.
        device_ = std::make_unique<QImage>(8, 8, QImage::Format_RGB32);
        const int dpm = int(std::lround(kDpi / 0.0254));
        device_->setDotsPerMeterX(dpm);
        device_->setDotsPerMeterY(dpm);
    }
    QFont font(double pointSize, bool bold) const
    {
        QFont f(family_);
        f.setPointSizeF(pointSize);
        f.setBold(bold);
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }
    double width(const QString& text, double pointSize, bool bold) const
    {
        return QFontMetricsF(font(pointSize, bold), device_.get()).horizontalAdvance(text) / pxPerMm();
    }
    double lineHeight(double pointSize, bool bold) const
    {
        return QFontMetricsF(font(pointSize, bold), device_.get()).height() / pxPerMm();
    }
    // The height of text wrapped at word boundaries over `width` millimetres; widest is set to
    // the widest word, which no wrapping can break.
    double wrappedHeight(const QString& text, double width, double pointSize, bool bold, double* widest) const
    {
        QFontMetricsF fm(font(pointSize, bold), device_.get());
        const QRectF r = fm.boundingRect(QRectF(0, 0, width * pxPerMm(), 1e6), int(Qt::TextWordWrap | Qt::AlignTop), text);
        if (widest) {
            *widest = 0;
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                *widest = std::max(*widest, fm.horizontalAdvance(word) / pxPerMm());
        }
        return r.height() / pxPerMm();
    }

private:
    static constexpr double kDpi = 720;
    static double pxPerMm() { return kDpi / 25.4; }
    QString family_;
    std::unique_ptr<QImage> device_;
};

class FitSink : public report::PageSink {
public:
    FitSink(const QString& family, int page) : measure_(family), page_(page) {}
    std::vector<CutText> cuts;

    void text(const QRectF& r, const QString& t, const report::TextStyle& st) override
    {
        if (t.isEmpty() || !st.clip) return;
        const double room = r.width() - 2 * report::kTextPadding;
        if (st.wrap) {
            double widest = 0;
            const double h = measure_.wrappedHeight(t, room, st.pointSize, st.bold, &widest);
            if (widest > room + kSlack) cuts.push_back({page_, t, widest, room, r});
            else if (h > r.height() + kSlack) cuts.push_back({page_, t, h, r.height(), r});
            return;
        }
        const double w = measure_.width(t, st.pointSize, st.bold);
        sharing_[std::make_tuple(std::lround(r.x() * 100), std::lround(r.y() * 100), std::lround(r.width() * 100))].push_back({t, w, room, r});
        if (w > room + kSlack) cuts.push_back({page_, t, w, room, r});
        else if (measure_.lineHeight(st.pointSize, st.bold) > r.height() + kSlack)
            cuts.push_back({page_, t, measure_.lineHeight(st.pointSize, st.bold), r.height(), r});
    }
    void line(const QLineF&) override {}
    void box(const QRectF&, bool) override {}
    void image(const QRectF&, const QImage&) override {}

    // Texts drawn in one rectangle that do not fit it side by side, with a gap between them.
    void addCrowded()
    {
        for (const auto& [key, texts] : sharing_) {
            if (texts.size() < 2) continue;
            QStringList names;
            double needed = kGap * double(texts.size() - 1);
            for (const Shared& t : texts) {
                names << t.text;
                needed += t.width;
            }
            if (needed > texts.front().room + kSlack)
                cuts.push_back({page_, names.join(QStringLiteral("» beside «")), needed, texts.front().room, texts.front().rect});
        }
    }

private:
    struct Shared {
        QString text;
        double width, room;
        QRectF rect;
    };
    static constexpr double kSlack = 0.01;   // millimetres
    static constexpr double kGap = 2;        // millimetres between texts of one line
    std::map<std::tuple<long, long, long>, std::vector<Shared>> sharing_;
    ReportFontMeasure measure_;
    int page_;
};

// The cut texts of page `page` of a rendered document.
inline std::vector<CutText> cutTexts(const report::ReportRenderer& r, int page = 0)
{
    FitSink sink(r.document().layout.fontFamily, page);
    r.emitPage(page, sink);
    sink.addCrowded();
    return sink.cuts;
}

// One line per distinct cut text, empty when nothing is cut: "«VARDİYA ADI» needs 31.2 mm, has 27.4".
inline std::string describeCuts(const std::vector<CutText>& cuts)
{
    QStringList lines;
    for (const CutText& c : cuts) {
        const QString line = QStringLiteral("«%1» needs %2 mm, has %3").arg(c.text).arg(c.needed, 0, 'f', 1).arg(c.room, 0, 'f', 1);
        if (!lines.contains(line)) lines << line;
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The column headings of a list, both lines joined ("Toplam Tolerans (dk)"), and its band
// captions.
inline QStringList headingsOf(const report::ReportDocument& doc)
{
    QStringList h;
    for (int c = 0; c < doc.layout.columns.size(); ++c) h << doc.columnTitle(c);
    return h;
}
inline QStringList bandsOf(const report::ReportDocument& doc)
{
    QStringList b;
    for (const report::Band& band : doc.layout.bands) b << band.caption;
    return b;
}
// The fixed words of a record page in order: its texts' labels that hold a letter (not the
// values, nor a bare ": " before one).
inline QStringList labelsOf(const report::ReportDocument& doc)
{
    QStringList l;
    for (const report::RecordText& t : doc.layout.record.texts)
        if (std::any_of(t.text.begin(), t.text.end(), [](QChar c) { return c.isLetter(); })) l << t.text;
    return l;
}

// Every text page `page` draws, in order.
inline QStringList drawnTexts(const report::ReportDocument& doc, int page = 0)
{
    struct Sink : report::PageSink {
        QStringList texts;
        void text(const QRectF&, const QString& t, const report::TextStyle&) override { texts << t; }
        void line(const QLineF&) override {}
        void box(const QRectF&, bool) override {}
        void image(const QRectF&, const QImage&) override {}
    } sink;
    report::ReportRenderer(doc).emitPage(page, sink);
    return sink.texts;
}

// What keeps the first page of doc from showing whole, one line each; empty when nothing does:
// no page at all, columns wider than the paper (the renderer would narrow them all), cut texts.
inline std::string fitProblems(const report::ReportDocument& doc)
{
    const report::ReportRenderer r(doc);
    if (r.pageCount() == 0) return "no page";
    std::string problems;
    const double printable = doc.layout.paperSize().width() - 2 * doc.layout.margin;
    if (!doc.layout.isRecord && doc.layout.contentWidth() > printable + 1e-6)
        problems = QStringLiteral("columns %1 mm wide on %2 mm of paper\n").arg(doc.layout.contentWidth()).arg(printable).toStdString();
    return problems + describeCuts(cutTexts(r));
}

} // namespace testing_support
