// The student-account prints over a student with the longest values met in practice: every
// receipt layout, the per-student receipt, the accrual receipt, the promissory notes of the
// debts, the cheque and note prints, the debt list and the vacancy lists. Their captions and
// sentences read as printed, nothing is cut and no column runs past the paper.
#include "accounts/debtlist.h"
#include "accounts/instrumentprints.h"
#include "accounts/receipts.h"
#include "accounts/vacancy.h"
#include "accountsamples.h"
#include "reportfit.h"
#include "testdatabase.h"

#include <functional>

using namespace accounts;
using account_samples::kCard;

namespace {

// Fixture for the tests below. The test framework calls SetUp before each test, so the sample rows
// are inserted anew and a test that changes dates in the tables does not count on what another one
// left.
class AccountLayouts : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        // The base class comes first, because the sample rows are written into the database it
        // prepares.
        TempDatabase::SetUp();
        account_samples::insert();
    }
};

// One print together with what it must show. The document is described by a function instead of
// being stored ready-made, so it is built inside the loop of the test, under the trace that names
// it, and a problem while building is reported against the right print.
struct Layout {
    const char* name;
    std::function<report::ReportDocument()> build;
    QStringList drawn;      // texts the first page draws, whole
    // Used for documents whose layout is not a record. Names and order both count, because the
    // headings are joined into one string before they are compared.
    QStringList headings;   // a list's column headings
};

// Gives each receipt layout the same rows in the same order, so when a text is missing from one of
// them the difference lies in the layout and not in the data.
report::ReportDocument receipt(ReceiptLayout layout)
{
    return receiptDocument(layout, receiptRows(QString(), {}, QStringLiteral("O.SIRA")));
}

// Expected as one unbroken text in the receipts that list it. A layout that split the line or
// shortened it would fail, since the texts are compared whole.
const QString kAddress = QStringLiteral("Adres : Organize Sanayi Bölgesi 3. Cadde No: 27 Kahramankazan ANKARA E Mail : "
                                        "info@velmoratekstil.com.tr Tel : 0 312 123 45 67 Cep Tel : 0 (532) 765 43 21");
// Also joined into longer expected texts, such as the title made of this name followed by MAKBUZU.
// It has to match the name in the sample rows letter for letter, and a change here reaches all
// those sentences.
const QString kType = QStringLiteral("Yurt Konaklama Ücreti (Güz Dönemi)");
// Expected in the collection, three-to-a-page and makbuz-ozel receipts. The other entries do not
// list it, so its absence from them would not be noticed here.
const QString kNote = QStringLiteral("Mart ayı yurt ücreti taksiti (2/8); veli tarafından banka havalesi ile ödendi");

// Table of the prints to check; a new print needs one more entry with a trace name, a builder, its
// texts and its headings. The texts keep the printed spelling and spacing, because a whole drawn
// text must be equal to them. The label of the cheque's date, for example, ends in two spaces, and
// removing one here would make the check fail.
std::vector<Layout> layouts()
{
    // Texts shared by the collection and the three-to-a-page receipts. Each of those entries
    // extends a copy with its own title, manager line and closing sentence, so the shared list
    // stays as it is.
    const QStringList common = {layout_samples::kCompanyTitle,
                                kType,
                                QStringLiteral("128.450,75 TL"),
                                QStringLiteral("Toplam : 128.450,75"),
                                QStringLiteral("Makbuz No : 100123"),
                                QStringLiteral("Adı Soyadı : Mehmet Ali Karaosmanoğlu"),
                                QStringLiteral("Öğrenci No : 5001234"),
                                QStringLiteral("Türü : ÜNİVERSİTE HAZIRLIK"),
                                QStringLiteral("Tipi : YATILI ÖĞRENCİ"),
                                QStringLiteral("Ödeme Tarihi : 04.03.2026"),
                                kNote,
                                kAddress,
                                QStringLiteral("Mart Ayı")};
    // The per-student receipt orders its rows by O.KARTID before O.SIRA, which keeps the payments
    // of one student together, and its sentence shows 2 × 128.450,75 = 256.901,50. The promissory
    // note shows the single amount in two parts, 128.450 for the lira and 75 for the kuruş.
    // Entries with empty headings are record layouts or lists that must have none; a list with
    // headings has to name them in printed order.
    return {
        {"makbuz-tahsilat", [] { return receipt(ReceiptLayout::Collection); },
         QStringList(common) << QStringLiteral("TAHSİLAT MAKBUZU") << QStringLiteral("Yönetici : ayten.kurtulusoglu")
                             << QStringLiteral("Yukarda Yazılı 128.450,75 TL , ") + kType + QStringLiteral("   borcuna mahsuben aldım."),
         {}},
        {"makbuz-uclu", [] { return receipt(ReceiptLayout::ThreeToAPage); },
         QStringList(common) << QStringLiteral("ÖDEME MAKBUZU") << QStringLiteral("Yönetim Kurulu : ayten.kurtulusoglu")
                             << QStringLiteral("Yukarda Yazılı 128.450,75 TL , ") + kType +
                                    QStringLiteral("' na borcuma mahsuben aldım. Mehmet Ali Karaosmanoğlu"),
         {}},
        {"makbuz-ozel", [] { return receipt(ReceiptLayout::Special); },
         {QStringLiteral("ÖDEME MAKBUZU"), QStringLiteral("Yukarda Yazılı 128.450,75 TL tahsil edilmiştir."), kAddress, kNote}, {}},
        {"makbuz-tur", [] { return receipt(ReceiptLayout::TypeTitled); },
         {kType + QStringLiteral(" MAKBUZU"), QStringLiteral("Yönetim Kurulu : ayten.kurtulusoglu"),
          QStringLiteral("ÜNİVERSİTE HAZIRLIK / 5001234 Öğrenci"),
          QStringLiteral("Sayın Mehmet Ali Karaosmanoğlu ' dan 04.03.2026 Tarihinde ") + kType +
              QStringLiteral(" bedeli olarak 128.450,75 TL alınmıştır."),
          kAddress},
         {}},
        {"makbuz-ingilizce", [] { return receipt(ReceiptLayout::English); },
         {QStringLiteral("PAYMENT RECİPT"), QStringLiteral("NAME : Mehmet Ali Karaosmanoğlu"), QStringLiteral("STUDENT NUMBER : 5001234"),
          QStringLiteral("TYPE : ÜNİVERSİTE HAZIRLIK"), QStringLiteral("PAYMENT DUE DATE : 04.03.2026"), QStringLiteral("Total : 128.450,75"),
          QStringLiteral("Receipt No: 100123"), QStringLiteral("SİTE MANAGMENT : ayten.kurtulusoglu"),
          QStringLiteral("PAYMENT FOR THE ABOVE PAİD BY Mehmet Ali Karaosmanoğlu")},
         {}},
        {"makbuz-ingilizce-2", [] { return receipt(ReceiptLayout::EnglishNumber); },
         {kType + QStringLiteral(" RECEIVED"), QStringLiteral("Number : 100123"), QStringLiteral("MANAGMENT"),
          QStringLiteral("Date of Payment : 04.03.2026"),
          QStringLiteral("I HAVE RECİEVED AMOUNT FROM MR  128.450,75 TL  HİS/HER MAİNTENENCE FEE FOR MONTH ON DATE")},
         {}},
        {"makbuz-yonetim", [] { return receipt(ReceiptLayout::Board); },
         {QStringLiteral("ÖDEME MAKBUZU"), QStringLiteral("Yönetim : ayten.kurtulusoglu")}, {}},
        {"makbuz-uye", [] { return receipt(ReceiptLayout::Member); },
         {QStringLiteral("ÖDEME MAKBUZU"), QStringLiteral("Yönetim Kurulu : ayten.kurtulusoglu"),
          QStringLiteral("Üye Mehmet Ali Karaosmanoğlu"), QStringLiteral("Daire No 5001234"), QStringLiteral("Blok No YATILI ÖĞRENCİ"),
          QStringLiteral("Grubu ÜNİVERSİTE HAZIRLIK")},
         {}},
        {"makbuz-tur-ay", [] { return receipt(ReceiptLayout::TypeMonth); },
         {kType + QStringLiteral(" MAKBUZU"), QStringLiteral("Sayın Mehmet Ali Karaosmanoğlu ' dan 04.03.2026 Tarihinde "
                                                            ".............................. ayı ") +
                                                  kType + QStringLiteral(" bedelini aldım.")},
         {}},
        {"makbuz-ogrenci", [] { return studentReceiptDocument(receiptRows(QString(), {}, QStringLiteral("O.KARTID, O.SIRA"))); },
         {QStringLiteral("ÖDEME MAKBUZU"), QStringLiteral("Adı Soyadı : Mehmet Ali Karaosmanoğlu"),
          QStringLiteral("Yukarda Yazılı 256.901,50 TL borcuma mahsuben ödedim."), QStringLiteral("Yönetim Kurulu : ayten.kurtulusoglu")},
         {QStringLiteral("Ödeme Adı"), QStringLiteral("Ödeme Tarihi"), QStringLiteral("Tutar"), QStringLiteral("Birimi")}},
        {"tahakkuk-makbuzu", [] { return accrualDocument(kCard, accrualSummary(accrualLines(kCard, {}, {}))); },
         {layout_samples::kCompanyTitle, QStringLiteral("ÖDEME MAKBUZU"), QStringLiteral("Makbuz No : "),
          QStringLiteral("Adı Soyadı : Mehmet Ali Karaosmanoğlu"), QStringLiteral("Öğrenci No : 5001234"),
          QStringLiteral("Yukarda Yazılı $ : 128.450,75 YTL : 2.450,00 € : 12.345,50 ,  borcuma mahsuben ödedim.   Mehmet Ali Karaosmanoğlu"),
          QStringLiteral("Yönetim Kurulu : ayten.kurtulusoglu"), QStringLiteral("İşlem Tarihi : 04.03.2026")},
         {}},
        {"senet-borclar", [] { return debtNotesDocument(kCard, {}, {}); },
         {QStringLiteral("Ödeme Günü : 04.03.2026"), QStringLiteral("Türk Lirası"), QStringLiteral("Kuruş"), QStringLiteral("128.450"),
          QStringLiteral("75"), QStringLiteral("İsim : Mehmet Ali Karaosmanoğlu"), QStringLiteral("Kefil : Hüseyin Karaosmanoğlu"),
          QStringLiteral("TC No : 12345678901"), QStringLiteral("TC No : 98765432109")},
         {}},
        {"cek", [] { return chequeDocument(kCard, account_samples::kChequePayment); },
         {QStringLiteral("Keşide Yeri :"), QStringLiteral("İSTANBUL / KADIKÖY"), QStringLiteral("Keşide Tarihi :  "), QStringLiteral("04.03.2026"),
          QStringLiteral("Banka Adı "), QStringLiteral("Türkiye Vakıflar Bankası T.A.O."), QStringLiteral("Şubesi"),
          QStringLiteral("Kadıköy Bağdat Caddesi Şubesi"), QStringLiteral("Hesap No"), QStringLiteral("TR12 0006 2000 1234 0006 2991 23"),
          QStringLiteral("Çek No"), QStringLiteral("CK-0012345"), QStringLiteral("Adı Soyadı"), QStringLiteral("Ünvanı")},
         {}},
        {"senet", [] { return noteDocument(kCard, account_samples::kNotePayment); },
         {QStringLiteral("Ödeme günü "), QStringLiteral("Türk Lirası"), QStringLiteral("Kr."), QStringLiteral("No."), QStringLiteral("Ödeyecek"),
          QStringLiteral("İsim"), QStringLiteral("Adresi"), QStringLiteral("TC Kimlik No"), QStringLiteral("Vergi D. Hesap No"),
          QStringLiteral("Kadıköy Vergi Dairesi 1234567890"), QStringLiteral("Kefil"), QStringLiteral("Ayşegül Nur Karaosmanoğlu"),
          QStringLiteral("Düz. Tarihi : ")},
         {}},
        {"borc-listesi", [] { return debtListDocument(kCard); },
         {layout_samples::kCompanyTitle, QStringLiteral("BORÇ LİSTESİ"), QStringLiteral("Öğrenci Bilgileri"), QStringLiteral("Borç Tablosu"),
          QStringLiteral("Türü / Tipi : ÜNİVERSİTE HAZIRLIK / YATILI ÖĞRENCİ"), QStringLiteral("E-mail : mehmet.karaosmanoglu@velmora.com.tr"),
          QStringLiteral("Güz dönemi yurt ücreti 3. taksidi"), kType},
         {QStringLiteral("Açıklama"), QStringLiteral("İşlem Tarihi"), QStringLiteral("Tür"), QStringLiteral("Ödeme Türü"),
          QStringLiteral("Ödeme Adı"), QStringLiteral("Tutar"), QStringLiteral("Birimi"), QStringLiteral("Oran"), QStringLiteral("İşlem Türü")}},
        {"bos-yataklar", [] { return vacantBedsDocument(vacantBeds(QString())); },
         {QStringLiteral("Boş Yataklar Listesi"), QStringLiteral("312-A PENCERE KENARI ÜST YATAK"),
          QStringLiteral("B BLOK 3. KAT 312 NOLU ODA (4 KİŞİLİK)"), QStringLiteral("2 Adet Boş Yatak Var")},
         {QStringLiteral("Yatak Adı"), QStringLiteral("Oda Adı"), QStringLiteral("Fiyatı"), QStringLiteral("Kdv"), QStringLiteral("İskonto"),
          QStringLiteral("Tutarı")}},
        {"bos-odalar", [] { return vacantRoomsDocument(vacantRooms(QString())); },
         {QStringLiteral("Boş Odalar Listesi"), QStringLiteral("1 Adet Boş Oda Var")}, {QStringLiteral("Oda Adı")}},
    };
}

} // namespace

// Puts each entry of layouts() through three checks: the expected texts are drawn, the headings of
// a list agree, and the fit check reports nothing. The checks are EXPECT and not ASSERT, so one
// run shows the problems of all the prints instead of ending at the first.
TEST_F(AccountLayouts, CaptionsReadAsPrintedAndNothingIsCutOrPastThePaper)
{
    for (const Layout& want : layouts()) {
        // The same lines run for each print, so a failure message would not tell which one it
        // concerns without this name.
        SCOPED_TRACE(want.name);
        const report::ReportDocument doc = want.build();
        const QStringList drawn = testing_support::drawnTexts(doc);
        // contains() on a string list looks for an equal element, not for part of one: "Kr."
        // passes only when it is drawn as a text of its own. The message lists what was drawn,
        // which shows a changed spelling at once.
        for (const QString& t : want.drawn) EXPECT_TRUE(drawn.contains(t)) << t.toStdString() << "\nnot among: " << drawn.join(" | ").toStdString();
        // A record layout is not compared here, so headings entered for one would go unchecked.
        if (!doc.layout.isRecord)
            EXPECT_EQ(testing_support::headingsOf(doc).join(" | ").toStdString(), want.headings.join(" | ").toStdString());
        // The expected value is an empty string, so on failure the message prints the reported
        // problems themselves.
        EXPECT_EQ(testing_support::fitProblems(doc), "");
    }
}

// The accrual receipt and the promissory notes carry the company's logo, as the receipt does.
TEST_F(AccountLayouts, TheAccrualReceiptAndTheNotesCarryTheLogo)
{
    // The documents are temporaries in the braced list, which lives until the loop ends, so the
    // reference stays valid in each round.
    for (const report::ReportDocument& doc :
         {accrualDocument(kCard, accrualSummary(accrualLines(kCard, {}, {}))), debtNotesDocument(kCard, {}, {})}) {
        // ASSERT ends the test at this point, because the next lines index the first record and
        // must not do so when there is none.
        ASSERT_FALSE(doc.records().empty());
        ASSERT_EQ(doc.records()[0].images.size(), 1);
        // The count alone would also accept a null image, so the picture itself is checked as
        // well.
        EXPECT_FALSE(doc.records()[0].images[0].isNull());
        // Images are held in the record and in the record layout separately, so the layout is
        // checked for its one entry too.
        ASSERT_EQ(doc.layout.record.images.size(), 1);
    }
}

namespace {

// Every text the document draws, over all its pages.
QStringList textsOfAllPages(const report::ReportDocument& doc)
{
    QStringList texts;
    // The page number starts at 0, and the texts are appended page by page, so the list keeps the
    // page order. A document without pages gives an empty list.
    for (int p = 0; p < report::ReportRenderer(doc).pageCount(); ++p) texts << testing_support::drawnTexts(doc, p);
    return texts;
}

} // namespace

// Both copies of the accrual receipt carry the accrual date, that of the first line as listed
// (the lines go by name, so the lodging fee's later date stays off).
TEST_F(AccountLayouts, TheAccrualReceiptCarriesTheDateOnBothCopies)
{
    // The two dates differ so that the result tells which line was used. Kırtasiye comes before
    // Yurt by name, so 15.02.2026 is expected; 20.03.2026 would mean that the date came from the
    // lodging fee. Both updates find their row by name, so these names must stay the same as in
    // the sample rows.
    dm->exec("UPDATE TAHAKKUK SET ISLEMTARIHI = ? WHERE ODEMEAD = 'Kırtasiye ve Kitap Ücreti'", {QDate(2026, 2, 15)});
    dm->exec("UPDATE TAHAKKUK SET ISLEMTARIHI = ? WHERE ODEMEAD = 'Yurt Konaklama Ücreti (Güz Dönemi)'", {QDate(2026, 3, 20)});
    // Built after the updates, so that the lines are read with the new dates.
    const report::ReportDocument doc = accrualDocument(kCard, accrualSummary(accrualLines(kCard, {}, {})));
    // Checked first, since the comparison below expects one date text for each of the two copies.
    ASSERT_EQ(doc.layout.record.copies, 2);
    // filter() keeps the texts containing the label, and joining them checks number and value
    // together: a copy without the date would leave one entry, and a further date would add a
    // third.
    EXPECT_EQ(textsOfAllPages(doc).filter(QStringLiteral("İşlem Tarihi : ")).join(" | ").toStdString(),
              "İşlem Tarihi : 15.02.2026 | İşlem Tarihi : 15.02.2026");
}

// A selection that holds no row prints nothing: the preview has no page.
TEST_F(AccountLayouts, ASelectionWithoutRowsIsAnEmptyPreview)
{
    // January 2030 lies well after the 2026 dates in the expected texts of this file, so the range
    // is valid but selects nothing.
    const QDate from(2030, 1, 1), to(2030, 1, 31);
    // The builders capture the two dates by reference, which holds because they are called before
    // this test returns.
    const struct {
        const char* name;
        std::function<report::ReportDocument()> build;
    } cases[] = {
        {"tahakkuk-makbuzu", [&] { return accrualDocument(kCard, accrualSummary(accrualLines(kCard, from, to))); }},
        {"senet-borclar", [&] { return debtNotesDocument(kCard, from, to); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero pages is stricter than a page without text: a blank form with captions but no data
        // would count as one page and fail. The builders must also get through an empty selection
        // without a first row to read.
        EXPECT_EQ(report::ReportRenderer(c.build()).pageCount(), 0);
    }
}

// The notes of the debts show every debt once, by date, whatever order the rows were entered in;
// the note of a payment shows its one note once.
TEST_F(AccountLayouts, EveryNoteIsDrawnOnce)
{
    // Gives debt 3 a January date, ahead of the March and April ones, so it has to move to the
    // front of the expected list. Sorting by date is thereby tested with a row whose date was
    // changed after it was entered.
    dm->exec("UPDATE BORC SET ISLEMTAR = ? WHERE SIRA = 3", {QDate(2026, 1, 4)});
    const struct {
        const char* name;
        std::function<report::ReportDocument()> build;
        // The beginning of a text that stands once on each note, so counting these texts counts
        // the notes. The comparison is case-sensitive, and the two prints write the label
        // differently: "Günü : " on the debts' notes, "günü " on the payment's note.
        QString label;
        QStringList drawn;   // the texts beginning with the label, over all pages, in order
    } cases[] = {
        {"senet-borclar", [] { return debtNotesDocument(kCard, {}, {}); }, QStringLiteral("Ödeme Günü : "),
         {QStringLiteral("Ödeme Günü : 04.01.2026"), QStringLiteral("Ödeme Günü : 04.03.2026"), QStringLiteral("Ödeme Günü : 04.04.2026")}},
        {"senet", [] { return noteDocument(kCard, account_samples::kNotePayment); }, QStringLiteral("Ödeme günü "),
         {QStringLiteral("Ödeme günü ")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Collected over all the pages, since a note repeated on a later page would be missed by
        // looking at the first page alone.
        QStringList drawn;
        for (const QString& t : textsOfAllPages(c.build()))
            if (t.startsWith(c.label)) drawn << t;
        // One comparison covers a missing note, a repeated one and a wrong order. If the payment's
        // note were drawn twice, for instance, the joined text would hold the label two times with
        // a bar between them.
        EXPECT_EQ(drawn.join(" | ").toStdString(), c.drawn.join(" | ").toStdString());
    }
}
