/*
 * Turns payment, accrual and debt rows of the ledger into printable report documents, and fills a
 * menu with the commands that print them. For payments, receiptRows() fetches the rows and
 * receiptDocument() picks texts and line set by layout kind, has recordLayout() place them, and
 * adds one record per row. Accruals go from accrualLines() through accrualSummary() to
 * accrualDocument(), while debtNotesDocument() queries and lays out its notes itself. In the
 * record layouts a text finds its value by its position in the record's list, so layout and list
 * have to change together. The global dm supplies company settings and the user's name, and
 * carries the print mode and card to the dialogs, so it must be set up before most of this runs.
 */
#include "accounts/receipts.h"

#include "accounts/accountrules.h"
#include "accounts/tfrmodeme.h"
#include "accounts/tfrmrapormakbuz.h"
#include "accounts/tfrmtahakkukmakbuzu.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"

#include <QAction>
#include <QLocale>
#include <QMenu>

namespace accounts {

namespace {

// Positions in the value list of a receipt record. recordLayout() stores them in the texts and
// values() fills the list by them, so a new entry goes before FieldCount, which sizes the list,
// and needs its own assignment in values(). The accrual and debt note documents number their
// values separately and don't use these.
enum Field {
    Company, Title, TypeName, Amount, Total, ReceiptNo, Name, Number, Group, Kind, PaidOn, Note, Collector, Sentence,
    Address, MonthText, GroupNumber, EntryDate, FieldCount
};

// A null or unreadable date becomes an empty text, so the label in front of it prints with nothing
// after it.
QString dateText(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The labels are fixed parts of the text and stay even when a setting behind them is blank.
QString addressLine()
{
    const SettingsRow& s = dm->IBkoop;
    return QStringLiteral("Adres : ") + s.text(QStringLiteral("ADRESI")) + QStringLiteral(" E Mail : ") + s.text(QStringLiteral("EMAIL")) +
           QStringLiteral(" Tel : ") + s.text(QStringLiteral("TEL1")) + QStringLiteral(" Cep Tel : ") + s.text(QStringLiteral("CEP"));
}

// One printed line of a receipt: a label and the Field whose value follows it. A field of -1
// matches no entry of Field and serves a line that is only a label. Lines marked right go to the
// second column; the order within a column is the order in the list.
struct Line {
    QString label;
    int field;
    bool right = false;
    bool bold = false;
};

// The texts of one receipt copy: the company title and the title on top, the month text at the
// right, then the lines in two columns, the sentence and the address line at the bottom.
report::ReportLayout recordLayout(int copies, const std::vector<Line>& lines, bool collector, bool logo)
{
    // Works out positions only and knows no row data, so one layout serves all the records of a
    // document. The caller still has to put the label on the collector text, which is left blank
    // here.
    report::ReportLayout l;
    l.isRecord = true;
    l.showCompanyTitle = false;
    l.record.copies = copies;
    // A single copy gets a fixed 130, several share 277: two copies get 138.5 each, three about
    // 92.3. The frame is 4 shorter than the copy, which leaves a gap before the next one.
    const double height = copies == 1 ? 130 : 277.0 / copies;
    l.record.copyHeight = height;
    l.record.boxes = {QRectF(0, 0, 190, height - 4)};
    auto text = [](const QString& label, int field, double x, double y, double w, double h, double size, bool bold,
                   report::Align a = report::Align::Left) {
        return report::RecordText{.text = label, .field = field, .rect = QRectF(x, y, w, h), .pointSize = size, .bold = bold, .align = a};
    };
    l.record.texts << text(QString(), Company, 0, 2, 190, 6, 11, true, report::Align::Center)
                   << text(QString(), Title, 0, 8, 190, 6, 10, true, report::Align::Center)
                   << text(QString(), MonthText, 130, 2, 56, 5, 9, true, report::Align::Right);
    // Font sizes are in points and positions in millimetres, hence the factor 25.4 / 72 below.
    // With two copies 8.5 points make about 3.0 mm, times 1.17 about 3.5, so in a step of 5.6 the
    // lift is about 1.05. Three copies use the smaller size and step to fit their lower height.
    const double small = copies >= 3 ? 7 : 8.5;
    const double step = copies >= 3 ? 4.6 : 5.6;
    // A wrapped text starts at the top of its rectangle: this far down, its first line stands
    // where a one-line text of the same size stands, centred in a step.
    const double lift = (step - small * 25.4 / 72 * 1.17) / 2;
    // The next free height in each column. The columns advance separately, so six left lines and
    // three right ones at a step of 5.6 end at 49.6 and 32.8.
    double left = 16, right = 16;
    for (const Line& line : lines) {
        if (line.field == Note) {
            // The payment's note (up to a hundred letters) across the copy, on two lines.
            double& y = left = std::max(left, right);
            // Here y is left itself, already moved down to the longer column, so the note can't
            // cross a line on either side. With columns ending at 49.6 and 32.8 it starts at 49.6,
            // and both go on from 60.8.
            report::RecordText note = text(line.label, line.field, 5, y + lift, 180, step * 2 - lift, small, line.bold);
            note.wrap = true;
            l.record.texts << note;
            y += step * 2;
            right = y;
            continue;
        }
        // A reference, so that adding the step below moves the cursor of the chosen column and
        // leaves the other where it is.
        double& y = line.right ? right : left;
        l.record.texts << text(line.label, line.field, line.right ? 100 : 5, y, line.right ? 86 : 93, step, small, line.bold);
        y += step;
    }
    // The sentence starts below the longer column. With the note ending at 60.8 it stands at 61.8,
    // and the collector follows 2.3 steps lower, at about 74.7, just past the sentence's 2.2
    // steps.
    const double y = std::max(left, right) + 1;
    report::RecordText sentence = text(QString(), Sentence, 5, y + lift, 180, step * 2.2 - lift, small, false);
    sentence.wrap = true;
    l.record.texts << sentence;
    // Without a collector no such text exists at all, so nothing is left to label later.
    if (collector) l.record.texts << text(QString(), Collector, 96, y + step * 2.3, 90, step, small, true, report::Align::Right);
    // The company's address line, e-mail and phones: two lines at the foot of the copy.
    report::RecordText address = text(QString(), Address, 5, height - 5 - 2 * step + lift, 180, 2 * step - lift, small - 1, false);
    address.wrap = true;
    l.record.texts << address;
    // Image 0 is the first entry of the image list handed over with each record.
    if (logo) l.record.images = {{.image = 0, .rect = QRectF(4, 2, 24, 12)}};
    return l;
}

// Builds the complete list for one payment, whichever of the values the layout prints.
// receiptDocument() passes title and sentence empty and sets them afterwards, because both are
// worded from the other values in this list.
QVariantList values(const ReceiptRow& r, const QString& title, const QString& sentence)
{
    QVariantList v(FieldCount);
    // Two different figures: FIYATI becomes Amount and carries its currency, TUTAR becomes Total
    // and is printed bare. A sentence that uses Total must therefore name the currency itself.
    const Money price = Money::fromVariant(r.value(QStringLiteral("FIYATI")));
    const Money amount = Money::fromVariant(r.value(QStringLiteral("TUTAR")));
    const QString currency = r.value(QStringLiteral("PARABIRIMI")).toString();
    // Trimming removes the joining blank when only one of the two names is filled.
    const QString name = (r.value(QStringLiteral("ADI")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("SOYADI")).toString()).trimmed();
    v[Company] = dm->IBkoop.text(QStringLiteral("UNVANI"));
    v[Title] = title;
    v[TypeName] = r.value(QStringLiteral("TYPENAME")).toString();
    v[Amount] = price.text() + QLatin1Char(' ') + currency;
    v[Total] = amount.text();
    v[ReceiptNo] = r.value(QStringLiteral("MAKBUZNO")).toString();
    v[Name] = name;
    v[Number] = r.value(QStringLiteral("CARIKODU")).toString();
    v[Group] = r.value(QStringLiteral("GRUBU")).toString();
    v[Kind] = r.value(QStringLiteral("OZEL_KODU3")).toString();
    v[PaidOn] = dateText(r.value(QStringLiteral("ODEMETARIHI")));
    v[Note] = r.value(QStringLiteral("ACIKLAMA")).toString();
    v[Collector] = collectorName();
    v[Sentence] = sentence;
    v[Address] = addressLine();
    v[MonthText] = receiptMonthText(r.value(QStringLiteral("ODEMETARIHI")).toDate());
    // Reads the Group and Number entries back from the list, so it has to come after both. Group
    // "A" and number "12" give "A / 12 Öğrenci".
    v[GroupNumber] = v[Group].toString() + QStringLiteral(" / ") + v[Number].toString() + QStringLiteral(" Öğrenci");
    v[EntryDate] = dateText(r.value(QStringLiteral("ISLEMTAR")));
    return v;
}

} // namespace

// Menu entries keep the order of the calls below. The screen is the context object of each
// connection, so Qt drops the commands when the screen is destroyed. The inner lambdas copy what
// they need, since the helpers have long returned when an entry is chosen.
void addReceiptCommands(QMenu* menu, Tfrmodeme* screen)
{
    // A direct print of the current payment.
    auto direct = [menu, screen](const char* caption, ReceiptLayout layout) {
        menu->addAction(QString::fromUtf8(caption), screen, [screen, layout] {
            // Read when the command is chosen, not when the menu is built, so it prints the
            // payment the user stands on at that moment. Without a valid row the command does
            // nothing.
            const qint64 sira = screen->currentSira();
            if (sira <= 0) return;
            report::ReportDocument doc;
            // The document is built inside runCommand() and shown only if that returns true, so a
            // command that didn't succeed opens no preview.
            if (!runCommand(screen, [&] {
                    doc = receiptDocument(layout, receiptRows(QStringLiteral("O.SIRA = ?"), {sira}, QStringLiteral("O.ODEMETARIHI")));
                }))
                return;
            report::showReport(screen, doc);
        });
    };
    // The receipt printing screen in a print mode, for the student of the current payment.
    auto batch = [menu, screen](const char* caption, int mode) {
        menu->addAction(QString::fromUtf8(caption), screen, [screen, mode] {
            // Mode and card reach the dialog through dm instead of constructor arguments, so both
            // are set before the dialog is created. They stay in dm after it closes, which is why
            // each command sets the values it needs again.
            dm->ListKind = mode;
            dm->ReceiptCardId = int(screen->cardId());
            Tfrmrapormakbuz dialog(screen);
            dialog.exec();
        });
    };
    direct("Makbuz Bas (1 li)", ReceiptLayout::Collection);
    // The mode is not the number of copies in the caption: "(2 li)" passes 2, but "(3 li)" passes
    // 1.
    batch("Makbuz Bas (2 li)", 2);
    batch("Makbuz Bas (3 li)", 1);
    batch("Toplu Makbuz Basımı", 3);
    menu->addAction(QStringLiteral("Tahakkuk Makbuzu"), screen, [screen] {
        dm->ReceiptCardId = int(screen->cardId());
        Tfrmtahakkukmakbuzu dialog(screen);
        dialog.exec();
    });
    batch("Makbuz Bas (2 li) Özel", 4);
    // These entries print the current payment straight from a layout of receiptDocument(). Board,
    // Member and TypeMonth have no direct entry in this menu.
    direct("Makbuz Bas (2 li) Özel 2", ReceiptLayout::TypeTitled);
    direct("Makbuz Bas (3 li) ", ReceiptLayout::ThreeToAPage);
    direct("Makbuz Bas Özel", ReceiptLayout::Special);
    direct("Makbuz Bas 1 İngilizce", ReceiptLayout::English);
    direct("Makbuz Bas 2 İngilizce", ReceiptLayout::EnglishNumber);
}

// The login wins; the display name is used only when the login is empty.
QString collectorName()
{
    return dm->UserLogin.isEmpty() ? dm->UserDisplayName : dm->UserLogin;
}

// where and order become part of the SQL text, written without their keywords and with the aliases
// O for the payment and K for the card. Values belong in params, one for each question mark in the
// same order. An empty where selects all payments, an empty order leaves the sequence to the
// database.
std::vector<ReceiptRow> receiptRows(const QString& where, const QVariantList& params, const QString& order)
{
    std::vector<ReceiptRow> rows;
    // The inner join leaves out a payment whose card doesn't exist. The type's text comes from a
    // subquery limited to one row, so two TURTANIM rows with the same TURAD neither double the
    // payment nor break the query; with no match TYPENAME is null.
    const QString sql = QStringLiteral("SELECT O.*, K.ADI, K.SOYADI, K.CARIKODU, K.GRUBU, K.OZEL_KODU3, "
                                       "(SELECT FIRST 1 T.ACIKLAMA FROM TURTANIM T WHERE T.TURAD = O.ODEMETURU ORDER BY T.SIRA) AS TYPENAME "
                                       "FROM ODEME O JOIN KART K ON K.SIRA = O.KARTID") +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                        (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order);
    for (const QSqlRecord& rec : recordkit::fetchAll(sql, params)) {
        ReceiptRow m;
        // Keys are upper case whatever case the driver reports, and the lookups elsewhere rely on
        // that. QString::toUpper() ignores the locale, so an "i" becomes "I" even on a Turkish
        // system. When two columns share a name, the later one replaces the earlier.
        for (int i = 0; i < rec.count(); ++i) m.insert(rec.fieldName(i).toUpper(), rec.value(i));
        rows.push_back(m);
    }
    return rows;
}

// Starts from defaults (two copies, the common lines, a collector, no logo) and lets the switch
// override what the kind needs. No rows give a document without records.
report::ReportDocument receiptDocument(ReceiptLayout kind, const std::vector<ReceiptRow>& rows)
{
    // The order counts twice: it sets the sequence within each column, and the Special layout
    // replaces the entry at index 1.
    const std::vector<Line> common = {
        {QString(), TypeName, false, true},           {QString(), Amount, true, true},
        {QStringLiteral("Toplam : "), Total, true},   {QStringLiteral("Makbuz No : "), ReceiptNo, true},
        {QStringLiteral("Adı Soyadı : "), Name},      {QStringLiteral("Öğrenci No : "), Number},
        {QStringLiteral("Türü : "), Group},           {QStringLiteral("Tipi : "), Kind},
        {QStringLiteral("Ödeme Tarihi : "), PaidOn},  {QString(), Note},
    };
    std::vector<Line> lines = common;
    int copies = 2;
    bool collector = true, logo = false;
    QString collectorLabel = QStringLiteral("Yönetici : ");
    std::function<QString(const QVariantList&)> title = [](const QVariantList&) { return QStringLiteral("ÖDEME MAKBUZU"); };
    // Has no default, so each case must set it. Calling an empty std::function throws
    // std::bad_function_call, which a new kind without a sentence would meet at its first row.
    std::function<QString(const QVariantList&)> sentence;
    switch (kind) {
    case ReceiptLayout::Collection:
        copies = 1;
        logo = true;
        title = [](const QVariantList&) { return QStringLiteral("TAHSİLAT MAKBUZU"); };
        sentence = [](const QVariantList& v) {
            return QStringLiteral("Yukarda Yazılı ") + v[Amount].toString() + QStringLiteral(" , ") + v[TypeName].toString() +
                   QStringLiteral("   borcuna mahsuben aldım.");
        };
        break;
    case ReceiptLayout::ThreeToAPage:
    case ReceiptLayout::Board:
    case ReceiptLayout::Member:
        // Three kinds share the sentence below and differ in the rest: Member prints two copies
        // with its own labels, the other two print three, and only Board shows the logo.
        copies = kind == ReceiptLayout::Member ? 2 : 3;
        logo = kind == ReceiptLayout::Board;
        collectorLabel = kind == ReceiptLayout::Board ? QStringLiteral("Yönetim : ") : QStringLiteral("Yönetim Kurulu : ");
        if (kind == ReceiptLayout::Member) {
            lines = {{QString(), TypeName, false, true},         {QString(), Amount, true, true},
                     {QStringLiteral("Toplam : "), Total, true}, {QStringLiteral("Makbuz No : "), ReceiptNo, true},
                     // A blank between each label and its value ("Daire No 12").
                     {QStringLiteral("Üye "), Name},             {QStringLiteral("Daire No "), Number},
                     {QStringLiteral("Blok No "), Kind},         {QStringLiteral("Grubu "), Group},
                     {QStringLiteral("Ödeme Tarihi : "), PaidOn}, {QString(), Note}};
        }
        sentence = [](const QVariantList& v) {
            return QStringLiteral("Yukarda Yazılı ") + v[Amount].toString() + QStringLiteral(" , ") + v[TypeName].toString() +
                   QStringLiteral("' na borcuma mahsuben aldım. ") + v[Name].toString();
        };
        break;
    case ReceiptLayout::Special:
        // Index 1 is the bold amount at the top right. Total takes its place, and as that figure
        // has no currency, the sentence adds "TL" itself.
        lines[1] = {QString(), Total, true, true};
        sentence = [](const QVariantList& v) {
            return QStringLiteral("Yukarda Yazılı ") + v[Total].toString() + QStringLiteral(" TL tahsil edilmiştir.");
        };
        break;
    case ReceiptLayout::TypeTitled:
    case ReceiptLayout::TypeMonth:
        collectorLabel = QStringLiteral("Yönetim Kurulu : ");
        // There is no line for the name here; it appears only in the sentence. Because the columns
        // advance separately, the receipt number and the group text share the first row although
        // they are listed one after the other.
        lines = {{QStringLiteral("Makbuz No : "), ReceiptNo, true},
                 {QString(), GroupNumber},
                 {QStringLiteral("Ödeme Tarihi : "), PaidOn, true},
                 {QString(), Amount, true, true}};
        // The payment type heads the receipt, so a type text of "Aidat" gives "Aidat MAKBUZU".
        title = [](const QVariantList& v) { return v[TypeName].toString() + QStringLiteral(" MAKBUZU"); };
        if (kind == ReceiptLayout::TypeTitled)
            sentence = [](const QVariantList& v) {
                return QStringLiteral("Sayın ") + v[Name].toString() + QStringLiteral(" ' dan ") + v[EntryDate].toString() +
                       QStringLiteral(" Tarihinde ") + v[TypeName].toString() + QStringLiteral(" bedeli olarak ") + v[Amount].toString() +
                       QStringLiteral(" alınmıştır.");
            };
        else
            sentence = [](const QVariantList& v) {
                // Leaves a dotted gap for the month and names no amount; on this kind the amount
                // stands only in the line at the right.
                return QStringLiteral("Sayın ") + v[Name].toString() + QStringLiteral(" ' dan ") + v[EntryDate].toString() +
                       QStringLiteral(" Tarihinde .............................. ayı ") + v[TypeName].toString() +
                       QStringLiteral(" bedelini aldım.");
            };
        break;
    case ReceiptLayout::English:
        collectorLabel = QStringLiteral("SİTE MANAGMENT : ");
        title = [](const QVariantList&) { return QStringLiteral("PAYMENT RECİPT"); };
        lines = {{QString(), TypeName, false, true},          {QString(), Amount, true, true},
                 {QStringLiteral("Total : "), Total, true},   {QStringLiteral("Receipt No: "), ReceiptNo, true},
                 {QStringLiteral("NAME : "), Name},           {QStringLiteral("STUDENT NUMBER : "), Number},
                 {QStringLiteral("TYPE : "), Group},          {QStringLiteral("PAYMENT DUE DATE : "), PaidOn},
                 {QString(), Note}};
        sentence = [](const QVariantList& v) { return QStringLiteral("PAYMENT FOR THE ABOVE PAİD BY ") + v[Name].toString(); };
        break;
    case ReceiptLayout::EnglishNumber:
        // With the collector off, the "MANAGMENT" line below, a label without a value, stands in
        // the right column instead.
        collector = false;
        title = [](const QVariantList& v) { return v[TypeName].toString() + QStringLiteral(" RECEIVED"); };
        lines = {{QStringLiteral("Number : "), ReceiptNo, true},
                 {QStringLiteral("MANAGMENT"), -1, true},
                 {QString(), GroupNumber},
                 {QStringLiteral("Date of Payment : "), PaidOn}};
        sentence = [](const QVariantList& v) {
            return QStringLiteral("I HAVE RECİEVED AMOUNT FROM MR  ") + v[Amount].toString() +
                   QStringLiteral("  HİS/HER MAİNTENENCE FEE FOR MONTH ON DATE");
        };
        break;
    }
    report::ReportLayout l = recordLayout(copies, lines, collector, logo);
    // The text is found by its field and not by its index, since the index shifts with the number
    // of lines in the chosen layout.
    if (collector)
        for (report::RecordText& t : l.record.texts)
            if (t.field == Collector) t.text = collectorLabel;
    report::ReportDocument doc(l);
    // Comes before the loop, which reads doc.logo for each record.
    report::applyCompany(doc, true, logo);
    for (const ReceiptRow& r : rows) {
        // The list has to be filled first: title and sentence read names, amounts and dates from
        // it. One record is added per payment; the repeated copies come from the layout.
        QVariantList v = values(r, QString(), QString());
        v[Title] = title(v);
        v[Sentence] = sentence(v);
        // An absent logo gives an empty image list, so no null image is handed over.
        doc.addRecord(v, logo && !doc.logo.isNull() ? QList<QImage>{doc.logo} : QList<QImage>{});
    }
    return doc;
}

// Expects the rows sorted by card, because a group starts whenever KARTID differs from the row
// before. Cards 5, 5, 7, 5 would give three groups, and so three pages, with the sum of card 5
// split over two of them.
report::ReportDocument studentReceiptDocument(const std::vector<ReceiptRow>& rows)
{
    using namespace report;
    ReportLayout l;
    l.titleLines = {QStringLiteral("ÖDEME MAKBUZU")};
    l.grouped = true;
    l.group.newPagePerGroup = true;
    // The labels pair by position with the list given to beginGroup(): name, number, group, kind.
    l.group.fields = {{.label = QStringLiteral("Adı Soyadı : "), .row = 0, .column = 0},
                      {.label = QStringLiteral("Öğrenci No : "), .row = 0, .column = 1},
                      {.label = QStringLiteral("Türü : "), .row = 1, .column = 0},
                      {.label = QStringLiteral("Tipi : "), .row = 1, .column = 1}};
    l.columns = {{.heading = QStringLiteral("Ödeme Adı"), .width = 90, .wrap = true},
                 {.heading = QStringLiteral("Ödeme Tarihi"), .width = 28, .align = Align::Center, .kind = ValueKind::Date},
                 {.heading = QStringLiteral("Tutar"), .width = 35, .align = Align::Right, .kind = ValueKind::Money},
                 {.heading = QStringLiteral("Birimi"), .width = 20, .align = Align::Center}};
    // Column 2, counted from zero, is "Tutar", and its sum fills %1; moving the columns means
    // changing this index. Total:: names a type here, not the Field entry of that name, since
    // lookup before :: passes over enumerators.
    l.group.totals = {{.what = Total::Sum, .column = 2, .sentence = QStringLiteral("Yukarda Yazılı %1 TL borcuma mahsuben ödedim.")}};
    // The key must match the headerValues entry set below, which supplies the collector's name.
    l.footerFields = {{.label = QStringLiteral("Yönetim Kurulu : "), .key = QStringLiteral("TAHSILDAR")},
                      {.label = QStringLiteral("Tarih : "), .what = HeaderField::PrintDate, .align = Align::Right}};
    ReportDocument doc(l);
    applyCompany(doc);
    doc.headerValues[QStringLiteral("TAHSILDAR")] = collectorName();
    // No group is open yet. Even a row without KARTID reads as 0, differs from -1 and opens one
    // before its row is added.
    qint64 card = -1;
    for (const ReceiptRow& r : rows) {
        const qint64 k = r.value(QStringLiteral("KARTID")).toLongLong();
        if (k != card) {
            card = k;
            doc.beginGroup({(r.value(QStringLiteral("ADI")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("SOYADI")).toString()).trimmed(),
                            r.value(QStringLiteral("CARIKODU")), r.value(QStringLiteral("GRUBU")), r.value(QStringLiteral("OZEL_KODU3"))});
        }
        // Date and amount go in as typed values, not as texts, to suit the kinds declared for
        // their columns and the sum over "Tutar".
        doc.addRow({r.value(QStringLiteral("TYPENAME")), r.value(QStringLiteral("ODEMETARIHI")).toDate(),
                    QVariant::fromValue(Money::fromVariant(r.value(QStringLiteral("TUTAR")))), r.value(QStringLiteral("PARABIRIMI"))});
    }
    return doc;
}

// Takes the lines by value because it sorts them and then moves them into the result; the caller's
// list stays as it was.
AccrualSummary accrualSummary(std::vector<AccrualLine> lines)
{
    AccrualSummary s;
    // Puts the names in Turkish alphabetical order, whatever order the database used. The sort is
    // stable, so lines with equal names keep the sequence they came in.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const AccrualLine& a, const AccrualLine& b) { return compareTurkish(a.name, b.name) < 0; });
    QMap<QString, Money> per;
    // These three are listed first even without an amount; others follow as they first appear.
    // Lines in YTL and TL give $, YTL, €, TL, with empty texts for $ and €. The separate list is
    // needed because the map would return its keys sorted.
    QStringList order = {QStringLiteral("$"), QStringLiteral("YTL"), QStringLiteral("€")};
    for (const AccrualLine& l : lines) {
        s.total += l.amount;
        per[l.currency] += l.amount;
        if (!order.contains(l.currency)) order << l.currency;
    }
    // An empty text means that no line had this currency, which differs from lines that add up to
    // zero.
    for (const QString& c : order) s.currencyTotals.emplace_back(c, per.contains(c) ? per.value(c).text() : QString());
    s.lines = std::move(lines);
    return s;
}

std::vector<AccrualLine> accrualLines(qint64 cardId, const QDate& from, const QDate& to)
{
    // The null test is needed: in SQL, NULL <> 'Borç' is not true, so rows without ISLEMTUR would
    // otherwise drop out.
    QString sql = QStringLiteral("SELECT ODEMEAD, TUTAR, PARABIRIMI, ISLEMTARIHI FROM TAHAKKUK WHERE KARTID = ? AND "
                                 "(ISLEMTUR IS NULL OR ISLEMTUR <> 'Borç')");
    QVariantList params{cardId};
    // The range applies only when both dates are valid, and then includes both ends; a single date
    // is ignored. The dates are appended after the card, in the order of the question marks.
    if (from.isValid() && to.isValid()) {
        sql += QStringLiteral(" AND ISLEMTARIHI BETWEEN ? AND ?");
        params << from << to;
    }
    std::vector<AccrualLine> lines;
    for (const QSqlRecord& r : recordkit::fetchAll(sql + QStringLiteral(" ORDER BY ODEMEAD"), params))
        lines.push_back({r.value(0).toString(), Money::fromVariant(r.value(1)), r.value(2).toString(), r.value(3).toDate()});
    return lines;
}

// Prints one receipt, in two copies, for all the accrual lines in the summary together.
report::ReportDocument accrualDocument(qint64 cardId, const AccrualSummary& s)
{
    QString body;
    for (const AccrualLine& l : s.lines) body += l.name + QStringLiteral("   ") + l.amount.text() + QLatin1Char(' ') + l.currency + QLatin1Char('\n');
    QStringList totals;
    for (const auto& [currency, amount] : s.currencyTotals)
        totals << (amount.isEmpty() ? currency + QStringLiteral(" : ") : currency + QStringLiteral(" : ") + amount);
    // The card may be missing, so each use of front() is guarded by empty(); its fields then print
    // blank.
    const auto card = recordkit::fetchAll(QStringLiteral("SELECT ADI, SOYADI, CARIKODU, GRUBU, OZEL_KODU3 FROM KART WHERE SIRA = ?"), {cardId});
    const QString name = card.empty() ? QString()
                                      : (card.front().value(0).toString() + QLatin1Char(' ') + card.front().value(1).toString()).trimmed();
    report::ReportLayout l;
    l.isRecord = true;
    l.showCompanyTitle = false;
    l.record.copies = 2;
    l.record.boxes = {QRectF(0, 0, 190, 134)};
    auto text = [](const QString& label, int field, double x, double y, double w, double h, bool bold = false) {
        return report::RecordText{.text = label, .field = field, .rect = QRectF(x, y, w, h), .pointSize = 8.5, .bold = bold, .wrap = true};
    };
    // The company title and the title centred on the copy, between the logo and the receipt number.
    auto centred = [&](const QString& label, int field, double x, double y, double w) {
        // text() switches wrapping on, and it is turned off again here for the one-line headings.
        report::RecordText t = text(label, field, x, y, w, 6, true);
        t.align = report::Align::Center;
        t.wrap = false;
        return t;
    };
    l.record.images = {{.image = 0, .rect = QRectF(3, 2, 24, 12)}};
    // The numbers are positions in the addRecord() list below: 0 company, 1 name, 2 to 4 the
    // card's codes, 5 the accrual lines, 6 the totals, 7 the sentence, 8 the collector, 9 the
    // date. A -1 prints its label alone. The title ends at 130, clear of the receipt number's
    // label at 135.
    l.record.texts = {centred(QString(), 0, 30, 2, 130), centred(QStringLiteral("ÖDEME MAKBUZU"), -1, 60, 8, 70),
                      text(QStringLiteral("Adı Soyadı : "), 1, 5, 16, 90, 5), text(QStringLiteral("Öğrenci No : "), 2, 100, 16, 85, 5),
                      text(QStringLiteral("Türü : "), 3, 5, 22, 90, 5), text(QStringLiteral("Tipi : "), 4, 100, 22, 85, 5),
                      text(QString(), 5, 5, 30, 120, 60), text(QString(), 6, 130, 30, 55, 30),
                      text(QString(), 7, 5, 94, 180, 12), text(QStringLiteral("Yönetim Kurulu : "), 8, 110, 110, 75, 5, true),
                      text(QStringLiteral("Makbuz No : "), -1, 135, 8, 50, 5),
                      // Under the sentence, across from the collector: the accrual date of the
                      // first line as listed.
                      text(QStringLiteral("İşlem Tarihi : "), 9, 5, 110, 90, 5)};
    report::ReportDocument doc(l);
    // A selection without accrual rows is an empty preview, not a receipt of nothing.
    if (s.lines.empty()) return doc;
    report::applyCompany(doc, false, true);
    const QString sentence = QStringLiteral("Yukarda Yazılı ") + totals.join(QStringLiteral(" ")) + QStringLiteral(" ,  borcuma mahsuben ödedim.   ") + name;
    // The same currency totals appear twice, one per line in the totals block and joined by blanks
    // inside the sentence.
    doc.addRecord({dm->IBkoop.text(QStringLiteral("UNVANI")), name, card.empty() ? QVariant() : card.front().value(2),
                   card.empty() ? QVariant() : card.front().value(3), card.empty() ? QVariant() : card.front().value(4), body,
                   QStringLiteral("Toplam : ") + s.total.text() + QLatin1Char('\n') + totals.join(QLatin1Char('\n')), sentence,
                   collectorName(), s.lines.empty() ? QString() : dateText(s.lines.front().date)},
                  doc.logo.isNull() ? QList<QImage>{} : QList<QImage>{doc.logo});
    return doc;
}

report::ReportDocument debtNotesDocument(qint64 cardId, const QDate& from, const QDate& to)
{
    // The columns are read by index from 0 to 10 in the loop below, so a new one belongs at the
    // end of this list.
    QString sql = QStringLiteral("SELECT B.ISLEMTAR, B.TUTAR, K.ADI, K.SOYADI, K.ADRESI, K.ADRES, K.TCKIMLIKNO, K.KTCKIMLIK, K.KEFILAD1, "
                                 "K.KEFILADRES, K.KEFILTC FROM BORC B JOIN KART K ON K.SIRA = B.KARTID WHERE B.KARTID = ?");
    QVariantList params{cardId};
    if (from.isValid() && to.isValid()) {
        sql += QStringLiteral(" AND B.ISLEMTAR BETWEEN ? AND ?");
        params << from << to;
    }
    report::ReportLayout l;
    l.isRecord = true;
    l.showCompanyTitle = false;
    // One note per debt row: each row is a page of its own, drawn once.
    l.record.copies = 1;
    l.record.copyHeight = 140;
    l.record.boxes = {QRectF(0, 0, 190, 134), QRectF(110, 4, 75, 18)};
    l.record.images = {{.image = 0, .rect = QRectF(5, 13, 24, 12)}};
    auto text = [](const QString& label, int field, double x, double y, double w, double h, double size = 9, bool bold = false) {
        return report::RecordText{.text = label, .field = field, .rect = QRectF(x, y, w, h), .pointSize = size, .bold = bold, .wrap = true};
    };
    // Again positions in the addRecord() list: 0 due date, 1 and 2 the amount's whole part and
    // cents, 3 the wording, 4 the issue date, 5 to 7 the debtor, 8 to 10 the guarantor.
    l.record.texts = {text(QStringLiteral("Ödeme Günü : "), 0, 5, 5, 80, 6, 10, true),
                      text(QStringLiteral("Türk Lirası"), -1, 112, 5, 40, 5, 8), text(QStringLiteral("Kuruş"), -1, 160, 5, 20, 5, 8),
                      text(QString(), 1, 112, 11, 45, 8, 12, true), text(QString(), 2, 160, 11, 20, 8, 12, true),
                      text(QString(), 3, 5, 28, 180, 34),
                      text(QStringLiteral("Düzenleme Tarihi : "), 4, 5, 66, 90, 6),
                      text(QStringLiteral("İsim : "), 5, 5, 76, 90, 6), text(QStringLiteral("Adres : "), 6, 5, 83, 90, 12),
                      text(QStringLiteral("TC No : "), 7, 5, 97, 90, 6),
                      text(QStringLiteral("Kefil : "), 8, 100, 76, 85, 6), text(QStringLiteral("Adres : "), 9, 100, 83, 85, 12),
                      text(QStringLiteral("TC No : "), 10, 100, 97, 85, 6)};
    report::ReportDocument doc(l);
    report::applyCompany(doc, false, true);
    const QString company = dm->IBkoop.text(QStringLiteral("UNVANI"));
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // SIRA settles the order of debts that fall on the same day, so repeated prints come out in
    // the same sequence.
    for (const QSqlRecord& r : recordkit::fetchAll(sql + QStringLiteral(" ORDER BY B.ISLEMTAR, B.SIRA"), params)) {
        const Money amount = Money::fromVariant(r.value(1));
        const QString due = dateText(r.value(0));
        const QString wording = QStringLiteral("İş bu emre muharrer senet mukabilinde ") + due + QStringLiteral(" tarihinde ") + company +
                                QStringLiteral(" veya emrühavalesine ") + amount.text() +
                                QStringLiteral(" TL ödeyeceğim. Bedeli nakden ahzolunmuştur. Bu senedin vadesinde ödenmemesi halinde "
                                               "müteakip senetlerin de muacceliyet kesbedeceğini okudum.");
        // The second column steps in when the first is empty or holds only blanks; the identity
        // number below follows the same rule.
        const QString address = r.value(4).toString().trimmed().isEmpty() ? r.value(5).toString() : r.value(4).toString();
        const QString id = r.value(6).toString().trimmed().isEmpty() ? r.value(7).toString() : r.value(6).toString();
        // The whole part gets Turkish digit grouping and the cents are padded to two digits: 1234
        // and 5 print as "1.234" and "05", where a bare "5" could be taken for fifty. The issue
        // date is the day of printing, so a later reprint carries a later date.
        doc.addRecord({due, turkish.toString(amount.wholePart()), QString::number(amount.centsPart()).rightJustified(2, QLatin1Char('0')),
                       wording, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                       (r.value(2).toString() + QLatin1Char(' ') + r.value(3).toString()).trimmed(), address, id, r.value(8), r.value(9),
                       r.value(10)},
                      doc.logo.isNull() ? QList<QImage>{} : QList<QImage>{doc.logo});
    }
    return doc;
}

} // namespace accounts
