// Renders the sample report (and a receipt and an ID card) to PNG at 100 % and 200 % as the
// preview shows them, to PDF and to every export format, into the folder given as argument.
//   reportdemo --layouts DIR   the first page of every report layout but the payroll ones
//                              over the longest values met in practice,
//                              and the grids of the leave and users screens, as PNG files in DIR;
//                              prints every text that is cut off
#include "../../tests/reports/reportsample.h"
#include "../../tests/support/accountsamples.h"
#include "../../tests/support/gridfit.h"
#include "../../tests/support/layoutsamples.h"
#include "../../tests/support/reportfit.h"
#include "accounts/debtlist.h"
#include "accounts/instrumentprints.h"
#include "accounts/receipts.h"
#include "accounts/vacancy.h"
#include "data/config.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "messaging/maillayouts.h"
#include "personnel/familyforms.h"
#include "personnel/idcards.h"
#include "personnel/leave.h"
#include "personnel/personnellists.h"
#include "personnel/tfrmperizin.h"
#include "reports/reportcompany.h"
#include "reports/reportexport.h"
#include "reports/reportrenderer.h"
#include "reports/tfrpreviewform.h"
#include "settings/tfrmpersonel.h"
#include "timekeeping/movementquery.h"
#include "timekeeping/tfrmperaylikrapor_layouts.h"
#include "timekeeping/tfrmperharrapor_layouts.h"
#include "timekeeping/tfrmperizinsorgula_layouts.h"
#include "timekeeping/tfrmraporsaat.h"
#include "timekeeping/tfrmsorgum.h"
#include "programargs.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace report;

// Builds a one-record document with a record layout. Texts without a field number are fixed
// captions; the others print their caption followed by the value at that position in the list
// given to addRecord, so 0 is 1042 and 4 is the long explanation. Reordering the values means
// renumbering the fields.
static ReportDocument receipt()
{
    ReportLayout l;
    l.isRecord = true;
    l.record.copies = 2;
    l.record.boxes = {QRectF(0, 0, 190, 128)};
    l.record.texts = {
        {.text = QStringLiteral("TAHSİLAT MAKBUZU"), .rect = QRectF(0, 4, 190, 8), .pointSize = 14, .bold = true,
         .align = Align::Center},
        {.text = QStringLiteral("Makbuz No : "), .field = 0, .rect = QRectF(130, 16, 58, 6), .kind = ValueKind::Integer},
        {.text = QStringLiteral("Tarih : "), .field = 1, .rect = QRectF(130, 23, 58, 6), .kind = ValueKind::Date},
        {.text = QStringLiteral("Öğrenci : "), .field = 2, .rect = QRectF(6, 34, 120, 6)},
        {.text = QStringLiteral("Tutar : "), .field = 3, .rect = QRectF(6, 42, 120, 6), .bold = true,
         .kind = ValueKind::Money, .suffix = QStringLiteral(" TL")},
        {.text = QStringLiteral("Açıklama : "), .field = 4, .rect = QRectF(6, 50, 180, 20), .wrap = true},
        {.text = QStringLiteral("Teslim Alan"), .rect = QRectF(130, 100, 50, 6), .align = Align::Center},
    };
    ReportDocument doc(l);
    // The explanation is longer than one line of its box on purpose of the layout's wrap setting,
    // and the name and the amount exercise Turkish letters and decimals.
    doc.addRecord({1042, QDate(2026, 3, 12), QStringLiteral("Gülşen Ünal"), 1250.75,
                   QStringLiteral("Mart ayı yurt ücreti taksiti (2/8). Öğrenci velisi İsmail Ünal tarafından ödendi.")});
    return doc;
}

// Same way of building as receipt(), but on a page of its own size and with a picture beside the
// texts.
static ReportDocument idCard()
{
    ReportLayout l;
    l.isRecord = true;
    l.pageSize = QSizeF(85.6, 54);
    // With no page margin, positions count from the edge of the card. The box keeps a border of 1
    // by itself: 1 + 83.6 = 84.6 across on a width of 85.6, and 1 + 52 = 53 down on a height of
    // 54.
    l.margin = 0;
    l.record.boxes = {QRectF(1, 1, 83.6, 52)};
    // Image 0 is the first entry of the picture list, the second argument of addRecord below.
    l.record.images = {{.image = 0, .rect = QRectF(4, 12, 26, 32), .frame = true}};
    l.record.texts = {
        {.text = QStringLiteral("VELMORA GIDA A.Ş."), .rect = QRectF(0, 3, 85.6, 7), .pointSize = 10, .bold = true,
         .align = Align::Center},
        {.text = QString(), .field = 0, .rect = QRectF(33, 14, 50, 6), .pointSize = 9, .bold = true},
        {.text = QStringLiteral("Sicil : "), .field = 1, .rect = QRectF(33, 21, 50, 5), .pointSize = 7,
         .kind = ValueKind::Integer},
        {.text = QStringLiteral("Bölüm : "), .field = 2, .rect = QRectF(33, 27, 50, 5), .pointSize = 7},
    };
    ReportDocument doc(l);
    // 260 x 320 has the same proportions as the 26 x 32 frame on the card, so the picture fills it
    // without being stretched or leaving a gap.
    QImage photo(260, 320, QImage::Format_RGB32);
    photo.fill(QColor(180, 200, 230));
    QPainter p(&photo);
    p.setBrush(QColor(90, 110, 150));
    p.drawEllipse(QRect(80, 50, 100, 120));
    // This ellipse reaches down to 190 + 200 = 390, past the picture's height of 320, so its lower
    // part is clipped and it reads as shoulders under the head.
    p.drawEllipse(QRect(30, 190, 200, 200));
    // The painter must let go of the picture before it is handed to the record.
    p.end();
    doc.addRecord({QStringLiteral("Çağrı Işık"), 1203, QStringLiteral("ÜRETİM")}, {photo});
    return doc;
}

// Produces the pictures through the preview form itself, so they follow its zoom, and the exports
// straight from the document. A format that fails is reported on the error output and the
// remaining ones are still written.
static void writeAll(const ReportDocument& doc, const QString& dir, const QString& name)
{
    TfrPreviewForm form(doc);
    // At most three pages are saved, and fewer when the report is shorter; the page count printed
    // at the end is the full one.
    for (int page = 0; page < form.renderer().pageCount() && page < 3; ++page) {
        form.pageImage(page).save(QStringLiteral("%1/%2-p%3-100.png").arg(dir, name).arg(page + 1));
    }
    // The zoom command changes the state of the form, so the 100 % pictures have to be taken
    // before it; the next picture comes out at 200 %.
    form.zoomCommand();
    form.pageImage(0).save(QStringLiteral("%1/%2-p1-200.png").arg(dir, name));
    for (const ExportFilter& f : exportFilters()) {
        QString error;
        QString path = dir + QLatin1Char('/') + name + f.extension();
        if (!exportReport(doc, f.format, path, &error))
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    }
    exportReport(doc, ExportFormat::Prepared, dir + QLatin1Char('/') + name + QStringLiteral(".frp"));
    std::printf("%s: %d pages\n", qPrintable(name), form.renderer().pageCount());
}

// Saves the first page of doc as DIR/NAME.png at 200 dpi and prints what it cuts off; returns the
// number of cut texts.
static int writeFirstPage(const ReportDocument& doc, const QString& dir, const QString& name)
{
    const ReportRenderer r(doc);
    // A document without pages leaves no file and counts as nothing cut, so it doesn't affect the
    // exit status; only the printed line tells of it.
    if (r.pageCount() == 0) {
        std::printf("%s: no page\n", qPrintable(name));
        return 0;
    }
    const QString path = QStringLiteral("%1/%2.png").arg(dir, name);
    r.pageImage(0, 200).save(path);
    // The check works on the renderer and not on the saved picture.
    const auto cuts = testing_support::cutTexts(r);
    std::printf("%s: %s\n", qPrintable(path), cuts.empty() ? "nothing cut" : "cut:");
    if (!cuts.empty()) std::printf("%s\n", testing_support::describeCuts(cuts).c_str());
    // The callers add these numbers up, and the total decides the exit status in writeLayouts().
    return int(cuts.size());
}

// Saves a screen's grid as DIR/NAME.png (and the whole screen as DIR/NAME-screen.png), as it
// shows at the screen's size, and prints the headings and values it cuts off.
static int writeGrid(QWidget& screen, QTableView* grid, const QString& dir, const QString& name)
{
    // The screen has to be shown and its events handled first: only then do the grid and its
    // headings have the sizes that the pictures and the cut check depend on.
    screen.show();
    QApplication::processEvents();
    const QString path = QStringLiteral("%1/%2.png").arg(dir, name);
    grid->grab().save(path);
    screen.grab().save(QStringLiteral("%1/%2-screen.png").arg(dir, name));
    // Headings and cells are checked separately and joined into one list, so a column can appear
    // twice, once for its title and once for a value.
    const QStringList cut = testing_support::cutHeadings(grid->horizontalHeader()) + testing_support::cutCells(grid);
    std::printf("%s: %s\n", qPrintable(path), cut.isEmpty() ? "nothing cut" : qPrintable(QStringLiteral("cut:\n") + cut.join(QLatin1Char('\n'))));
    screen.close();
    return int(cut.size());
}

// The first page of every other list and print over the sample rows, with the company of the
// settings row as the screens give it; returns the number of cut texts.
static int writeOtherLayouts(const QString& dir)
{
    using namespace layout_samples;
    int cuts = 0;
    // The document is taken by value because applyCompany() changes it before it is rendered. The
    // logo argument comes from the document's own layout. The student-account prints further down
    // don't use this helper and call writeFirstPage() directly.
    auto write = [&](ReportDocument doc, const QString& name) {
        applyCompany(doc, true, doc.layout.showLogo);
        cuts += writeFirstPage(doc, dir, name);
    };
    // Builds n sample rows by calling the given function with 1 to n, not 0 to n - 1; a sample
    // function that counts from zero needs the shift made in its lambda, as for the monthly detail
    // below.
    auto rows = [](int n, const std::function<QSqlRecord(int)>& row) {
        std::vector<QSqlRecord> v;
        for (int i = 1; i <= n; ++i) v.push_back(row(i));
        return v;
    };

    // The daily attendance e-mail's two lists.
    write(maillayouts::dailyList(dailyRows(false), kDay), QStringLiteral("eposta-gunluk"));
    write(maillayouts::absentList(rows(3, [](int i) { return rollCallRow(i); })), QStringLiteral("eposta-gelmeyenler"));

    // The roll call's lists.
    rollcalllayouts::ListContext context;
    // One context serves all the roll-call lists below; the loop passes it on unchanged.
    context.day = kDay;
    context.correction = QStringLiteral("15");
    context.overtimeTolerance = QStringLiteral("30");
    context.statusCounts = {{QStringLiteral("Var"), 1234}, {QStringLiteral("Tam Gün Gelmedi"), 56}, {QStringLiteral("İzinli"), 78}};
    // Pairs each list with the ending of its file name, so list E1 is saved as yoklama-e1.png. A
    // new list has to be added here to be drawn.
    const std::pair<rollcall::List, const char*> lists[] = {
        {rollcall::List::A, "a"}, {rollcall::List::B, "b"}, {rollcall::List::C, "c"}, {rollcall::List::D, "d"},
        {rollcall::List::E1, "e1"}, {rollcall::List::E2, "e2"}, {rollcall::List::F, "f"}, {rollcall::List::G, "g"},
        {rollcall::List::H, "h"}, {rollcall::List::I, "i"}, {rollcall::List::J, "j"}};
    for (const auto& [list, name] : lists) {
        // List J is built from movement rows and the others from roll-call rows, so the two kinds
        // of sample must not be swapped. The roll-call sample has one person "Var" and two "Tam
        // Gün Gelmedi", which brings both states onto the page.
        const auto sample = list == rollcall::List::J ? rows(4, [](int i) { return dayMovementRow(i); })
                                                      : rows(3, [](int i) { return rollCallRow(i, i == 1 ? QStringLiteral("Var") : QStringLiteral("Tam Gün Gelmedi")); });
        write(rollcalllayouts::build(list, sample, context), QStringLiteral("yoklama-") + QLatin1String(name));
    }

    write(hourly::hourlyDocument(rows(3, [](int i) { return hourlyRow(i); }), kDay), QStringLiteral("saatlik-maas"));
    // The index is shifted by one: rows() counts 1 to 4 and detailRow() gets 0 to 3.
    write(monthlydetail::detailDocument(rows(4, [](int i) { return detailRow(i - 1); }), QStringLiteral("01.03.2026 - 31.03.2026")),
          QStringLiteral("aylik-detay"));
    // The number is padded to two digits, giving personel-listesi-03 to personel-listesi-15, so
    // that the files sort in the order of the kinds.
    for (int kind = 3; kind <= 15; ++kind)
        write(personnellists::listDocument(kind, rows(3, [](int i) { return personRow(i); })),
              QStringLiteral("personel-listesi-%1").arg(kind, 2, 10, QLatin1Char('0')));
    std::vector<QVariantList> query;
    // The movement list takes plain values instead of records, so each row is reduced to the
    // columns of gridColumns(), the same list that the query screen's module defines.
    for (int i = 1; i <= 4; ++i) query.push_back(valuesIn(dayMovementRow(i), movementquery::gridColumns()));
    write(movementquery::movementList(query), QStringLiteral("hareket-sorgu"));
    write(movementquery::personMovementReport(rows(4, [](int i) { return dayMovementRow(i); })), QStringLiteral("kisi-hareket"));
    write(familyforms::infoForm(rows(2, [](int i) { return familyRow(i); })), QStringLiteral("aile-bilgi"));
    write(familyforms::detailForm(personRow(1), rows(2, [](int i) { return familyRow(i); })), QStringLiteral("aile-detay"));

    // The student-account prints, over the sample student in the database.
    const std::pair<accounts::ReceiptLayout, const char*> receipts[] = {
        {accounts::ReceiptLayout::Collection, "tahsilat"},   {accounts::ReceiptLayout::ThreeToAPage, "uclu"},
        {accounts::ReceiptLayout::Special, "ozel"},          {accounts::ReceiptLayout::TypeTitled, "tur"},
        {accounts::ReceiptLayout::English, "ingilizce"},     {accounts::ReceiptLayout::EnglishNumber, "ingilizce-2"},
        {accounts::ReceiptLayout::Board, "yonetim"},         {accounts::ReceiptLayout::Member, "uye"},
        {accounts::ReceiptLayout::TypeMonth, "tur-ay"}};
    // Read once and used for each receipt layout and for the student receipt after them, so the
    // pictures differ by layout and not by data. The rows come from the database, so the sample
    // account must have been inserted before this function runs.
    const auto payments = accounts::receiptRows(QString(), {}, QStringLiteral("O.SIRA"));
    for (const auto& [layout, name] : receipts)
        cuts += writeFirstPage(accounts::receiptDocument(layout, payments), dir, QStringLiteral("makbuz-") + QLatin1String(name));
    cuts += writeFirstPage(accounts::studentReceiptDocument(payments), dir, QStringLiteral("makbuz-ogrenci"));
    // Works in three steps: the lines of the card, their summary, and the document made from the
    // summary.
    cuts += writeFirstPage(accounts::accrualDocument(account_samples::kCard,
                                                     accounts::accrualSummary(accounts::accrualLines(account_samples::kCard, {}, {}))),
                           dir, QStringLiteral("tahakkuk-makbuzu"));
    cuts += writeFirstPage(accounts::debtNotesDocument(account_samples::kCard, {}, {}), dir, QStringLiteral("senet-borclar"));
    cuts += writeFirstPage(accounts::chequeDocument(account_samples::kCard, account_samples::kChequePayment), dir, QStringLiteral("cek"));
    cuts += writeFirstPage(accounts::noteDocument(account_samples::kCard, account_samples::kNotePayment), dir, QStringLiteral("senet"));
    cuts += writeFirstPage(accounts::debtListDocument(account_samples::kCard), dir, QStringLiteral("borc-listesi"));
    cuts += writeFirstPage(accounts::vacantBedsDocument(accounts::vacantBeds(QString())), dir, QStringLiteral("bos-yataklar"));
    cuts += writeFirstPage(accounts::vacantRoomsDocument(accounts::vacantRooms(QString())), dir, QStringLiteral("bos-odalar"));
    return cuts;
}

// Draws the daily, monthly and leave lists and the ID cards from sample rows in memory first, then
// opens a temporary database for the prints and screens that read from one. Each step adds to the
// same count of cut texts, and the result is the exit status: 0 only when nothing was cut.
static int writeLayouts(const QString& dir)
{
    using namespace layout_samples;
    QDir().mkpath(dir);
    int cuts = 0;
    // Kinds that list movements get other sample rows than the rest, so the layout is asked first
    // which of the two it needs.
    for (int kind = 1; kind <= 16; ++kind)
        cuts += writeFirstPage(dailylayouts::build(kind, dailyRows(dailylayouts::usesMovements(kind)), kDay, kCompanyTitle), dir,
                               QStringLiteral("gunluk-%1").arg(kind, 2, 10, QLatin1Char('0')));
    for (int kind = 1; kind <= 14; ++kind) {
        // The first match wins: a kind that uses the chart gets chart rows whatever
        // usesMovements() says of it.
        const MonthlyRows what = monthlylayouts::usesChart(kind)       ? MonthlyRows::Chart
                                 : monthlylayouts::usesMovements(kind) ? MonthlyRows::Movements
                                                                       : MonthlyRows::Report;
        // The second date is 30 days after the first, so the period covers 31 days with both ends
        // counted.
        cuts += writeFirstPage(monthlylayouts::build(kind, monthlyRows(what), kDay, kDay.addDays(30), kCompanyTitle), dir,
                               QStringLiteral("aylik-%1").arg(kind, 2, 10, QLatin1Char('0')));
    }
    // These three rows serve twice: as the records of the two leave lists, and below as the
    // content of the IZIN table for the leave screen.
    std::vector<QSqlRecord> leaves;
    for (int i = 1; i <= 3; ++i) leaves.push_back(leaveRow(i));
    cuts += writeFirstPage(leave::listDocument(leaves, false, kCompanyTitle), dir, QStringLiteral("izin-listesi"));
    cuts += writeFirstPage(leave::listDocument(leaves, true, kCompanyTitle), dir, QStringLiteral("izin-tipine-gore"));
    QImage photo(240, 300, QImage::Format_RGB32);
    photo.fill(QColor(180, 200, 230));
    // One pass for the staff card and one for the visitor card, with the same sample row and
    // photo; only the default layout and the file name change.
    for (bool visitor : {false, true})
        cuts += writeFirstPage(idcards::buildDocument(idcards::defaultLayout(visitor), cardRow(), {{QStringLiteral("UNVANI"), kCompanyTitle}},
                                                      QImage(), photo, dir),
                               dir, visitor ? QStringLiteral("kimlik-ziyaretci") : QStringLiteral("kimlik-personel"));

    // The screens and the other prints over a temporary database holding a few long rows.
    QTemporaryDir tmp;
    // Set before this function's use of Config, so that a settings path derived from the variable
    // lies in the temporary folder. The folder object is declared before the database module and
    // therefore outlives it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path() + "/config"));
    Config::instance().set("paths/dataRoot", tmp.path() + "/ZavKIRU");
    QDir().mkpath(tmp.path() + "/ZavKIRU");
    Tdm data;
    // The statements below, the sample inserts and the screens reach the database through this
    // global pointer, so it has to point at the module before any of them runs.
    dm = &data;
    try {
        data.open(tmp.path() + "/ZavKIRU/TEMBARO.GDB");
        for (const QSqlRecord& r : leaves)
            dm->exec("INSERT INTO IZIN (SIRA, TARIHI, ISLEMAD, PERSONELSIRA, PERSONELNO, ADSOYAD, BASTAR, BITTAR, IZIN, IZINTEL, ACIKLAMA) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {r.value("SIRA"), r.value("TARIHI"), r.value("ISLEMAD"), r.value("PERSONELSIRA"), r.value("PERSONELNO"),
                      r.value("ADSOYAD"), r.value("BASTAR"), r.value("BITTAR"), r.value("IZIN"), r.value("IZINTEL"), r.value("ACIKLAMA")});
        // Two users with long values, numbered 2 and 3, give the users screen something that can
        // be cut off in its grid.
        for (int i = 2; i <= 3; ++i)
            dm->exec("INSERT INTO PERSONEL (SIRA, AD, SOYAD, TCKIMLIK, BABAAD, CEPTEL, EMAIL, OGDURUMU, UYRUGU, ISTIHDAM) "
                     "VALUES (?, 'Mehmet Ali', 'Karaosmanoğlu', '12345678901', 'Hüseyin', 5321234567, 'mehmet.karaosmanoglu@velmora.com.tr', "
                     "'ÜNİVERSİTE', 'T.C.', 'TAM ZAMANLI')",
                     {i});
        dm->commit();
        // Has to come before writeOtherLayouts(), whose receipts, cheque, note and debt list are
        // read for the sample card.
        account_samples::insert();
        cuts += writeOtherLayouts(dir);
    } catch (const std::exception& e) {
        // A failure in the database part ends the run with status 1 before the screens are opened.
        // The pictures saved up to then stay in the folder, and the closing total isn't printed.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    {
        // The grid is found by its type, as this screen is searched for its table view; the users
        // screen below hands out its list itself. Each screen sits in its own block, so it is gone
        // before the database module is destroyed.
        Tfrmperizin screen;
        cuts += writeGrid(screen, screen.findChild<QTableView*>(), dir, QStringLiteral("izin-ekrani"));
    }
    {
        Tfrmpersonel screen;
        cuts += writeGrid(screen, screen.list(), dir, QStringLiteral("kullanici-ekrani"));
    }
    std::printf("%d texts cut\n", cuts);
    // Any cut text makes the run fail, so a script can use it as a check.
    return cuts == 0 ? 0 : 1;
}

// Chooses one of three runs: the layout check, the preview on screen, or the full set of files.
int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Renders the sample report, a receipt and an ID card to PNG at 100 % and 200 %, to PDF\n"
                                    "and to every export format."));
    args.flag(QStringLiteral("show"), QStringLiteral("Open the sample in the preview instead."))
        .option(QStringLiteral("layouts"), QStringLiteral("DIR"),
                QStringLiteral("Instead: the first page of every report layout but the payroll ones (the daily, monthly,\n"
                               "roll-call, hourly, personnel, movement, family, e-mail and student-account lists and prints, the\n"
                               "leave lists and the ID cards) over the longest values met in practice, and the grids of the leave\n"
                               "and users screens, as PNG files in DIR; prints every text that is cut off (exit status 1 when one is)."))
        .argument(QStringLiteral("folder"), QStringLiteral("Where the files go (default /tmp/reportdemo)."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    // Tested first, so it wins when both options are given. This run takes its folder from the
    // option's value and ignores the folder argument.
    if (args.isSet(QStringLiteral("layouts"))) return writeLayouts(args.value(QStringLiteral("layouts")));
    if (args.isSet(QStringLiteral("show"))) {
        // The preview as a person sees it.
        ReportDocument sample = report_sample::overtimeReport(4, 23);
        showReport(nullptr, sample);
        return 0;
    }
    QString dir = args.argumentAt(0, QStringLiteral("/tmp/reportdemo"));
    QDir().mkpath(dir);
    // The same sample as in the preview run, so the files can be compared with what the preview
    // shows.
    ReportDocument sample = report_sample::overtimeReport(4, 23);
    writeAll(sample, dir, QStringLiteral("ornek"));
    ReportDocument wide = report_sample::overtimeReport(2, 10);
    // The direction is changed on the finished document; this works because pages are laid out
    // only when writeAll() builds the preview form from it.
    wide.layout.landscape = true;
    writeAll(wide, dir, QStringLiteral("yatay"));
    writeAll(receipt(), dir, QStringLiteral("makbuz"));
    writeAll(idCard(), dir, QStringLiteral("kimlik"));
    return 0;
}
