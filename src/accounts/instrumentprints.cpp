/*
 * Builds the printable documents of a cheque and of a promissory note. Each builder first sets up
 * a record layout in which a text is either a fixed label (field -1) or an empty slot with a field
 * number, then runs the shared query and adds one record per row found. The values of a record
 * meet their slots by position, so the field numbers and the list given to addRecord must change
 * together. When the query finds nothing, the document comes back with its layout and no records.
 */
#include "accounts/instrumentprints.h"

#include "data/money.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"

#include <QLocale>

namespace accounts {

namespace {

using report::Align;
using report::RecordText;

// Labels pass their wording with field -1, slots pass an empty label with a field number from 0
// up. Height, size and weight have defaults because most texts are one plain line.
RecordText text(const QString& label, int field, double x, double y, double w, double h = 6, double size = 10, bool bold = false)
{
    return RecordText{.text = label, .field = field, .rect = QRectF(x, y, w, h), .pointSize = size, .bold = bold};
}

QString dateText(const QVariant& v)
{
    // A null or unreadable value gives an invalid date and so an empty string, which leaves the
    // place blank on paper; 5 March 2024 gives "05.03.2024".
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString or_(const QVariant& first, const QVariant& second)
{
    // The first value counts as missing when it holds only spaces. It is returned trimmed, while
    // the second is returned just as stored, even when it is empty too.
    const QString a = first.toString().trimmed();
    return a.isEmpty() ? second.toString() : a;
}

std::vector<QSqlRecord> instrumentRows(qint64 cardId, qint64 link, const char* kind)
{
    // The card's columns get names of their own with a K in front, because C.* already brings
    // VERGIDAIRESI and VERGINO, which the note prints as the guarantor's. The inner join drops an
    // instrument whose card does not exist. The bound values must stay in the order of the
    // question marks: card, kind, link. The kind goes through fromUtf8 because its literals hold
    // Turkish letters.
    return recordkit::fetchAll(QStringLiteral("SELECT C.*, K.ADRESI AS KADRESI, K.ADRES AS KADRES, K.TCKIMLIKNO AS KTCNO, "
                                              "K.KTCKIMLIK AS KKTC, K.VERGIDAIRESI AS KVD, K.VERGINO AS KVNO "
                                              "FROM CEKSENET C JOIN KART K ON K.SIRA = C.KARTID "
                                              "WHERE C.KARTID = ? AND C.ISLEMAD = ? AND C.BAG = ? ORDER BY C.SIRA"),
                               {cardId, QString::fromUtf8(kind), link});
}

} // namespace

const QStringList& chequeBankNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Some names end in a space that belongs to the string, which matters to an exact
    // comparison.
    static const QStringList names = {
        QStringLiteral("T.C. Ziraat Bankası A.Ş."),       QStringLiteral("Türkiye Halk Bankası A.Ş."),
        QStringLiteral("Türkiye Vakıflar Bankası T.A.O. "), QStringLiteral("Adabank A.Ş. "),
        QStringLiteral("Akbank T.A.Ş. "),                  QStringLiteral("Alternatif Bank A.Ş. "),
        QStringLiteral("Anadolubank A.Ş. "),               QStringLiteral("Şekerbank T.A.Ş. "),
        QStringLiteral("Tekstil Bankası A.Ş. "),           QStringLiteral("Turkish Bank A.Ş. "),
        QStringLiteral("Türk Ekonomi Bankası A.Ş. "),      QStringLiteral("Türkiye Garanti Bankası A.Ş. "),
        QStringLiteral("Türkiye İş Bankası A.Ş. "),        QStringLiteral("Yapı ve Kredi Bankası A.Ş. "),
        QStringLiteral("Birleşik Fon Bankası A.Ş."),       QStringLiteral("Arap Türk Bankası A.Ş. "),
        QStringLiteral("Citibank A.Ş. "),                  QStringLiteral("Denizbank A.Ş. "),
        QStringLiteral("Deutsche Bank A.Ş. "),             QStringLiteral("Eurobank Tekfen A.Ş. "),
        QStringLiteral("Finans Bank A.Ş. "),               QStringLiteral("Fortis Bank A.Ş. "),
        QStringLiteral("HSBC Bank A.Ş. "),                 QStringLiteral("ING Bank A.Ş. "),
        QStringLiteral("Millennium Bank A.Ş. "),           QStringLiteral("Turkland Bank A.Ş. "),
        QStringLiteral("İller Bankası "),                  QStringLiteral("Türk Eximbank "),
        QStringLiteral("Türkiye Kalkınma Bankası A.Ş. "),
    };
    return names;
}

report::ReportDocument chequeDocument(qint64 cardId, qint64 link)
{
    report::ReportLayout l;
    l.isRecord = true;
    l.showCompanyTitle = false;
    l.record.copies = 1;
    l.record.copyHeight = 90;
    l.record.boxes = {QRectF(0, 0, 190, 85)};
    // The bank's name and its branch (up to eighty letters each) have a line of their own; the
    // account number, an IBAN, is followed by the cheque number.
    l.record.texts = {
        text(QStringLiteral("Keşide Yeri :"), -1, 5, 5, 30), text(QString(), 0, 35, 5, 70),
        text(QStringLiteral("Keşide Tarihi :  "), -1, 110, 5, 35), text(QString(), 1, 145, 5, 40),
        text(QStringLiteral("Banka Adı "), -1, 5, 15, 30), text(QString(), 2, 35, 15, 150, 6, 10, true),
        text(QStringLiteral("Şubesi"), -1, 5, 23, 30), text(QString(), 3, 35, 23, 150),
        text(QStringLiteral("Hesap No"), -1, 5, 31, 30), text(QString(), 4, 35, 31, 80),
        text(QStringLiteral("Çek No"), -1, 120, 31, 20), text(QString(), 5, 140, 31, 45, 6, 10, true),
        text(QString(), 6, 5, 43, 180, 14),
        text(QStringLiteral("Adı Soyadı"), -1, 5, 62, 30), text(QString(), 7, 35, 62, 150),
        text(QStringLiteral("Ünvanı"), -1, 5, 70, 30),
    };
    // Counted from 0, index 12 is the slot of field 6, the payment order sentence, which needs its
    // height of 14 for more than one line. A text inserted before it shifts the index.
    l.record.texts[12].wrap = true;
    report::ReportDocument doc(l);
    // The kind is compared with ISLEMAD in the query, so this literal must match the stored text
    // to the letter.
    for (const QSqlRecord& r : instrumentRows(cardId, link, "Çek İşlemi")) {
        const Money amount = Money::fromVariant(r.value(QStringLiteral("TUTAR")));
        const QString name = r.value(QStringLiteral("ADSOYAD")).toString();
        // No amount in words: after "yalnız" the cheque leaves a dotted blank.
        const QString order = QStringLiteral("Bu Çek Karşılığında ") + name + QStringLiteral(" emrine ") + amount.text() +
                              QLatin1Char(' ') + r.value(QStringLiteral("BIRIMI")).toString() +
                              QStringLiteral(" yalnız ........................................................ ödeyiniz.");
        // Eight values for fields 0 to 7. The name is used twice, inside the order sentence and
        // alone as field 7.
        doc.addRecord({r.value(QStringLiteral("YERI")).toString(), dateText(r.value(QStringLiteral("TARIHI"))),
                       r.value(QStringLiteral("BANKANO")).toString(), r.value(QStringLiteral("SUBE")).toString(),
                       r.value(QStringLiteral("HESAPNO")).toString(), r.value(QStringLiteral("CEKSENETNO")).toString(), order, name});
    }
    return doc;
}

report::ReportDocument noteDocument(qint64 cardId, qint64 link)
{
    report::ReportLayout l;
    l.isRecord = true;
    l.showCompanyTitle = false;
    l.record.copies = 1;
    l.record.copyHeight = 130;
    // The second box frames the amount: it spans 110 to 185 across and 4 to 22 down, so the lira
    // and kuruş texts, placed from 5 to 19 down, have to stay within it.
    l.record.boxes = {QRectF(0, 0, 190, 125), QRectF(110, 4, 75, 18)};
    // The debtor's and the guarantor's blocks: 9 pt, every text from the top of its rectangle, so
    // that an address, a long name or a tax office with its number goes on on a second line
    // under its label.
    auto block = [](const QString& label, int field, double x, double y, double w, double h = 5) {
        RecordText t = text(label, field, x, y, w, h, 9);
        t.wrap = true;
        return t;
    };
    l.record.texts = {
        text(QStringLiteral("Ödeme günü "), -1, 5, 5, 27), text(QString(), 0, 32, 5, 40, 6, 10, true),
        text(QStringLiteral("Türk Lirası"), -1, 112, 5, 40, 5, 8), text(QStringLiteral("Kr."), -1, 160, 5, 20, 5, 8),
        text(QString(), 1, 112, 11, 45, 8, 12, true), text(QString(), 2, 160, 11, 20, 8, 12, true),
        text(QStringLiteral("No."), -1, 5, 14, 10), text(QString(), 3, 15, 14, 40),
        text(QString(), 4, 5, 28, 180, 34),
        text(QStringLiteral("Ödeyecek"), -1, 5, 66, 40, 6, 10, true),
        block(QStringLiteral("İsim"), -1, 5, 74, 33), block(QString(), 5, 38, 74, 62, 8),
        block(QStringLiteral("Adresi"), -1, 5, 83, 33), block(QString(), 6, 38, 83, 62, 12),
        block(QStringLiteral("TC Kimlik No"), -1, 5, 96, 33), block(QString(), 7, 38, 96, 62),
        block(QStringLiteral("Vergi D. Hesap No"), -1, 5, 102, 33), block(QString(), 8, 38, 102, 62, 8),
        block(QStringLiteral("Kefil"), -1, 105, 74, 33), block(QString(), 9, 138, 74, 47, 8),
        block(QStringLiteral("TC Kimlik No"), -1, 105, 96, 33), block(QString(), 10, 138, 96, 47),
        block(QStringLiteral("Vergi D. Hesap No"), -1, 105, 102, 33), block(QString(), 11, 138, 102, 47, 8),
        block(QStringLiteral("Düz. Tarihi : "), -1, 105, 112, 33), block(QString(), 12, 138, 112, 47),
    };
    // Index 8, counted from 0, is the slot of field 4, the long wording of the note; it moves if a
    // text is added before it.
    l.record.texts[8].wrap = true;
    report::ReportDocument doc(l);
    // Read once before the loop, since the same payee name goes into the wording of every note.
    const QString company = dm->IBkoop.text(QStringLiteral("UNVANI"));
    for (const QSqlRecord& r : instrumentRows(cardId, link, "Senet İşlemi")) {
        const Money amount = Money::fromVariant(r.value(QStringLiteral("TUTAR")));
        const QString name = r.value(QStringLiteral("ADSOYAD")).toString();
        const QString due = dateText(r.value(QStringLiteral("TARIHI")));
        const QString wording = QStringLiteral("        İşbu emre muharrer senedim mukabilinde ") + due + QStringLiteral(" tarihinde ") +
                                company + QStringLiteral(" veya emrühavalesine yukarıda yazılı meblağı ödeyeceğim. ") +
                                QStringLiteral("Bedeli nakden ahzolunmuştur. İşbu bono vadesinde ödenmediği takdirde müteakip bonoların "
                                               "da muacceliyet kesbedeceğini kabul eylerim. Borçlu : ") +
                                name;
        // Trimming removes the joining space when the office or the number is missing, so two
        // empty parts give an empty string and not a lone space.
        const QString cardTax = (r.value(QStringLiteral("KVD")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("KVNO")).toString()).trimmed();
        // These two come from the instrument's own row, unlike KVD and KVNO above, which come from
        // the card.
        const QString guarantorTax =
            (r.value(QStringLiteral("VERGIDAIRESI")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("VERGINO")).toString()).trimmed();
        // The Turkish locale groups thousands with a dot. An amount of 1234.05 therefore prints as
        // "1.234" in the lira slot and "05" in the other, where padding keeps 5 from reading as
        // 50.
        static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
        // Thirteen values for fields 0 to 12. For the address and the identity number the card has
        // two columns each, and the second is used only when the first is blank.
        doc.addRecord({due, turkish.toString(amount.wholePart()), QString::number(amount.centsPart()).rightJustified(2, QLatin1Char('0')),
                       r.value(QStringLiteral("CEKSENETNO")).toString(), wording, name,
                       or_(r.value(QStringLiteral("KADRESI")), r.value(QStringLiteral("KADRES"))),
                       or_(r.value(QStringLiteral("KTCNO")), r.value(QStringLiteral("KKTC"))), cardTax,
                       r.value(QStringLiteral("KEFILADSOYAD")).toString(), r.value(QStringLiteral("KEFILTCKIMLIK")).toString(),
                       guarantorTax, dateText(r.value(QStringLiteral("DUZENLENMETARIHI")))});
    }
    return doc;
}

} // namespace accounts
