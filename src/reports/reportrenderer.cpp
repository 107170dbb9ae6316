/*
 * Lays a report out once, in millimetres, and replays its pages on demand. The constructor
 * measures paper, columns, header, headings and footer, then places bands on pages; emitPage later
 * turns one page's bands into text, line, box and image calls on a PageSink. PaintSink draws those
 * calls at a given number of pixels per millimetre, which is how image, PDF and printer output
 * share the same page breaks, while TextSink collects them for searching. The heights reserved
 * during pagination and the positions used by the emit methods are computed separately, so a
 * change to one needs the same change in the other.
 */
#include "reports/reportrenderer.h"

#include "data/textutil.h"

#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <QGlyphRun>
#include <QRawFont>
#include <QSet>

#include <QFontMetricsF>

#include <algorithm>
#include <map>
#include <cmath>

namespace report {

namespace {

// A point is 1/72 inch, so 72 pt give 25.4 mm.
constexpr double kPtToMm = 25.4 / 72.0;
constexpr double kPad = kTextPadding;
// Wrapped texts, and texts with a letter the face lacks, are laid out by Qt at this whole pixel
// size and scaled down to the exact size (Qt rounds a font to whole pixels).
constexpr double kLayoutPixels = 100;

// Kerning and hinting are off so that widths scale linearly and agree with glyphs(), which simply
// adds up unkerned advances.
QFont layoutFont(const QString& family, bool bold)
{
    QFont f(family);
    f.setPixelSize(int(kLayoutPixels));
    f.setBold(bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Height in millimetres of a one-line band, 1.75 times the font size: 10 pt is 3.53 mm, so the
// line takes 6.17 mm. WrapMeasure::lineHeight() is a different measure, the font's own line
// height.
double lineHeight(double pt) { return pt * kPtToMm * 1.75; }

// Counts up to the highest row index, so fields on rows 0 and 2 give 3 and row 1 stays as a blank
// line. No fields give 0.
int headerRows(const QList<HeaderField>& fields)
{
    int rows = 0;
    for (const HeaderField& f : fields)
        rows = std::max(rows, f.row + 1);
    return rows;
}

Qt::Alignment qtAlign(Align a)
{
    switch (a) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Draws the sink's primitives with a painter, millimetres scaled to pixels.
class PaintSink : public PageSink {
public:
    PaintSink(QPainter& p, double scale, const QString& family) : p_(p), s_(scale), family_(family)
    {
        pen_ = QPen(Qt::black);
        // Rules are 0.2 mm wide but at least one pixel: at 300 dpi that is 2.36 pixels, while at
        // 96 dpi 0.76 is raised to 1.
        pen_.setWidthF(std::max(1.0, 0.2 * s_));
        pen_.setCapStyle(Qt::FlatCap);
    }
    void text(const QRectF& r, const QString& t, const TextStyle& st) override
    {
        if (t.isEmpty())
            return;
        // The reference stays valid while other faces are added, because a std::map does not move
        // its elements.
        Face& face = font(st);
        // textPen_ tells whether the painter still holds the black text pen. Runs of cells then
        // skip setPen; box() and flush() set the rule pen and must clear the flag, or the next
        // text would be drawn with the wrong pen.
        if (!textPen_) {
            p_.setPen(Qt::black);
            textPen_ = true;
        }
        QRectF px(r.x() * s_, r.y() * s_, r.width() * s_, r.height() * s_);
        px.adjust(kPad * s_, 0, -kPad * s_, 0);
        if (!st.wrap) {
            // A line is drawn from glyphs looked up once per text and face: far cheaper than
            // laying out every cell, which matters for the thousands of cells of a PDF.
            if (const Run* run = glyphs(face, t)) {
                double x = st.align == Align::Right ? px.right() - run->width
                           : st.align == Align::Center ? px.center().x() - run->width / 2 : px.left();
                // The baseline that centres the text vertically: with a centre at 50, ascent 9 and
                // descent 3 it is 53, so the text covers 44 to 56.
                double y = px.center().y() + (face.raw.ascent() - face.raw.descent()) / 2;
                const bool cut = st.clip && run->width > px.width();
                // Clipping costs a save and restore, so it is set up just for a text that is wider
                // than its padded cell.
                if (cut) {
                    p_.save();
                    p_.setClipRect(px, Qt::IntersectClip);
                }
                p_.drawGlyphRun(QPointF(x, y), run->run);
                if (cut)
                    p_.restore();
                return;
            }
        }
        // Wrapped texts, and texts with a letter the face lacks, are laid out by Qt.
        const double k = face.pixelSize / kLayoutPixels;
        // Wrapped text starts at the top of its rectangle, so the caller has to position the block
        // vertically; a single line is centred here.
        int flags = int(qtAlign(st.align)) | (st.wrap ? int(Qt::TextWordWrap) | int(Qt::AlignTop)
                                                       : int(Qt::AlignVCenter) | int(Qt::TextSingleLine));
        p_.save();
        p_.setFont(face.layoutFont);
        p_.translate(px.topLeft());
        // The painter is scaled down by k and the rectangle is divided by k, so the text keeps its
        // place but breaks in layout pixels. At 10 pt and 300 dpi the face is 41.67 pixels high
        // and k is 0.4167.
        p_.scale(k, k);
        p_.drawText(QRectF(0, 0, px.width() / k, px.height() / k), flags, t);
        p_.restore();
    }
    // Lines are gathered and drawn at the end of the page; the vertical rules of adjacent
    // rows join into one line each.
    void line(const QLineF& l) override { lines_.push_back(l); }
    // Draws the gathered rules in one call. Rules with equal x1 and x2 are merged first: two rows
    // ruled from 10 to 15 and from 15 to 20 at the same x become one line from 10 to 20.
    void flush()
    {
        std::vector<QLineF> vertical, other;
        for (const QLineF& l : lines_) {
            if (l.x1() == l.x2())
                vertical.push_back(l.y1() <= l.y2() ? l : QLineF(l.p2(), l.p1()));
            else
                other.push_back(l);
        }
        lines_.clear();
        // Sorted by x and then by start, so rules that can join are neighbours. The exact
        // comparison of x works because row rules take their x from the same colX_ entries.
        std::sort(vertical.begin(), vertical.end(), [](const QLineF& a, const QLineF& b) {
            return a.x1() != b.x1() ? a.x1() < b.x1() : a.y1() < b.y1();
        });
        QList<QLineF> out;
        out.reserve(qsizetype(other.size() + vertical.size() / 4 + 1));
        for (size_t i = 0; i < vertical.size();) {
            QLineF run = vertical[i++];
            while (i < vertical.size() && vertical[i].x1() == run.x1() && vertical[i].y1() <= run.y2() + 1e-6) {
                // The larger end is kept because a rule may lie wholly inside the one before it.
                run.setP2(QPointF(run.x2(), std::max(run.y2(), vertical[i].y2())));
                ++i;
            }
            out.append(QLineF(run.p1() * s_, run.p2() * s_));
        }
        for (const QLineF& l : other)
            out.append(QLineF(l.p1() * s_, l.p2() * s_));
        if (out.isEmpty())
            return;
        p_.setPen(pen_);
        p_.drawLines(out);
        textPen_ = false;
    }
    // Rules reach the painter when the sink is destroyed, so the sink must go out of scope while
    // the painter is still active and on the same page.
    ~PaintSink() override { flush(); }
    void box(const QRectF& r, bool shaded) override
    {
        QRectF px(r.x() * s_, r.y() * s_, r.width() * s_, r.height() * s_);
        if (shaded)
            p_.fillRect(px, QColor(225, 225, 225));
        p_.setPen(pen_);
        // Without a brush drawRect draws the outline alone and leaves the shading beneath it
        // visible.
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(px);
        textPen_ = false;
    }
    void image(const QRectF& r, const QImage& img) override
    {
        if (img.isNull())
            return;
        // The image keeps its proportions and is centred in the rectangle: 200 x 100 pixels in a
        // 20 x 20 mm frame become 20 x 10 mm, starting 5 mm down.
        QSizeF target = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
        QRectF t(r.x() + (r.width() - target.width()) / 2, r.y() + (r.height() - target.height()) / 2,
                 target.width(), target.height());
        p_.drawImage(QRectF(t.x() * s_, t.y() * s_, t.width() * s_, t.height() * s_), img);
    }

private:
    struct Run {
        QGlyphRun run;
        double width = 0;
    };
    struct Face {
        double pixelSize = 0;
        QFont layoutFont;         // at kLayoutPixels, for the texts Qt lays out
        QRawFont raw;             // at pixelSize exactly
        QHash<QString, Run> runs;
        QSet<QString> unmapped;   // texts with a letter the face lacks: laid out by Qt
    };
    // Finds or builds the face for a size and weight. The family and scale are fixed for the sink,
    // so they are not part of the key.
    Face& font(const TextStyle& st)
    {
        // The exact size, not a whole number of pixels: a rounded size makes a text up to
        // half a pixel per em wider on the screen than on paper, and cuts what fits on paper.
        const std::pair<double, bool> key(st.pointSize, st.bold);
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            Face face;
            // The floor of 0.5 keeps the pixel size above zero for tiny or zero point sizes.
            face.pixelSize = std::max(0.5, st.pointSize * kPtToMm * s_);
            face.layoutFont = layoutFont(family_, st.bold);
            face.raw = QRawFont::fromFont(face.layoutFont);
            if (face.raw.isValid())
                face.raw.setPixelSize(face.pixelSize);
            it = fonts_.emplace(key, std::move(face)).first;
        }
        return it->second;
    }
    // Returns the positioned glyphs of a one-line text, or null when Qt has to lay it out. The
    // pointer refers into the face's hash, so use it before the next call for that face, which may
    // insert or clear.
    const Run* glyphs(Face& face, const QString& t)
    {
        if (!face.raw.isValid() || face.unmapped.contains(t))
            return nullptr;
        auto it = face.runs.constFind(t);
        if (it != face.runs.constEnd())
            return &*it;
        QList<quint32> indexes = face.raw.glyphIndexesForString(t);
        // Index 0 is the glyph for a missing character. A count that differs from the text's
        // length means that characters and glyphs do not pair one to one, as with a surrogate
        // pair. Such texts are remembered so that the lookup is not repeated.
        if (indexes.size() != t.size() || indexes.contains(0u)) {
            face.unmapped.insert(t);
            return nullptr;
        }
        // Design metrics are the unhinted advances, so a text takes the same share of its cell at
        // any resolution.
        QList<QPointF> advances = face.raw.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
        QList<QPointF> positions;
        positions.reserve(advances.size());
        double x = 0;
        for (const QPointF& a : advances) {
            positions.append(QPointF(x, 0));
            x += a.x();
        }
        Run run;
        run.run.setRawFont(face.raw);
        run.run.setGlyphIndexes(indexes);
        run.run.setPositions(positions);
        run.width = x;
        // Bounds the memory of the cache. It is emptied before the insert, so the pointer returned
        // below stays valid.
        if (face.runs.size() > 50000)
            face.runs.clear();
        return &*face.runs.insert(t, run);
    }
    QPainter& p_;
    double s_;
    QString family_;
    QPen pen_;
    bool textPen_ = false;
    std::vector<QLineF> lines_;
    std::map<std::pair<double, bool>, Face> fonts_;
};

// Collects the texts of a page in order, for the find command.
class TextSink : public PageSink {
public:
    // The position of an entry in the list is the index in a FindHit. Empty texts are stored too,
    // so the numbering simply follows the order of the text calls.
    struct Entry { QRectF rect; QString text; };
    std::vector<Entry> entries;
    void text(const QRectF& r, const QString& t, const TextStyle&) override { entries.push_back({r, t}); }
    void line(const QLineF&) override {}
    void box(const QRectF&, bool) override {}
    void image(const QRectF&, const QImage&) override {}
};

} // namespace

// How the painter lays out a wrapped value: at kLayoutPixels over the rectangle's width in those
// pixels, which is the same at every scale; so the lines found here are the lines drawn on the
// preview, the printer and in a PDF alike.
class ReportRenderer::WrapMeasure {
public:
    // Millimetres per layout pixel: at 10 pt this is 3.528 / 100 = 0.03528.
    WrapMeasure(const QString& family, double pointSize)
        : metrics_(layoutFont(family, false)), mmPerPixel_(pointSize * kPtToMm / kLayoutPixels)
    {
    }
    double lineHeight() const { return metrics_.height() * mmPerPixel_; }
    // The height of `text` wrapped within `width` millimetres (padding included).
    double height(const QString& text, double width)
    {
        // The column width less the padding on both sides, in layout pixels; PaintSink::text
        // narrows its rectangle by the same padding, so both break lines alike.
        const double room = (width - 2 * kPad) / mmPerPixel_;
        // Most of the cost is in the full layout below, so a text that fits on one line is
        // answered from its width.
        if (metrics_.horizontalAdvance(text) <= room)
            return lineHeight();
        // The room is part of the key because the same text may stand in columns of different
        // widths.
        const QString key = QString::number(room, 'f', 2) + QLatin1Char('|') + text;
        auto it = heights_.constFind(key);
        if (it != heights_.constEnd())
            return *it;
        // The height of 1e9 leaves the layout unlimited downwards, so the result depends on the
        // width alone.
        const QRectF r = metrics_.boundingRect(QRectF(0, 0, room, 1e9), int(Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft), text);
        const double h = std::max(lineHeight(), r.height() * mmPerPixel_);
        if (heights_.size() > 50000)
            heights_.clear();
        heights_.insert(key, h);
        return h;
    }

private:
    QFontMetricsF metrics_;
    double mmPerPixel_;
    QHash<QString, double> heights_;
};

// Defined here because WrapMeasure is a complete type in this file, which destroying wrap_ needs.
ReportRenderer::~ReportRenderer() = default;

// Computes the page geometry, then the pages. Column edges, header and footer heights and wrap_
// must be set before paginate(), which reads them. Record layouts take another path: they need
// just the paper size, and colX_ stays empty for them.
ReportRenderer::ReportRenderer(const ReportDocument& doc) : doc_(doc)
{
    const ReportLayout& l = doc_.layout;
    paper_ = l.paperSize();
    rowH_ = lineHeight(l.fontSize);
    if (l.isRecord) {
        paginateRecords();
        return;
    }

    // Columns: shrunk proportionally when they do not fit across the page.
    double printable = paper_.width() - 2 * l.margin;
    double total = l.contentWidth();
    // With 190 mm printable and 250 mm of content the factor is 0.76, so a 50 mm column becomes 38
    // mm. Narrower content is not stretched.
    double scale = total > printable && total > 0 ? printable / total : 1.0;
    double x = l.margin;
    // colX_ holds one edge more than there are columns, and column c runs from colX_[c] to colX_[c
    // + 1]. A margin of 10 and widths of 30 and 20 give 10, 40, 60.
    colX_.push_back(x);
    for (const Column& c : l.columns) {
        x += c.width * scale;
        colX_.push_back(x);
    }

    // Page header: company title, title lines (beside the logo), header field rows.
    double titles = 0;
    if (l.showCompanyTitle && !doc_.companyTitle.isEmpty())
        titles += lineHeight(11);
    titles += doc_.titleLines.size() * lineHeight(10);
    if (l.showLogo && !doc_.logo.isNull())
        titles = std::max(titles, l.logoSize.height());
    // Mirrors emitHeader: the same line heights for titles and fields, and the logo counts where
    // it is taller than the titles. The 2 mm added below are the gap before the headings.
    headH_ = titles + headerRows(l.headerFields) * lineHeight(l.fontSize + 1);
    if (headH_ > 0)
        headH_ += 2;

    for (const Band& b : l.bands) {
        if (b.level == 0) hasBand0_ = true;
        else hasBand1_ = true;
    }
    // Level 0 bands take the upper row and other levels the lower one; a level that does not occur
    // takes no row.
    bandRows_ = (hasBand0_ ? 1 : 0) + (hasBand1_ ? 1 : 0);
    headingLines_ = 1;
    for (const Column& c : l.columns)
        if (!c.heading2.isEmpty())
            headingLines_ = 2;
    // Two band levels and a second heading line make four rows of rowH_.
    headingsH_ = l.columns.isEmpty() ? 0 : (bandRows_ + headingLines_) * rowH_;

    int footRows = headerRows(l.footerFields);
    // The extra 2 mm are the gap between body and footer, which emitFooter skips again.
    footH_ = footRows > 0 ? footRows * lineHeight(l.fontSize) + 2 : 0;
    bodyTop_ = l.margin + headH_ + headingsH_;
    bodyBottom_ = paper_.height() - l.margin - footH_;
    // wrap_ stays null when no column wraps, and rowHeightOf then returns the fixed height without
    // reading cell texts.
    for (const Column& c : l.columns)
        if (c.wrap && !wrap_)
            wrap_ = std::make_unique<WrapMeasure>(l.fontFamily, l.fontSize);
    paginate();
}

double ReportRenderer::groupHeaderHeight() const
{
    int rows = 0;
    for (const GroupField& f : doc_.layout.group.fields)
        rows = std::max(rows, f.row + 1);
    // At least one row, since a group without fields prints its values on one line. The extra
    // millimetre holds the rule below the heading.
    return std::max(rows, 1) * rowH_ + 1.0;
}

// Totals without a sentence share one line under the columns, while sentences and extra lines take
// a line each: three column totals, two sentences and one extra line make four. emitTotals must
// advance by the same count. No totals and no extra lines give 0, and the band is then left out.
double ReportRenderer::totalsHeight(const QList<Total>& totals, int extraLines) const
{
    bool underColumns = false;
    int sentences = 0;
    for (const Total& t : totals) {
        if (t.sentence.isEmpty()) underColumns = true;
        else ++sentences;
    }
    int lines = (underColumns ? 1 : 0) + sentences + extraLines;
    return lines * rowH_;
}

// Fills pages from top to bottom with group headings, rows, group footers and the summary, storing
// where each band lies so that emitPage needs no measuring of positions.
void ReportRenderer::paginate()
{
    const ReportLayout& l = doc_.layout;
    pages_.clear();
    pages_.push_back(Page{});
    double y = bodyTop_;
    auto newPage = [&] {
        pages_.push_back(Page{});
        y = bodyTop_;
    };
    // Places one band; `keep` is the height that must follow it on the same page.
    auto place = [&](PageItem item, double keep) {
        // A band moves to a new page only if the current one already has items; one taller than
        // the body is thus placed on an empty page instead of leaving blank pages. The 1e-6 lets a
        // band that fits exactly survive rounding.
        if (y + item.height + keep > bodyBottom_ + 1e-6 && !pages_.back().items.empty())
            newPage();
        item.y = y;
        y += item.height;
        pages_.back().items.push_back(item);
    };

    const auto& groups = doc_.groups();
    double ghH = groupHeaderHeight();
    double gfH = totalsHeight(l.group.totals, 0);
    for (size_t g = 0; g < groups.size(); ++g) {
        const Group& grp = groups[g];
        // Rows added before the first beginGroup() form a group without heading.
        bool heading = l.grouped && !grp.values.isEmpty();
        // The check for items avoids an empty page when the current page has not been used yet.
        if (l.grouped && l.group.newPagePerGroup && g > 0 && !pages_.back().items.empty())
            newPage();
        // The heading asks for room for its first row too, so it does not stand alone at the foot
        // of a page: at y 270 with a 7 mm heading, a 6 mm row and the body ending at 280, 283 is
        // too far and both go to the next page.
        if (heading)
            place(PageItem{PageItem::GroupHeader, int(g), 0, 0, ghH}, grp.rows.empty() ? 0 : rowHeightOf(int(g), 0));
        for (size_t r = 0; r < grp.rows.size(); ++r)
            place(PageItem{PageItem::Row, int(g), int(r), 0, rowHeightOf(int(g), int(r))}, 0);
        if (l.grouped && gfH > 0)
            place(PageItem{PageItem::GroupFooter, int(g), 0, 0, gfH}, 0);
    }
    double sumH = totalsHeight(l.summary.totals, int(doc_.summaryLines.size()));
    // The added millimetre matches the offset that emitItem puts above the summary.
    if (sumH > 0 && !groups.empty())
        place(PageItem{PageItem::Summary, 0, 0, 0, sumH + 1.0}, 0);
    // A report without rows has no pages: nothing to show, print or export.
    if (doc_.isEmpty())
        pages_.clear();
}

// One page per record. The record's index is kept in the item's group field, where emitPage reads
// it.
void ReportRenderer::paginateRecords()
{
    pages_.clear();
    const auto& records = doc_.records();
    for (size_t i = 0; i < records.size(); ++i) {
        Page p;
        p.items.push_back(PageItem{PageItem::Record, int(i), 0, 0, paper_.height()});
        pages_.push_back(std::move(p));
    }
}

// The row grows by what its tallest wrapped cell needs beyond one line. With rowH_ 6.2, a text
// line of 4 and a cell of three lines, the extra is 12 - 4 = 8 and the row is 14.2.
double ReportRenderer::rowHeightOf(int group, int row) const
{
    if (!wrap_)
        return rowH_;
    double extra = 0;
    for (int c = 0; c < doc_.layout.columns.size(); ++c) {
        if (!doc_.layout.columns[c].wrap)
            continue;
        const QString t = doc_.cellText(group, row, c);
        if (!t.isEmpty())
            extra = std::max(extra, wrap_->height(t, colX_[size_t(c) + 1] - colX_[size_t(c)]) - wrap_->lineHeight());
    }
    return rowH_ + extra;
}

// Both column indexes are inclusive and must be valid, because the right edge is read from
// colX_[last + 1].
QRectF ReportRenderer::columnRect(int first, int last, double y, double h) const
{
    return QRectF(colX_[size_t(first)], y, colX_[size_t(last) + 1] - colX_[size_t(first)], h);
}

// Painting and searching both go through here, so they see the same texts in the same order. A
// page out of range emits nothing, which writePdf relies on when it asks for page 0 of a report
// without pages.
void ReportRenderer::emitPage(int page, PageSink& sink) const
{
    if (page < 0 || page >= pageCount())
        return;
    if (doc_.layout.isRecord) {
        emitRecord(pages_[size_t(page)].items.front().group, sink);
        return;
    }
    emitHeader(page, sink);
    emitHeadings(sink);
    for (const PageItem& item : pages_[size_t(page)].items)
        emitItem(item, sink);
    emitFooter(page, sink);
}

namespace {

// Lays out header or footer fields: per line, the fields of one alignment are joined.
void emitFields(const ReportDocument& doc, const QList<HeaderField>& fields, double x, double width,
                double y, double lineH, double pt, int page, int pages, PageSink& sink)
{
    int rows = headerRows(fields);
    for (int r = 0; r < rows; ++r) {
        // The three alignments use the same full-width rectangle and so share a line; two left
        // fields "A" and "B" are drawn as one text with four spaces between them.
        for (Align a : {Align::Left, Align::Center, Align::Right}) {
            QStringList parts;
            for (const HeaderField& f : fields)
                if (f.row == r && f.align == a)
                    parts << doc.headerFieldText(f, page, pages);
            if (!parts.isEmpty())
                sink.text(QRectF(x, y + r * lineH, width, lineH), parts.join(QStringLiteral("    ")),
                          TextStyle{pt, false, a});
        }
    }
}

} // namespace

// Starts at the margin and steps down by the heights the constructor added up. Titles are centred
// across the full printable width, not in the space beside the logo.
void ReportRenderer::emitHeader(int page, PageSink& sink) const
{
    const ReportLayout& l = doc_.layout;
    double x = l.margin;
    double w = paper_.width() - 2 * l.margin;
    double y = l.margin;
    double top = y;
    if (l.showLogo && !doc_.logo.isNull())
        sink.image(QRectF(x, y, l.logoSize.width(), l.logoSize.height()), doc_.logo);
    if (l.showCompanyTitle && !doc_.companyTitle.isEmpty()) {
        sink.text(QRectF(x, y, w, lineHeight(11)), doc_.companyTitle, TextStyle{11, true, Align::Center});
        y += lineHeight(11);
    }
    for (const QString& t : doc_.titleLines) {
        sink.text(QRectF(x, y, w, lineHeight(10)), t, TextStyle{10, true, Align::Center});
        y += lineHeight(10);
    }
    if (l.showLogo && !doc_.logo.isNull())
        y = std::max(y, top + l.logoSize.height());
    // Page numbers are 0-based in this class and 1-based in the field texts.
    emitFields(doc_, l.headerFields, x, w, y, lineHeight(l.fontSize + 1), l.fontSize + 1, page + 1,
               pageCount(), sink);
}

void ReportRenderer::emitHeadings(PageSink& sink) const
{
    const ReportLayout& l = doc_.layout;
    if (l.columns.isEmpty())
        return;
    double top = l.margin + headH_;
    double pt = l.fontSize;
    TextStyle bold{pt, true, Align::Center};
    // Without level 0 bands the lower level moves up into the first row.
    int level1Row = hasBand0_ ? 1 : 0;
    std::vector<int> coverTop(size_t(l.columns.size()), 0);   // band rows above a column's heading
    for (const Band& b : l.bands) {
        // Bands reaching outside the columns are cut to them, and last is kept from falling below
        // first, so columnRect gets valid indexes.
        int first = std::clamp(b.first, 0, int(l.columns.size()) - 1);
        int last = std::clamp(b.last, first, int(l.columns.size()) - 1);
        int rowIndex = b.level == 0 ? 0 : level1Row;
        QRectF r = columnRect(first, last, top + rowIndex * rowH_, rowH_);
        sink.box(r, true);
        sink.text(r, b.caption, bold);
        for (int c = first; c <= last; ++c)
            coverTop[size_t(c)] = std::max(coverTop[size_t(c)], rowIndex + 1);
    }
    for (int c = 0; c < l.columns.size(); ++c) {
        const Column& col = l.columns[c];
        // A heading starts right below the lowest band over its column and fills the rest of the
        // block. With two band rows, a column under a level 0 band alone starts at row 1, and one
        // under no band starts at row 0.
        double y = top + coverTop[size_t(c)] * rowH_;
        double h = top + headingsH_ - y;
        QRectF r = columnRect(c, c, y, h);
        sink.box(r, true);
        // A single heading line, whichever of the two it is, is centred in the whole box; two
        // lines are set just above and just below its middle.
        if (col.heading2.isEmpty() || col.heading.isEmpty()) {
            sink.text(r, col.heading.isEmpty() ? col.heading2 : col.heading, bold);
        } else {
            double mid = y + h / 2;
            sink.text(QRectF(r.x(), mid - rowH_, r.width(), rowH_), col.heading, bold);
            sink.text(QRectF(r.x(), mid, r.width(), rowH_), col.heading2, bold);
        }
    }
}

void ReportRenderer::emitFooter(int page, PageSink& sink) const
{
    const ReportLayout& l = doc_.layout;
    if (l.footerFields.isEmpty())
        return;
    double w = paper_.width() - 2 * l.margin;
    emitFields(doc_, l.footerFields, l.margin, w, bodyBottom_ + 2, lineHeight(l.fontSize), l.fontSize,
               page + 1, pageCount(), sink);
}

// Draws the column totals on one line with a rule above, then the sentences, then the extra lines.
// A group of -1 stands for the summary over the whole report.
void ReportRenderer::emitTotals(const QList<Total>& totals, const QString& caption, int group,
                                const QStringList& extra, double y, PageSink& sink) const
{
    const ReportLayout& l = doc_.layout;
    // Clipping is off here, so a total wider than its column is drawn in full.
    TextStyle bold{l.fontSize, true, Align::Left, false, false};
    int firstUsed = int(l.columns.size());
    bool underColumns = false;
    for (const Total& t : totals) {
        if (!t.sentence.isEmpty())
            continue;
        underColumns = true;
        // underColumn, when set, moves a total away from the column it is taken from.
        int c = t.underColumn >= 0 ? t.underColumn : t.column;
        // A total with no valid column is not drawn, but its line is still used up, as
        // totalsHeight counted it.
        if (c < 0 || c >= l.columns.size())
            continue;
        firstUsed = std::min(firstUsed, c);
        TextStyle st = bold;
        st.align = l.columns[c].align;
        sink.text(columnRect(c, c, y, rowH_), doc_.totalText(t, group), st);
    }
    if (underColumns) {
        if (!caption.isEmpty()) {
            // The caption reaches up to the leftmost total: if that is under column 3, it runs
            // from colX_[0] to colX_[3]. An index equal to the column count is valid, being the
            // right edge of the table.
            double right = firstUsed > 0 && firstUsed <= l.columns.size() ? colX_[size_t(firstUsed)]
                                                                         : colX_.back();
            sink.text(QRectF(colX_.front(), y, right - colX_.front(), rowH_), caption, bold);
        }
        sink.line(QLineF(colX_.front(), y, colX_.back(), y));
        y += rowH_;
    }
    for (const Total& t : totals) {
        if (t.sentence.isEmpty())
            continue;
        sink.text(QRectF(colX_.front(), y, colX_.back() - colX_.front(), rowH_), doc_.totalText(t, group), bold);
        y += rowH_;
    }
    for (const QString& s : extra) {
        sink.text(QRectF(colX_.front(), y, colX_.back() - colX_.front(), rowH_), s, bold);
        y += rowH_;
    }
}

void ReportRenderer::emitItem(const PageItem& item, PageSink& sink) const
{
    const ReportLayout& l = doc_.layout;
    switch (item.kind) {
    case PageItem::GroupHeader: {
        const GroupLayout& gl = l.group;
        double w = colX_.back() - colX_.front();
        int grid = std::max(1, gl.gridColumns);
        // Fields are placed on a grid of equal cells independent of the table's columns: 200 mm in
        // 4 grid columns give 50 mm cells, and a field in column 1 starts 50 mm in.
        double cellW = w / grid;
        TextStyle bold{l.fontSize, true, Align::Left};
        if (gl.fields.isEmpty()) {
            QStringList parts;
            for (const QVariant& v : doc_.groups()[size_t(item.group)].values)
                parts << formatValue(v, ValueKind::Text);
            sink.text(QRectF(colX_.front(), item.y, w, rowH_), parts.join(QStringLiteral("  ")), bold);
        }
        for (int f = 0; f < gl.fields.size(); ++f) {
            const GroupField& gf = gl.fields[f];
            sink.text(QRectF(colX_.front() + gf.column * cellW, item.y + gf.row * rowH_, cellW, rowH_),
                      doc_.groupFieldText(item.group, f), bold);
        }
        sink.line(QLineF(colX_.front(), item.y + item.height - 0.3, colX_.back(), item.y + item.height - 0.3));
        break;
    }
    case PageItem::Row: {
        for (int c = 0; c < l.columns.size(); ++c) {
            QString t = doc_.cellText(item.group, item.row, c);
            if (t.isEmpty())
                continue;
            const QRectF r = columnRect(c, c, item.y, item.height);
            // Measured with the same column width as in rowHeightOf, so the block fits the height
            // reserved for the row.
            const double block = l.columns[c].wrap && wrap_ ? wrap_->height(t, r.width()) : 0;
            if (block > 0 && block > wrap_->lineHeight() + 1e-6) {
                // A value of several lines is centred in its row as a block, as the one-line
                // values beside it are; the row's padding below it is left to it as well.
                const double pad = (rowH_ - wrap_->lineHeight()) / 2;
                sink.text(QRectF(r.x(), r.y() + (r.height() - block) / 2, r.width(), block + pad), t,
                          TextStyle{l.fontSize, false, l.columns[c].align, true});
            } else {
                sink.text(r, t, TextStyle{l.fontSize, false, l.columns[c].align});
            }
        }
        if (l.gridLines) {
            double bottom = item.y + item.height;
            sink.line(QLineF(colX_.front(), bottom, colX_.back(), bottom));
            // These are separate pieces for each row, which PaintSink joins when it flushes.
            for (double x : colX_)
                sink.line(QLineF(x, item.y, x, bottom));
        }
        break;
    }
    case PageItem::GroupFooter:
        emitTotals(l.group.totals, l.group.caption, item.group, {}, item.y, sink);
        break;
    case PageItem::Summary:
        emitTotals(l.summary.totals, l.summary.caption, -1, doc_.summaryLines, item.y + 1.0, sink);
        break;
    case PageItem::Record:
        emitRecord(item.group, sink);
        break;
    }
}

// Draws one record, repeated down the page for the number of copies. Rectangles in the layout are
// relative to the corner of a copy.
void ReportRenderer::emitRecord(int record, PageSink& sink) const
{
    const ReportLayout& l = doc_.layout;
    const RecordLayout& rl = l.record;
    int copies = std::max(1, rl.copies);
    // Without a fixed height the copies share the printable height: 297 mm paper with 10 mm
    // margins and 2 copies gives 138.5 each, so the second starts at 148.5.
    double copyH = rl.copyHeight > 0 ? rl.copyHeight : (paper_.height() - 2 * l.margin) / copies;
    const Record& rec = doc_.records()[size_t(record)];
    for (int c = 0; c < copies; ++c) {
        QPointF origin(l.margin, l.margin + c * copyH);
        for (const QRectF& b : rl.boxes)
            sink.box(b.translated(origin), false);
        for (const RecordImage& im : rl.images) {
            QRectF r = im.rect.translated(origin);
            // A record may have fewer images than the layout has places; the frame is drawn all
            // the same.
            if (im.image >= 0 && im.image < rec.images.size())
                sink.image(r, rec.images[im.image]);
            if (im.frame)
                sink.box(r, false);
        }
        for (int t = 0; t < rl.texts.size(); ++t) {
            const RecordText& rt = rl.texts[t];
            QRectF r = rt.rect.translated(origin);
            if (rt.frame)
                sink.box(r, false);
            sink.text(r, doc_.recordText(record, t), TextStyle{rt.pointSize, rt.bold, rt.align, rt.wrap});
        }
    }
}

// The sink is local so that its destructor draws the gathered rules before this returns and the
// caller starts a new page or ends the painter.
void ReportRenderer::paintPage(QPainter& painter, int page, double pixelsPerMm) const
{
    PaintSink sink(painter, pixelsPerMm, doc_.layout.fontFamily);
    emitPage(page, sink);
}

// At 96 dpi, A4 paper of 210 x 297 mm becomes 794 x 1123 pixels. The dots per metre, 3780 here,
// let the saved image keep its physical size.
QImage ReportRenderer::pageImage(int page, double dpi) const
{
    double s = dpi / 25.4;
    QImage img(int(std::lround(paper_.width() * s)), int(std::lround(paper_.height() * s)),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // A new QImage holds undefined pixels, so it must be filled before painting.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    paintPage(p, page, s);
    p.end();
    return img;
}

// Emits page after page into a TextSink and returns the first text containing the search text.
// With a previous hit the search resumes behind it and fromPage is ignored: after page 2, index 5
// it goes on with page 2, index 6. It stops at the last page without starting over.
std::optional<FindHit> ReportRenderer::find(const QString& text, int fromPage,
                                            const std::optional<FindHit>& after) const
{
    if (text.isEmpty())
        return std::nullopt;
    int start = after ? after->page : std::max(0, fromPage);
    for (int p = start; p < pageCount(); ++p) {
        TextSink sink;
        emitPage(p, sink);
        for (size_t i = 0; i < sink.entries.size(); ++i) {
            if (after && p == after->page && int(i) <= after->index)
                continue;
            if (containsIgnoringCase(sink.entries[i].text, text))
                return FindHit{p, int(i), sink.entries[i].rect};
        }
    }
    return std::nullopt;
}

namespace {

// The size is given in portrait form and turned by the orientation: 297 x 210 becomes 210 x 297
// with Landscape. Margins are zero because the emitted positions already include the layout's
// margin.
QPageLayout pageLayoutFor(const QSizeF& paper)
{
    bool wide = paper.width() > paper.height();
    QSizeF portrait = wide ? paper.transposed() : paper;
    QPageSize size(portrait, QPageSize::Millimeter);
    return QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

bool ReportRenderer::writePdf(const QString& path, QString* error) const
{
    QPdfWriter writer(path);
    // Resolution and page layout are set before the painter begins, since the first page takes its
    // size from them.
    writer.setResolution(300);
    writer.setPageLayout(pageLayoutFor(paper_));
    writer.setTitle(doc_.titleLines.value(0));
    writer.setCreator(QStringLiteral("KIRU"));
    QPainter p;
    if (!p.begin(&writer)) {
        if (error)
            *error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(path);
        return false;
    }
    double s = writer.resolution() / 25.4;
    // A report without pages still gives a PDF of one blank page.
    int pages = std::max(1, pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(p, i, s);
    }
    p.end();
    // Looks for the file after the painter has finished, as a last check that something was
    // written.
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(path);
        return false;
    }
    return true;
}

// The first page keeps the chosen name and later ones get their 1-based number: "a/rapor.bmp"
// gives "a/rapor_2.bmp" for page index 1, and a name without suffix gives "rapor_2".
QString ReportRenderer::imagePageName(const QString& path, int page)
{
    if (page == 0)
        return path;
    QFileInfo fi(path);
    QString suffix = fi.suffix();
    QString base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return base + QStringLiteral("_%1").arg(page + 1) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// Stops at the first image that cannot be saved and names it in the error; images saved before it
// stay on disk. A report without pages writes nothing and returns true.
bool ReportRenderer::writeImages(const QString& path, const char* format, double dpi, QString* error) const
{
    for (int i = 0; i < pageCount(); ++i) {
        QString name = imagePageName(path, i);
        QImage img = pageImage(i, dpi);
        // The comparison is exact, so quality 90 applies to "JPEG" and other format names get Qt's
        // default.
        if (!img.save(name, format, qstrcmp(format, "JPEG") == 0 ? 90 : -1)) {
            if (error)
                *error = QStringLiteral("Dosya yazılamadı: %1").arg(name);
            return false;
        }
    }
    return true;
}

// Offers the full page range, with 1 as the lowest end because printer pages count from 1.
void ReportRenderer::setupPrinter(QPrinter& printer) const
{
    printer.setPageLayout(pageLayoutFor(paper_));
    printer.setFromTo(1, std::max(1, pageCount()));
}

bool ReportRenderer::print(QPrinter& printer, QString* error) const
{
    // Positions are measured from the paper's corner.
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Yazıcı hazır değil.");
        return false;
    }
    int from = 0, to = pageCount() - 1;
    // The printer's range is 1-based and inclusive: pages 2 to 3 become indexes 1 to 2. The end is
    // held to the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = std::min(to, printer.toPage() - 1);
    }
    double s = printer.resolution() / 25.4;
    for (int i = from; i <= to; ++i) {
        // The printer starts with a page open, so a new one is requested only between pages.
        if (i > from)
            printer.newPage();
        paintPage(p, i, s);
    }
    p.end();
    return true;
}

} // namespace report
