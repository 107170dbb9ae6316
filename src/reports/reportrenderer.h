#pragma once
// Paginates a ReportDocument and draws its pages with QPainter: on the preview, the printer,
// a PDF file and page images. Positions are millimetres on the paper; a device scale
// (pixels per millimetre) turns them into pixels.
//
// Pagination: the page header (company title, title lines, header fields) and the column
// headings are repeated on every page; a group heading always has its group's first row under
// it on the same page; a row never splits. A row is one line high, or as high as the lines a
// value of a wrapping column takes.

#include "reports/reportdocument.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace report {

// One band of the body as placed on a page.
struct PageItem {
    enum Kind { GroupHeader, Row, GroupFooter, Summary, Record };
    Kind kind = Row;
    int group = 0;         // group (or record) index
    int row = 0;           // row index within the group
    double y = 0;          // millimetres from the paper's top
    double height = 0;
};

struct Page {
    std::vector<PageItem> items;
};

// The room kept free left and right of a text inside its rectangle, millimetres.
inline constexpr double kTextPadding = 0.8;

// What one page draws, in millimetres: texts, lines, frames and images. The painter, the
// find command and the tests all read pages through this. A text is drawn at its point size
// exactly, at any scale, so that what fits on the printed page fits on the preview too.
struct TextStyle {
    double pointSize = 8;
    bool bold = false;
    Align align = Align::Left;
    bool wrap = false;
    bool clip = true;      // false: a longer text runs over its rectangle (totals)
};

class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void text(const QRectF& rect, const QString& text, const TextStyle& style) = 0;
    virtual void line(const QLineF& line) = 0;
    virtual void box(const QRectF& rect, bool shaded) = 0;
    virtual void image(const QRectF& rect, const QImage& image) = 0;
};

struct FindHit {
    int page = 0;
    int index = 0;         // running number of the text on its page
    QRectF rect;           // millimetres
};

class ReportRenderer {
public:
    explicit ReportRenderer(const ReportDocument& doc);
    ~ReportRenderer();
    ReportRenderer(const ReportRenderer&) = delete;
    ReportRenderer& operator=(const ReportRenderer&) = delete;

    const ReportDocument& document() const { return doc_; }
    int pageCount() const { return int(pages_.size()); }
    const std::vector<Page>& pages() const { return pages_; }
    QSizeF paperSize() const { return paper_; }            // millimetres

    // Emits everything page `page` (0-based) shows.
    void emitPage(int page, PageSink& sink) const;
    // Draws page `page` with its top-left corner at the painter's origin.
    void paintPage(QPainter& painter, int page, double pixelsPerMm) const;
    // The page as an image at `dpi` on white.
    QImage pageImage(int page, double dpi) const;

    // Finds the next text containing `text` (ignoring case the Turkish way) after `after`, or from the
    // start of page `fromPage` when `after` is empty.
    std::optional<FindHit> find(const QString& text, int fromPage,
                                const std::optional<FindHit>& after = std::nullopt) const;

    bool writePdf(const QString& path, QString* error = nullptr) const;
    // Writes one image per page: the first at `path`, the others at "<name>_2.<ext>" and so on.
    // `format` is "BMP" or "JPEG".
    bool writeImages(const QString& path, const char* format, double dpi, QString* error = nullptr) const;
    // Sets the printer to the report's paper and orientation and offers all pages; call it
    // before the print dialog, so that the dialog shows them and the person may change them.
    void setupPrinter(QPrinter& printer) const;
    // Prints every page (or the printer's page range) on an already set-up printer.
    bool print(QPrinter& printer, QString* error = nullptr) const;

    // The file name of page `page` (0-based) of an image export to `path`.
    static QString imagePageName(const QString& path, int page);

    // Heights in millimetres (for tests and the preview).
    double rowHeight() const { return rowH_; }
    double bodyTop() const { return bodyTop_; }
    double bodyBottom() const { return bodyBottom_; }

private:
    void paginate();
    void paginateRecords();
    double groupHeaderHeight() const;
    double totalsHeight(const QList<Total>& totals, int extraLines) const;
    void emitHeader(int page, PageSink& sink) const;
    void emitHeadings(PageSink& sink) const;
    void emitFooter(int page, PageSink& sink) const;
    void emitItem(const PageItem& item, PageSink& sink) const;
    void emitTotals(const QList<Total>& totals, const QString& caption, int group,
                    const QStringList& extra, double y, PageSink& sink) const;
    void emitRecord(int record, PageSink& sink) const;
    QRectF columnRect(int first, int last, double y, double h) const;
    // A row's height: one line, or as many as its longest wrapped value takes.
    double rowHeightOf(int group, int row) const;

    const ReportDocument& doc_;
    std::vector<Page> pages_;
    QSizeF paper_;
    std::vector<double> colX_;   // left edge of every column, and the right edge of the last
    double rowH_ = 4.5;
    double headH_ = 0;           // page header height
    double headingsH_ = 0;       // column headings height
    double footH_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    int bandRows_ = 0;
    bool hasBand0_ = false, hasBand1_ = false;
    int headingLines_ = 1;
    class WrapMeasure;
    std::unique_ptr<WrapMeasure> wrap_;   // only for layouts with a wrapping column
};

} // namespace report
