#include "reports/tfrpreviewform.h"
#include "reportsample.h"
#include "testdatabase.h"
#include "data/paths.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace report;
using testing_support::messages;

namespace {

// Stands in for the save dialog: remembers what it was shown and answers with `answer`.
struct FakeSaveDialog {
    int calls = 0;
    QStringList filters;
    // Counts from 1, like SaveChoice::filterIndex, so `filters[preselected - 1]` is the entry
    // shown as chosen.
    int preselected = 0;
    // Empty means the user cancels, and a fresh FakeSaveDialog starts out that way, so a test that
    // wants a file must set it.
    std::optional<SaveChoice> answer;   // filterIndex 0: keep the preselected one
};

class ReportPreviewTest : public testing_support::TempEnvironment {
protected:
    void SetUp() override
    {
        TempEnvironment::SetUp();
        setSaveDialog([this](QWidget*, const QStringList& f, int pre) -> std::optional<SaveChoice> {
            ++dialog.calls;
            dialog.filters = f;
            dialog.preselected = pre;
            if (!dialog.answer)
                return std::nullopt;
            // The index is filled into a copy. Written into `dialog.answer`, the 0 would be lost
            // and the next export would reuse the format of the previous one.
            SaveChoice c = *dialog.answer;
            if (c.filterIndex == 0)
                c.filterIndex = pre;
            return c;
        });
        // No real print dialog ever opens in a test.
        setPrintDialog([](QWidget*, QPrinter&) { return false; });
    }
    void TearDown() override
    {
        // The save hook captured `this`, so it has to go before the fixture is destroyed.
        setSaveDialog({});
        setPrintDialog({});
        TempEnvironment::TearDown();
    }
    QString file(const QString& name) const { return QDir(root()).filePath(name); }
    FakeSaveDialog dialog;
    // 3 groups of 20 rows, 60 in all. Each test gets its own fixture object, so a test may change
    // the layout without touching the others.
    ReportDocument doc = report_sample::overtimeReport(3, 20);
};

// Gives empty bytes when the file cannot be opened, so a check such as startsWith("PK") fails
// plainly on a missing file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(ReportPreviewTest, ToolbarCarriesTheCommandsInOrder)
{
    TfrPreviewForm form(doc);
    QStringList captions;
    // Collects every tool button below the form in the order of the object tree, so a new button
    // has to be added to the expected list at the same place.
    for (QToolButton* b : form.findChildren<QToolButton*>())
        captions << b->text();
    EXPECT_EQ(captions, (QStringList{"200%", "Raporu Kaydet", "Raporu Yazdır", "Rapor Arama", "Excel'e Aktar",
                                     "Bmp'ye Aktar", "Jpeg'e Aktar", "Html'e Aktar", "Raporu Kapat"}));
}

TEST_F(ReportPreviewTest, QuickExportsPreselectTheirFormatAndWriteWithItsExtension)
{
    // Every case types "aylik.txt". The four formats replace .txt with their own extension, while
    // the prepared report keeps the name as typed.
    struct Case {
        QString button;
        QString preselected;
        QString written;
    } cases[] = {
        {QStringLiteral("Excel'e Aktar"), QStringLiteral("Excel file (*.xlsx)"), QStringLiteral("aylik.xlsx")},
        {QStringLiteral("Bmp'ye Aktar"), QStringLiteral("BMP file (*.bmp)"), QStringLiteral("aylik.bmp")},
        {QStringLiteral("Jpeg'e Aktar"), QStringLiteral("JPEG file (*.jpg)"), QStringLiteral("aylik.jpg")},
        {QStringLiteral("Html'e Aktar"), QStringLiteral("HTML dosyasi (*.htm)"), QStringLiteral("aylik.htm")},
        {QStringLiteral("Raporu Kaydet"), QStringLiteral("Rapor dosyasi (*.frp)"), QStringLiteral("aylik.txt")},
    };
    TfrPreviewForm form(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        // Puts `calls` back to 0, so the count below belongs to this click alone.
        dialog = FakeSaveDialog{};
        dialog.answer = SaveChoice{file(QStringLiteral("aylik.txt")), 0};
        QFile::remove(file(QStringLiteral("aylik.txt")));
        // The next line uses the pointer, so a missing caption has to end the test here.
        ASSERT_TRUE(form.button(c.button));
        form.button(c.button)->click();
        ASSERT_EQ(dialog.calls, 1);
        // The same list every time: the prepared report, then every format once.
        EXPECT_EQ(dialog.filters, saveDialogFilters());
        // value() returns an empty string for an index out of range, so a wrong preselection shows
        // as a mismatch.
        EXPECT_EQ(dialog.filters.value(dialog.preselected - 1), c.preselected);
        EXPECT_TRUE(QFile::exists(file(c.written)));
    }
    // An .xlsx file is a ZIP archive, and those begin with "PK".
    EXPECT_TRUE(readAll(file(QStringLiteral("aylik.xlsx"))).startsWith("PK"));
    EXPECT_TRUE(readAll(file(QStringLiteral("aylik.htm"))).contains("<table>"));
    EXPECT_FALSE(QImage(file(QStringLiteral("aylik.bmp"))).isNull());
    EXPECT_FALSE(QImage(file(QStringLiteral("aylik.jpg"))).isNull());
    // "Raporu Kaydet" kept the typed name and wrote the prepared report.
    ReportDocument back;
    EXPECT_TRUE(loadPreparedReport(file(QStringLiteral("aylik.txt")), back));
    EXPECT_TRUE(messages().texts.isEmpty());
}

TEST_F(ReportPreviewTest, ADottedNameKeepsItsEndAndGetsTheFormatsExtension)
{
    // Only an ending that belongs to the format is replaced: "liste.HTML" becomes "liste.htm",
    // whatever its case. In "günlük-04.01" the ".01" is part of the name, so ".pdf" is added after
    // it.
    struct Case {
        QString typed;
        ExportFormat format;
        QString written;
        QString notWritten;
    } cases[] = {
        {QStringLiteral("günlük-04.01"), ExportFormat::Pdf, QStringLiteral("günlük-04.01.pdf"), QStringLiteral("günlük-04.pdf")},
        {QStringLiteral("ay.sonu"), ExportFormat::Excel, QStringLiteral("ay.sonu.xlsx"), QStringLiteral("ay.xlsx")},
        {QStringLiteral("liste.HTML"), ExportFormat::Html, QStringLiteral("liste.htm"), QStringLiteral("liste.HTML.htm")},
    };
    TfrPreviewForm form(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The index is given outright because this button preselects the prepared report, which
        // would leave the typed name alone.
        dialog.answer = SaveChoice{file(c.typed), preselectedFilter(c.format)};
        form.button(QStringLiteral("Raporu Kaydet"))->click();
        EXPECT_TRUE(QFile::exists(file(c.written)));
        EXPECT_FALSE(QFile::exists(file(c.notWritten)));
    }
    EXPECT_TRUE(readAll(file(QStringLiteral("günlük-04.01.pdf"))).startsWith("%PDF"));
    EXPECT_TRUE(messages().texts.isEmpty());
}

TEST_F(ReportPreviewTest, PreparedReportEntryInAQuickExportKeepsTheTypedName)
{
    TfrPreviewForm form(doc);
    // Entry 1 is the prepared report. It overrules the Excel format asked for below, and the file
    // keeps its .xlsx name although it holds a prepared report.
    dialog.answer = SaveChoice{file(QStringLiteral("rapor.xlsx")), 1};
    form.quickExport(ExportFormat::Excel);
    ReportDocument back;
    QString error;
    ASSERT_TRUE(loadPreparedReport(file(QStringLiteral("rapor.xlsx")), back, &error)) << error.toStdString();
    EXPECT_EQ(back.rowCount(), doc.rowCount());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("rapor.frp"))));
}

TEST_F(ReportPreviewTest, AnotherFormatPickedInTheDialogWins)
{
    TfrPreviewForm form(doc);
    dialog.answer = SaveChoice{file(QStringLiteral("liste.xlsx")), preselectedFilter(ExportFormat::Csv)};
    form.quickExport(ExportFormat::Excel);
    // The picked format decides both the content and the extension: "liste.xlsx" becomes
    // "liste.csv", which opens with the UTF-8 byte order mark.
    EXPECT_TRUE(readAll(file(QStringLiteral("liste.csv"))).startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("liste.xlsx"))));
}

TEST_F(ReportPreviewTest, EmptyPreviewDoesNothing)
{
    // A layout without rows gives no pages at all, and the commands below then stop before any
    // dialog or message.
    ReportDocument empty(report_sample::overtimeLayout());
    TfrPreviewForm form(empty);
    EXPECT_EQ(form.renderer().pageCount(), 0);
    dialog.answer = SaveChoice{file(QStringLiteral("bos.xlsx")), 0};
    for (const char* caption : {"Excel'e Aktar", "Bmp'ye Aktar", "Jpeg'e Aktar", "Html'e Aktar", "Raporu Kaydet",
                                "Rapor Arama", "Raporu Yazdır"})
        form.button(QString::fromUtf8(caption))->click();
    EXPECT_EQ(dialog.calls, 0);
    EXPECT_TRUE(messages().texts.isEmpty());
    // The wildcard also catches a file written under another extension.
    EXPECT_TRUE(QDir(root()).entryList({QStringLiteral("bos*")}).isEmpty());
}

TEST_F(ReportPreviewTest, ChangedNameOfAnExistingFileAsksBeforeOverwriting)
{
    TfrPreviewForm form(doc);
    QString target = file(QStringLiteral("ay.xlsx"));
    {
        // The inner block closes the file, so "eski" is on disk before the export looks at it.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    // The dialog was given "ay.txt", which does not exist. The extension turns it into "ay.xlsx",
    // which does, so the form itself has to ask.
    dialog.answer = SaveChoice{file(QStringLiteral("ay.txt")), 0};
    messages().answer = false;
    form.quickExport(ExportFormat::Excel);
    ASSERT_EQ(messages().kinds.size(), 1u);
    EXPECT_EQ(messages().kinds[0], msg::Kind::Question);
    EXPECT_TRUE(messages().texts[0].contains(target));
    // A refusal leaves the old content untouched, and the single message above shows that no error
    // follows it.
    EXPECT_EQ(readAll(target), QByteArray("eski"));

    messages().clear();
    messages().answer = true;
    form.quickExport(ExportFormat::Excel);
    EXPECT_EQ(messages().kinds.size(), 1u);
    EXPECT_TRUE(readAll(target).startsWith("PK"));

    // A name the dialog itself showed (extension unchanged) is not asked about again.
    messages().clear();
    dialog.answer = SaveChoice{target, 0};
    form.quickExport(ExportFormat::Excel);
    EXPECT_TRUE(messages().texts.isEmpty());
}

TEST_F(ReportPreviewTest, CancelWritesNothingAndAnExportErrorIsShown)
{
    TfrPreviewForm form(doc);
    dialog.answer.reset();
    form.quickExport(ExportFormat::Html);
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_TRUE(messages().texts.isEmpty());

    // The folders in this path do not exist, so opening the file for writing fails.
    dialog.answer = SaveChoice{file(QStringLiteral("olmayan/klasor/rapor.htm")), 0};
    form.quickExport(ExportFormat::Html);
    ASSERT_EQ(messages().kinds.size(), 1u);
    EXPECT_EQ(messages().kinds[0], msg::Kind::Error);
    EXPECT_TRUE(messages().texts[0].contains(QStringLiteral("yazılamadı")));
    // The preview stays usable: the next export goes through.
    messages().clear();
    dialog.answer = SaveChoice{file(QStringLiteral("rapor.htm")), 0};
    form.quickExport(ExportFormat::Html);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("rapor.htm"))));
    EXPECT_TRUE(messages().texts.isEmpty());
}

TEST_F(ReportPreviewTest, FindGoesFromHitToHitAndSaysWhenNothingIsLeft)
{
    TfrPreviewForm form(doc);
    // "Ümit Doğan" is on the first page; searching on finds further rows, then nothing.
    int hits = 0;
    // One answer for each of the at most 40 rounds, typed in lower case to show that case does not
    // matter.
    messages().textAnswers = QStringList(40, QStringLiteral("ümit doğan"));
    const QString none = QStringLiteral("Aranan metin bulunamadı.");
    // Ends at the first "not found" message. If the search started over from the top, `hits` would
    // run on past `expected`.
    for (int i = 0; i < 40 && !messages().texts.contains(none); ++i) {
        form.findCommand();
        if (!messages().texts.contains(none))
            ++hits;
    }
    int expected = 0;
    // Counts the name in the document itself, independently of the renderer and its search.
    for (const Group& g : doc.groups())
        for (const QVariantList& r : g.rows)
            expected += r[report_sample::cAd].toString() == QStringLiteral("Ümit Doğan") ? 1 : 0;
    // With a single hit, going on to the next one would not be tested.
    ASSERT_GT(expected, 1);
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(messages().texts.count(none), 1);
}

TEST_F(ReportPreviewTest, ZoomDoublesThePageAndPrintingWritesEveryPage)
{
    TfrPreviewForm form(doc);
    QSize normal = form.pageImage(0).size();
    form.button(QStringLiteral("200%"))->click();
    EXPECT_EQ(form.zoom(), 2.0);
    QSize doubled = form.pageImage(0).size();
    // Both widths are whole pixels, so doubling the rounded one can miss by a pixel or two.
    EXPECT_NEAR(doubled.width(), normal.width() * 2, 2);
    form.zoomCommand();
    EXPECT_EQ(form.zoom(), 1.0);

    QString pdf = file(QStringLiteral("baski.pdf"));
    // `pdf` is captured by reference, so giving it a new name further down sends the second print
    // to another file.
    setPrintDialog([&](QWidget*, QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    form.printCommand();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Also fails when pdfinfo cannot be started.
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QStringLiteral("Pages:           %1").arg(form.renderer().pageCount())));

    // A landscape report reaches the printer on its side.
    doc.layout.landscape = true;
    TfrPreviewForm wide(doc);
    pdf = file(QStringLiteral("yatay.pdf"));
    wide.printCommand();
    QProcess wideInfo;
    wideInfo.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(wideInfo.waitForFinished(20000));
    QString out = QString::fromUtf8(wideInfo.readAllStandardOutput());
    // A4 on its side is 297 x 210 mm, which is 841.89 x 595.28 points. The pattern accepts 841 or
    // 842, with or without decimals.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))))
        << out.toStdString();
}

TEST_F(ReportPreviewTest, UnreadableReportFileIsSaid)
{
    QString bad = file(QStringLiteral("bozuk.frp"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<xml/>");
    // `f` stays in scope, so it is closed by hand to get the bytes to disk before the report is
    // opened.
    f.close();
    EXPECT_FALSE(showReportFile(nullptr, bad));
    ASSERT_EQ(messages().texts.size(), 1);
    EXPECT_EQ(messages().texts[0], QStringLiteral("Dosya bir rapor dosyası değil."));
}

TEST_F(ReportPreviewTest, SaveDialogOpensInTheDataRoot)
{
    setSaveDialog({});
    TfrPreviewForm form(report_sample::overtimeReport(1, 3));
    EXPECT_EQ(testing_support::fileDialogFolder([&] { form.quickExport(std::nullopt); }),
              QDir(paths::dataRoot()).absolutePath());
}
