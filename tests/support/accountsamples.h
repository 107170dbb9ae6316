/*
 * Fills the database behind dm with one fixed, connected set of rows, so dm must point to an open
 * data module before insert() runs. The card number kCard ties the set together: payments, debts,
 * the cheque, the note and the accruals carry it in KARTID. The two payment numbers are written
 * twice, as SIRA of the payment and as BAG of the paper behind it. insert() goes from the settings
 * row to the card and then to what hangs on it, and commits once at its end.
 */
#pragma once
// A student with the longest values the account prints meet in practice, written into the open
// database: the settings row, the card, payment types, two payments (one with a cheque, one with
// a promissory note behind it), three debts, accrual rows in three currencies, a vacant room and
// two vacant beds. The account layout tests check that nothing of them is cut; the report demo
// tool prints them.
#include "data/tdm.h"
#include "layoutsamples.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QVariant>

namespace account_samples {

inline constexpr int kCard = 1;
// The payment loop picks its texts by comparing with the literal 1, not with this name. With
// another value here the cheque's payment would be written as 'YEMEK' and "Senet".
inline constexpr int kChequePayment = 1;   // the payment a cheque stands behind (CEKSENET.BAG)
inline constexpr int kNotePayment = 2;     // and a promissory note

// A company logo: a wide blue mark.
inline QByteArray logoBytes()
{
    // A new QImage holds undefined pixels, so the fill has to come before any drawing.
    QImage logo(300, 150, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setBrush(QColor(40, 80, 150));
    p.drawEllipse(QRect(10, 10, 130, 130));
    p.drawRect(QRect(160, 40, 130, 70));
    p.end();
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

inline void insert()
{
    using layout_samples::kCompanyTitle;
    // BLGLKODU 1 is the same code that CompanyCode gets below. Only the title and the logo are
    // bound; the other values stand in the statement.
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, ADI_SOYADI, ADRESI, EMAIL, TEL1, CEP, FAIZORANI, LOGO) "
             "VALUES (1, ?, 'Ayten Kurtuluşoğlu', 'Organize Sanayi Bölgesi 3. Cadde No: 27 Kahramankazan ANKARA', "
             "'info@velmoratekstil.com.tr', '0 312 123 45 67', '0 (532) 765 43 21', 2.75, ?)",
             {kCompanyTitle, logoBytes()});
    dm->CompanyCode = QStringLiteral("1");
    // Opened after the KOOPERATIF row is written and the company code is set, so both are in place
    // by then.
    dm->IBkoop.open();
    dm->UserLogin = QStringLiteral("ayten.kurtulusoglu");
    // The KART insert below brings its own SIRA instead of drawing one, so the number is reserved
    // first.
    dm->reserveRowNumbers("KART", "SIRA", kCard);
    dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GRUBU, OZEL_KODU1, OZEL_KODU3, UNVANI, TCKIMLIKNO, "
             "DOGUMTARIHI, DOGUMYERI, EVCEP, E_MAIL, ADRESI, KEFILAD1, KEFILADRES, KEFILTC, VERGIDAIRESI, VERGINO) "
             "VALUES (?, 123451, 5001234, 'Mehmet Ali', 'Karaosmanoğlu', 'NORMAL', 'ÜNİVERSİTE HAZIRLIK', 'B BLOK 2. KAT', "
             "'YATILI ÖĞRENCİ', 'VELMORA ANADOLU LİSESİ', '12345678901', ?, 'Afyonkarahisar', '0 (532) 123 45 67', "
             "'mehmet.karaosmanoglu@velmora.com.tr', 'Cumhuriyet Mah. Atatürk Bulvarı Gül Apt. No: 125 Daire: 7 Kadıköy İSTANBUL', "
             "'Hüseyin Karaosmanoğlu', 'Bahçelievler Mah. İnönü Cad. Lale Sitesi C Blok No: 48/12 Çankaya ANKARA', "
             "'98765432109', 'Kadıköy Vergi Dairesi', '1234567890')",
             {kCard, QDate(2008, 11, 23)});
    // The payments and debts name their type by the TURAD text, so 'YURT' and 'YEMEK' must stay
    // spelled alike in all these statements.
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA, TIPI) VALUES (1, 'YURT', 'Yurt Konaklama Ücreti (Güz Dönemi)', 'Gelir')");
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA, TIPI) VALUES (2, 'YEMEK', 'Yemekhane ve Kantin Ücreti', 'Gelir')");
    const QDate paid(2026, 3, 4);
    // The receipt numbers come out as 100123 and 100124; the accrual rows below repeat 100123. The
    // one date fills ODEMETARIHI, ISLEMTAR and VADETAR.
    for (int sira : {kChequePayment, kNotePayment})
        dm->exec("INSERT INTO ODEME (SIRA, KARTID, ODEMETURU, FIYATI, TUTAR, PARABIRIMI, ODEMETARIHI, ISLEMTAR, VADETAR, MAKBUZNO, TUR, "
                 "DEKONTNO, ACIKLAMA) VALUES (?, ?, ?, 128450.75, 128450.75, 'TL', ?, ?, ?, ?, 'Alacak', ?, "
                 "'Mart ayı yurt ücreti taksiti (2/8); veli tarafından banka havalesi ile ödendi')",
                 {sira, kCard, sira == 1 ? QStringLiteral("YURT") : QStringLiteral("YEMEK"), paid, paid, paid, 100122 + sira,
                  sira == 1 ? QStringLiteral("Çek") : QStringLiteral("Senet")});
    // Each debt falls a month after the one before: 4 March, 4 April and 4 May 2026.
    for (int sira = 1; sira <= 3; ++sira)
        dm->exec("INSERT INTO BORC (SIRA, KARTID, ACIKLAMA, ISLEMTAR, VADETAR, TUR, ODEMETURU, TUTAR, PARABIRIMI, ORAN, ISLEMTUR) "
                 "VALUES (?, ?, 'Güz dönemi yurt ücreti 3. taksidi', ?, ?, 'Borç', 'YURT', 128450.75, 'TL', 3, 'Kredi Kartı')",
                 {sira, kCard, paid.addMonths(sira - 1), paid.addMonths(sira - 1)});
    dm->exec("INSERT INTO CEKSENET (SIRA, KARTID, ISLEMAD, BAG, ADSOYAD, TARIHI, CEKSENETNO, YERI, BANKANO, SUBE, HESAPNO, TUTAR, BIRIMI) "
             "VALUES (1, ?, 'Çek İşlemi', ?, 'Hüseyin Karaosmanoğlu', ?, 'CK-0012345', 'İSTANBUL / KADIKÖY', "
             "'Türkiye Vakıflar Bankası T.A.O.', 'Kadıköy Bağdat Caddesi Şubesi', 'TR12 0006 2000 1234 0006 2991 23', 128450.75, 'TL')",
             {kCard, kChequePayment, paid});
    // The note is drawn up on the payment day and dated six months later, 4 September 2026. The
    // values are bound by position: TARIHI takes the later date, DUZENLENMETARIHI the earlier.
    dm->exec("INSERT INTO CEKSENET (SIRA, KARTID, ISLEMAD, BAG, ADSOYAD, TARIHI, CEKSENETNO, TUTAR, BIRIMI, DUZENLENMETARIHI, "
             "KEFILADSOYAD, KEFILTCKIMLIK, VERGIDAIRESI, VERGINO) VALUES (2, ?, 'Senet İşlemi', ?, 'Hüseyin Karaosmanoğlu', ?, "
             "'SN-0012345', 128450.75, 'TL', ?, 'Ayşegül Nur Karaosmanoğlu', '98765432109', 'Kadıköy Vergi Dairesi', '1234567890')",
             {kCard, kNotePayment, paid.addMonths(6), paid});
    // Names and currency signs hold characters outside Latin-1 and are read as UTF-8 below; the
    // amounts are plain digits and are passed as text.
    const struct {
        const char* name;
        const char* amount;
        const char* currency;
    } accruals[] = {{"Yurt Konaklama Ücreti (Güz Dönemi)", "128450.75", "$"},
                    {"Yemekhane ve Kantin Ücreti", "12345.50", "€"},
                    {"Kırtasiye ve Kitap Ücreti", "2450", "YTL"}};
    for (const auto& a : accruals)
        dm->exec("INSERT INTO TAHAKKUK (KARTID, ISLEMTUR, ISLEMTARIHI, TUTAR, PARABIRIMI, ODEMEAD, MAKBUZNO) VALUES (?, 'Tahakkuk', ?, ?, ?, ?, 100123)",
                 {kCard, paid, QString::fromLatin1(a.amount), QString::fromUtf8(a.currency), QString::fromUtf8(a.name)});
    dm->exec("INSERT INTO ODATANIM (SIRA, ODAADI, TIP1) VALUES (1, 'B BLOK 3. KAT 312 NOLU ODA (4 KİŞİLİK)', 'Balkonlu')");
    // ODAADI must repeat the room's name exactly, as it is what the two tables share. TUTAR is the
    // price plus 8 percent, KDV 18 less ISKONTO 10: 128450.75 * 1.08 = 138726.81.
    for (int sira = 1; sira <= 2; ++sira)
        dm->exec("INSERT INTO YATAKTANIM (SIRA, YATAKADI, ODAADI, FIYATI, KDV, ISKONTO, TUTAR, BIRIMI) "
                 "VALUES (?, ?, 'B BLOK 3. KAT 312 NOLU ODA (4 KİŞİLİK)', 128450.75, 18, 10, 138726.81, 'TL')",
                 {sira, sira == 1 ? QStringLiteral("312-A PENCERE KENARI ÜST YATAK") : QStringLiteral("312-B KAPI YANI ALT YATAK")});
    dm->commit();
}

} // namespace account_samples
