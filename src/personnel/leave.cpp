/*
 * Seeds the leave-type table, turns a filter into SQL, and turns the resulting rows into a report.
 * The list takes two steps: listQuery gives the statement and its values, the caller runs it, and
 * listDocument lays out the rows. Both steps must get the same byType, because the grouping relies
 * on the order that listQuery asks for. The seeding is separate and works on TATIL alone, while
 * the list reads IZIN.
 */
#include "leave.h"

#include "data/tdm.h"

#include <QSqlQuery>

namespace leave {

// Built once on the first call and kept for the life of the program, so the returned reference
// stays valid. The texts go into TATIL exactly as spelled here. Types 1, 2 and 5 share the payroll
// item in normal, and type 6 is booked on the same item as type 3.
const std::vector<LeaveType>& defaultLeaveTypes()
{
    static const QString notSeen = QStringLiteral("Çalismasini görme ve yanlizca tatilden dogan hakkini ver");
    static const QString byPlan = QStringLiteral("Tatilden dogan hakkini ve çalismasini plana uygun olarak ver");
    static const QString ifWorked = QStringLiteral("Eger çalismis ise plana uygun olarak tatilinide ver");
    static const QString paid = QStringLiteral("Ücretli"), unpaid = QStringLiteral("Ücretsiz");
    static const QString normal = QStringLiteral("NORMAL ÇALISMA");
    static const std::vector<LeaveType> types = {
        {1, QStringLiteral("AKDI TATIL"), paid, QStringLiteral("True"), QTime(3, 0), QStringLiteral("Ücret1"), normal, notSeen},
        {2, QStringLiteral("HAFTA TATILI"), paid, QStringLiteral("True"), QTime(7, 30), QStringLiteral("Ücret1"), normal, byPlan},
        {3, QStringLiteral("ÜCRETLI IZIN"), paid, QStringLiteral("True"), QTime(7, 30), QStringLiteral("Ücret1"),
         QStringLiteral("ÜCRETLI IZIN"), ifWorked},
        {4, QStringLiteral("ÜCRETSIZ IZIN"), unpaid, QStringLiteral("True"), QTime(7, 30), QStringLiteral("Ücret1"),
         QStringLiteral("ÜCRETSIZ IZIN"), notSeen},
        {5, QStringLiteral("IDARI TATIL"), paid, QStringLiteral("True"), QTime(7, 30), QStringLiteral("Ücret1"), normal, notSeen},
        {6, QStringLiteral("YILLIK IZIN"), paid, QStringLiteral("True"), QTime(7, 30), QStringLiteral("Ücret1"),
         QStringLiteral("ÜCRETLI IZIN"), byPlan},
    };
    return types;
}

int loadDefaultLeaveTypes()
{
    // A single existing row, whatever its name, blocks the whole set, so a second call adds
    // nothing and a partly filled table is not completed.
    if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM TATIL")).toInt() > 0) return 0;
    int added = 0;
    for (const LeaveType& t : defaultLeaveTypes()) {
        // Numbers from the row-number helper, so the sequence stays ahead of the rows.
        const qint64 sira = dm->nextRowNumber(QStringLiteral("TATIL"), QStringLiteral("SIRA"));
        // The number comes from nextRowNumber, not from t.sira. The values must stay in the order
        // of the column names, as they are bound by position.
        dm->exec(QStringLiteral("INSERT INTO TATIL (SIRA, TATILADI, TATILTIPI, GUNLUK, HAKSURE, UCRET, BORDROALANI, HESAPTIPI) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {sira, t.name, t.kind, t.daily, t.entitled, t.wage, t.payrollItem, t.counting});
        ++added;
    }
    return added;
}

namespace {

// Accepts digits only, after trimming: " 42 " gives 42, while "-5", "4a" and an empty text are
// refused. The limit of 18 digits keeps the value inside qint64, whose largest value has 19, and
// matches the {1,18} pattern in listQuery.
bool wholeNumber(const QString& s, qint64* value)
{
    bool ok = false;
    const QString t = s.trimmed();
    if (t.isEmpty() || t.size() > 18) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    *value = t.toLongLong(&ok);
    return ok;
}

} // namespace

std::pair<QString, QVariantList> listQuery(const ListFilter& f)
{
    // The condition that is always true lets each filter append " AND ..." without knowing whether
    // it is the first. Each filter adds its values together with its placeholders, so the two stay
    // in step.
    QString sql = QStringLiteral("SELECT * FROM IZIN WHERE 1 = 1");
    QVariantList params;
    if (!f.numberFrom.trimmed().isEmpty() && !f.numberTo.trimmed().isEmpty()) {
        qint64 from = 0, to = 0;
        // With 2 and 10 the numeric branch finds 9; compared as text, '2' sorts after '10' and the
        // range would be empty. The CASE keeps the CAST away from texts that are no numbers: they
        // yield NULL, which no BETWEEN accepts. One end such as "A1" is enough to switch to the
        // text comparison.
        if (wholeNumber(f.numberFrom, &from) && wholeNumber(f.numberTo, &to)) {
            // Numbers compare as numbers; a personnel number that is no number falls outside.
            sql += QStringLiteral(" AND (CASE WHEN TRIM(PERSONELNO) SIMILAR TO '[0-9]{1,18}' "
                                  "THEN CAST(TRIM(PERSONELNO) AS BIGINT) END) BETWEEN ? AND ?");
            params << from << to;
        } else {
            sql += QStringLiteral(" AND PERSONELNO BETWEEN ? AND ?");
            params << f.numberFrom.trimmed() << f.numberTo.trimmed();
        }
    }
    if (f.date.isValid()) {
        // Both ends count: a leave from the 3rd to the 7th is listed for the 3rd, the 5th and the
        // 7th, but not for the 8th. The same date is bound twice, once for each placeholder.
        sql += QStringLiteral(" AND BASTAR <= ? AND BITTAR >= ?");
        params << f.date << f.date;
    }
    if (!f.type.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND IZIN = ?");
        params << f.type.trimmed();
    }
    // IZIN goes in front of the chosen order, so sort 0 with byType sorts by IZIN, PERSONELNO,
    // TARIHI and so on. With sort -1 and no grouping there is no ORDER BY, and the database
    // decides the order.
    const QString first = f.byType ? QStringLiteral("IZIN, ") : QString();
    if (f.sort == 0) sql += QStringLiteral(" ORDER BY ") + first + QStringLiteral("PERSONELNO, TARIHI, BASTAR, BITTAR");
    else if (f.sort == 1) sql += QStringLiteral(" ORDER BY ") + first + QStringLiteral("TARIHI, PERSONELNO, BASTAR, BITTAR");
    else if (f.byType) sql += QStringLiteral(" ORDER BY IZIN");   // the groups need their rows together
    return {sql, params};
}

report::ReportDocument listDocument(const std::vector<QSqlRecord>& rows, bool byType, const QString& companyTitle)
{
    using namespace report;
    auto col = [](const QString& h, double w, ValueKind k = ValueKind::Text, Align a = Align::Left) {
        Column c;
        c.heading = h;
        c.width = w;
        c.kind = k;
        c.align = a;
        return c;
    };
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 7.5;
    l.titleLines = {QStringLiteral("PERSONEL İZİN LİSTESİ")};
    l.headerFields << HeaderField{QStringLiteral("Tarih : "), HeaderField::PrintDate, {}, 0, Align::Left}
                   << HeaderField{QStringLiteral("Sayfa :"), HeaderField::Page, {}, 0, Align::Right};
    // The list heads both leave dates "Çıkış Tarihi": the first and the last day of the leave.
    l.columns << col(QStringLiteral("Sıra"), 10, ValueKind::RowNumber, Align::Right) << col(QStringLiteral("PerNo"), 16)
              << col(QStringLiteral("Adı Soyadı"), 40) << col(QStringLiteral("İşlem Tarihi"), 20, ValueKind::Date, Align::Center)
              << col(QStringLiteral("İzin Tipi"), 25) << col(QStringLiteral("Çıkış Tarihi"), 20.5, ValueKind::Date, Align::Center)
              << col(QStringLiteral("Çıkış Tarihi"), 20.5, ValueKind::Date, Align::Center)
              << col(QStringLiteral("Giriş Saati"), 17.5, ValueKind::Time, Align::Center)
              << col(QStringLiteral("Çıkış Saati"), 17.5, ValueKind::Time, Align::Center) << col(QStringLiteral("İzin Adresi"), 59.5)
              << col(QStringLiteral("İzin Tel"), 25);
    // The group heading has one field, which shows the single value handed to beginGroup below.
    if (byType) {
        l.grouped = true;
        l.group.fields = {{QStringLiteral("İzin Tipi : "), 0, 0, ValueKind::Text}};
        l.group.gridColumns = 1;
    }
    ReportDocument doc(l);
    doc.companyTitle = companyTitle;
    QVariant current;
    bool started = false;
    for (const QSqlRecord& r : rows) {
        // A group starts whenever IZIN differs from the row before, so rows ordered A, B, A would
        // give three groups. The started flag opens the first group even if the first IZIN
        // compares equal to the still empty current.
        if (byType && (!started || r.value(QStringLiteral("IZIN")) != current)) {
            current = r.value(QStringLiteral("IZIN"));
            doc.beginGroup({current});
            started = true;
        }
        // Eleven values in the order of the eleven columns above; the first is left empty for the
        // RowNumber column.
        doc.addRow({QVariant(), r.value(QStringLiteral("PERSONELNO")), r.value(QStringLiteral("ADSOYAD")),
                    r.value(QStringLiteral("TARIHI")), r.value(QStringLiteral("IZIN")), r.value(QStringLiteral("BASTAR")),
                    r.value(QStringLiteral("BITTAR")), r.value(QStringLiteral("BASSAAT")), r.value(QStringLiteral("BITSAAT")),
                    r.value(QStringLiteral("IZINADRESI")), r.value(QStringLiteral("IZINTEL"))});
    }
    doc.summaryLines << (byType ? QStringLiteral("İzne Çıkan Öğrenci Sayısı : %1") : QStringLiteral("İzne Çıkan Personel Sayısı : %1"))
                            .arg(rows.size());
    return doc;
}

} // namespace leave
