#pragma once
// The report preview: a modal window showing the pages of a report, with the toolbar
// "200%", "Raporu Kaydet", "Raporu Yazdır", "Rapor Arama", four quick exports and
// "Raporu Kapat".
//
//     report::showReport(this, doc);          // modal preview of a document
//     report::showReportFile(this, path);     // modal preview of a saved prepared report

#include "reports/reportdocument.h"
#include "reports/reportexport.h"
#include "reports/reportrenderer.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace report {

// What the save dialog returns: the chosen file name and the chosen filter's index (from 1).
struct SaveChoice {
    QString fileName;
    int filterIndex = 1;
};
// Shows a save dialog with `filters` and `preselected` (from 1); nullopt when cancelled.
using SaveDialogFunction =
    std::function<std::optional<SaveChoice>(QWidget* parent, const QStringList& filters, int preselected)>;
// Sets up the printer (the print dialog); false when cancelled.
using PrintDialogFunction = std::function<bool(QWidget* parent, QPrinter& printer)>;

// Tests replace the dialogs; an empty function restores the real ones.
void setSaveDialog(SaveDialogFunction f);
void setPrintDialog(PrintDialogFunction f);

void showReport(QWidget* parent, const ReportDocument& doc);
// Opens a prepared report file in the preview; a file that cannot be read is said in a message.
bool showReportFile(QWidget* parent, const QString& path);

class PageView;

} // namespace report

class TfrPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrPreviewForm(const report::ReportDocument& doc, QWidget* parent = nullptr);
    ~TfrPreviewForm() override;

    const report::ReportDocument& document() const { return doc_; }
    const report::ReportRenderer& renderer() const { return *renderer_; }
    double zoom() const { return zoom_; }
    int currentPage() const;
    QToolButton* button(const QString& caption) const;
    // The image of page `page` as the view shows it at the current zoom.
    QImage pageImage(int page) const;

public slots:
    void zoomCommand();                               // "200%": 200 %, pressed again 100 %
    void saveCommand();                               // "Raporu Kaydet"
    void printCommand();                              // "Raporu Yazdır"
    void findCommand();                               // "Rapor Arama"
    // The quick exports: the save dialog with `format` preselected.
    void quickExport(std::optional<report::ExportFormat> format);
    void closeCommand();                              // "Raporu Kapat"
    void showPage(int page);

private:
    void rebuild();
    void updatePageLabel();

    report::ReportDocument doc_;
    std::unique_ptr<report::ReportRenderer> renderer_;
    double zoom_ = 1.0;
    QScrollArea* scroll_ = nullptr;
    report::PageView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QList<QToolButton*> buttons_;
    QString lastFind_;
    std::optional<report::FindHit> lastHit_;
};
