/*
 * Shows a report as page images in a modal, scrollable window and passes it on to saving, printing
 * and searching. The form keeps its own copy of the document and a ReportRenderer built from it;
 * PageView borrows that renderer and paints pages from it. Zooming hands the same renderer over
 * again at another scale, which drops the images drawn so far. The save and print dialogs are
 * reached through replaceable functions. The current page is not stored but worked out from the
 * scroll bar when it is needed.
 */
#include "reports/tfrpreviewform.h"

#include "data/paths.h"
#include "data/messages.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace report {

namespace {

// Returns a reference, so setSaveDialog() assigns to the same object that quickExport() tests; an
// empty function means the real dialog is used.
SaveDialogFunction& saveDialogHook()
{
    static SaveDialogFunction f;
    return f;
}

PrintDialogFunction& printDialogHook()
{
    static PrintDialogFunction f;
    return f;
}

std::optional<SaveChoice> realSaveDialog(QWidget* parent, const QStringList& filters, int preselected)
{
    QFileDialog dlg(parent, QStringLiteral("Raporu Kaydet"), paths::dialogFolder());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(filters);
    if (preselected >= 1 && preselected <= filters.size())
        dlg.selectNameFilter(filters[preselected - 1]);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    // Filter numbers count from 1. A filter that is not in the list gives -1 + 1 = 0, which max()
    // raises to 1.
    int index = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return SaveChoice{dlg.selectedFiles().front(), std::max(index, 1)};
}

bool realPrintDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Raporu Yazdır"));
    return dlg.exec() == QDialog::Accepted;
}

constexpr int kGap = 12;   // pixels around and between the pages

} // namespace

void setSaveDialog(SaveDialogFunction f) { saveDialogHook() = std::move(f); }
void setPrintDialog(PrintDialogFunction f) { printDialogHook() = std::move(f); }

// The pages one below the other; only the pages in sight are drawn, each once per zoom.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent)
    {
        // Qt does not clear the background of an opaque widget, so paintEvent() has to fill the
        // whole exposed area itself, gaps included.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Borrows the renderer, which must not be null and must outlive its use here. The cached
    // images are dropped because they were drawn for the former renderer or scale. At 96 dpi and
    // zoom 1, an A4 page of 210 x 297 mm becomes 794 x 1123 pixels.
    void setRenderer(const ReportRenderer* r, double zoom)
    {
        renderer_ = r;
        zoom_ = zoom;
        cache_.clear();
        double pxPerMm = pixelsPerMm();
        pageW_ = int(std::lround(r->paperSize().width() * pxPerMm));
        pageH_ = int(std::lround(r->paperSize().height() * pxPerMm));
        int pages = std::max(1, r->pageCount());
        setFixedSize(pageW_ + 2 * kGap, pages * (pageH_ + kGap) + kGap);
        update();
    }

    void setHighlight(std::optional<FindHit> hit)
    {
        hit_ = hit;
        update();
    }

    double pixelsPerMm() const { return logicalDpiX() / 25.4 * zoom_; }
    int pageTop(int page) const { return kGap + page * (pageH_ + kGap); }
    // The page at height y, each gap being split halfway between its neighbours. With pages 1000
    // pixels high, page 1 starts at 1024; y = 1018 gives (1018 - 6) / 1012 = 1, while 1017 gives
    // 0. The clamp keeps positions beyond the pages on the first or last one.
    int pageAt(int y) const { return std::clamp((y - kGap / 2) / (pageH_ + kGap), 0, std::max(0, renderer_->pageCount() - 1)); }

    const QImage& image(int page) const
    {
        auto it = cache_.find(page);
        if (it != cache_.end())
            return it->second;
        // Bounds memory to nine images. The lowest page number goes first, because the map is
        // ordered by page. A reference returned earlier may end here, so callers use or copy it at
        // once.
        if (cache_.size() > 8)
            cache_.erase(cache_.begin());
        QImage img(pageW_, pageH_, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        renderer_->paintPage(p, page, pixelsPerMm());
        p.end();
        return cache_.emplace(page, std::move(img)).first->second;
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(128, 128, 128));
        if (!renderer_ || renderer_->pageCount() == 0)
            return;
        int first = pageAt(e->rect().top());
        int last = pageAt(e->rect().bottom());
        for (int page = first; page <= last; ++page) {
            QRect r(kGap, pageTop(page), pageW_, pageH_);
            // Half a gap counts towards a page, so an exposed strip of gap can name a page that is
            // itself out of sight; skipping it avoids rendering it.
            if (!r.intersects(e->rect()))
                continue;
            p.drawImage(r.topLeft(), image(page));
            if (hit_ && hit_->page == page) {
                // The hit is in millimetres from the page's corner, so it is scaled like the page
                // and stays in place at either zoom.
                double s = pixelsPerMm();
                QRectF h(r.x() + hit_->rect.x() * s, r.y() + hit_->rect.y() * s, hit_->rect.width() * s,
                         hit_->rect.height() * s);
                p.fillRect(h, QColor(255, 200, 0, 90));
                p.setPen(QPen(QColor(220, 120, 0), 2));
                p.drawRect(h);
            }
        }
    }

private:
    const ReportRenderer* renderer_ = nullptr;
    double zoom_ = 1.0;
    int pageW_ = 0, pageH_ = 0;
    mutable std::map<int, QImage> cache_;
    std::optional<FindHit> hit_;
};

void showReport(QWidget* parent, const ReportDocument& doc)
{
    TfrPreviewForm form(doc, parent);
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
    form.exec();
}

bool showReportFile(QWidget* parent, const QString& path)
{
    ReportDocument doc;
    QString error;
    if (!loadPreparedReport(path, doc, &error)) {
        msg::error(parent, error);
        return false;
    }
    showReport(parent, doc);
    return true;
}

} // namespace report

using namespace report;

TfrPreviewForm::TfrPreviewForm(const ReportDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc)
{
    setWindowTitle(QStringLiteral("Önizleme"));
    resize(1000, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    auto add = [&](const QString& caption, auto slot) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        buttons_ << b;
    };
    add(QStringLiteral("200%"), [this] { zoomCommand(); });
    add(QStringLiteral("Raporu Kaydet"), [this] { saveCommand(); });
    add(QStringLiteral("Raporu Yazdır"), [this] { printCommand(); });
    add(QStringLiteral("Rapor Arama"), [this] { findCommand(); });
    add(QStringLiteral("Excel'e Aktar"), [this] { quickExport(ExportFormat::Excel); });
    add(QStringLiteral("Bmp'ye Aktar"), [this] { quickExport(ExportFormat::Bmp); });
    add(QStringLiteral("Jpeg'e Aktar"), [this] { quickExport(ExportFormat::Jpeg); });
    add(QStringLiteral("Html'e Aktar"), [this] { quickExport(ExportFormat::Html); });
    add(QStringLiteral("Raporu Kapat"), [this] { closeCommand(); });
    bar->addStretch(1);
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    layout->addLayout(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);
    layout->addWidget(scroll_, 1);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updatePageLabel(); });
    rebuild();
}

TfrPreviewForm::~TfrPreviewForm() = default;

void TfrPreviewForm::rebuild()
{
    renderer_ = std::make_unique<ReportRenderer>(doc_);
    // The view must get the new renderer at once, since the assignment above destroys any renderer
    // it pointed to before.
    view_->setRenderer(renderer_.get(), zoom_);
    updatePageLabel();
}

QToolButton* TfrPreviewForm::button(const QString& caption) const
{
    for (QToolButton* b : buttons_)
        if (b->text() == caption)
            return b;
    return nullptr;
}

int TfrPreviewForm::currentPage() const
{
    return view_->pageAt(scroll_->verticalScrollBar()->value() + view_->pageTop(0));
}

QImage TfrPreviewForm::pageImage(int page) const
{
    if (page < 0 || page >= renderer_->pageCount())
        return {};
    return view_->image(page);
}

void TfrPreviewForm::updatePageLabel()
{
    int pages = renderer_->pageCount();
    pageLabel_->setText(pages == 0 ? QString()
                                   : QStringLiteral("Sayfa %1 / %2").arg(currentPage() + 1).arg(pages));
}

// Scrolls to 6 pixels above the page, so that currentPage() reads the same page back, unless the
// bar reaches its end first. With pages 1000 pixels high, page 2 starts at 2036 and the bar goes
// to 2030; currentPage() looks up 2030 + 12, and (2042 - 6) / 1012 = 2.
void TfrPreviewForm::showPage(int page)
{
    if (page < 0 || page >= renderer_->pageCount())
        return;
    scroll_->verticalScrollBar()->setValue(view_->pageTop(page) - 6);
    updatePageLabel();
}

void TfrPreviewForm::zoomCommand()
{
    // Read before the scale changes, because the same scroll value can mean another page
    // afterwards.
    int page = currentPage();
    zoom_ = zoom_ == 2.0 ? 1.0 : 2.0;
    view_->setRenderer(renderer_.get(), zoom_);
    showPage(page);
}

void TfrPreviewForm::saveCommand()
{
    quickExport(std::nullopt);
}

// Both kinds of saving end here: saveCommand() passes no format, and an export button's format
// only preselects a filter. The format written follows from the filter and file name that the
// dialog returns.
void TfrPreviewForm::quickExport(std::optional<ExportFormat> format)
{
    if (renderer_->pageCount() == 0 || doc_.isEmpty())
        return;
    const QStringList filters = saveDialogFilters();
    int preselected = preselectedFilter(format);
    SaveDialogFunction& hook = saveDialogHook();
    std::optional<SaveChoice> choice = hook ? hook(this, filters, preselected) : realSaveDialog(this, filters, preselected);
    if (!choice)
        return;
    std::optional<SaveTarget> target = resolveSaveChoice(choice->filterIndex, choice->fileName);
    if (!target)
        return;
    // The dialog asked about the name it showed; a name changed to the filter's extension
    // may be another existing file.
    if (target->renamed && QFile::exists(target->path) &&
        !msg::question(this, QStringLiteral("%1 dosyası zaten var.\nÜzerine yazılsın mı?").arg(target->path)))
        return;
    QString error;
    if (!exportReport(doc_, target->format, target->path, &error))
        msg::error(this, error.isEmpty() ? QStringLiteral("Rapor dışa aktarılamadı.") : error);
    view_->update();
}

void TfrPreviewForm::printCommand()
{
    if (renderer_->pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc_.titleLines.value(0, QStringLiteral("Rapor")));
    // Done before the dialog, so that what the user picks there comes later and reaches print().
    renderer_->setupPrinter(printer);
    PrintDialogFunction& hook = printDialogHook();
    bool ok = hook ? hook(this, printer) : realPrintDialog(this, printer);
    if (!ok)
        return;
    QString error;
    if (!renderer_->print(printer, &error))
        msg::error(this, error);
}

void TfrPreviewForm::findCommand()
{
    if (renderer_->pageCount() == 0)
        return;
    std::optional<QString> text = msg::askText(this, QStringLiteral("Rapor Arama"), QStringLiteral("Aranacak metin :"), false);
    if (!text || text->isEmpty())
        return;
    // The same text again carries on from the last hit. Another text, or one whose last search
    // failed, starts at the page in sight with no hit to continue from.
    std::optional<FindHit> after = (*text == lastFind_) ? lastHit_ : std::nullopt;
    std::optional<FindHit> hit = renderer_->find(*text, after ? after->page : currentPage(), after);
    lastFind_ = *text;
    lastHit_ = hit;
    view_->setHighlight(hit);
    if (!hit) {
        msg::info(this, QStringLiteral("Aranan metin bulunamadı."));
        return;
    }
    showPage(hit->page);
    double s = view_->pixelsPerMm();
    // showPage() brings up the top of the page, so a hit further down needs this second scroll.
    // The vertical margin, the hit's height plus 40, keeps it clear of the edge.
    scroll_->ensureVisible(view_->width() / 2, view_->pageTop(hit->page) + int(hit->rect.center().y() * s), 10,
                           int(hit->rect.height() * s) + 40);
    updatePageLabel();
}

void TfrPreviewForm::closeCommand()
{
    reject();
}
