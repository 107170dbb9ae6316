// The thirteen personnel lists and the two family forms over the longest values met in practice,
// with the company of the settings row as the screens give it: headings and labels as printed,
// nothing cut and no column past the paper.
#include "layoutsamples.h"
#include "personnel/familyforms.h"
#include "personnel/personnellists.h"
#include "reportfit.h"
#include "reports/reportcompany.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QImage>

#include <functional>

using namespace layout_samples;

namespace {

// Gives each test a company row with title and logo, so that a document built inside a test body
// can be checked for both. A logo must really be stored: the second test counts drawn images and
// would find none without it.
class PersonnelLayouts : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already work through dm.
        TempDatabase::SetUp();
        QImage logo(300, 150, QImage::Format_RGB32);
        logo.fill(QColor(40, 80, 150));
        QByteArray bytes;
        // The buffer writes into bytes, so bytes holds the PNG after save() and can be bound as
        // the LOGO value. It has to be open for writing before the image is saved.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, LOGO) VALUES (1, ?, ?)", {kCompanyTitle, bytes});
        dm->CompanyCode = QStringLiteral("1");
        // Opened after the insert, so that the dataset can find the new row.
        dm->IBkoop.open();
    }
};

// Calls row with 1 to n, not from 0, and keeps that order; n = 0 gives an empty vector.
std::vector<QSqlRecord> rows(int n, const std::function<QSqlRecord(int)>& row)
{
    std::vector<QSqlRecord> v;
    for (int i = 1; i <= n; ++i) v.push_back(row(i));
    return v;
}

// One expected layout. build is a function and not a finished document, so the document is made in
// the test body, when the company row exists and the trace already names the case.
struct Layout {
    const char* name;
    std::function<report::ReportDocument()> build;
    QStringList titles;
    QStringList headings;   // a list's column headings, or a record page's labels
    QStringList groupLabels;
};

// Three sample persons are enough for a list. The company is put on here in a separate step, while
// the family forms in layouts() are checked just as their builders return them.
report::ReportDocument personnelList(int kind)
{
    report::ReportDocument doc = personnellists::listDocument(kind, rows(3, [](int i) { return personRow(i); }));
    report::applyCompany(doc);
    return doc;
}

// Splits at a semicolon followed by a space, so a heading may itself contain spaces, dots or
// slashes, as "Kart/Parmak No" does. The text is read as UTF-8 because of the Turkish letters.
QStringList words(const char* list)
{
    return QString::fromUtf8(list).split(QStringLiteral("; "));
}

std::vector<Layout> layouts()
{
    // Shared by kinds 3 and 14, which differ in title but not in columns.
    const QStringList byCard = words("Sıra No; Kart/Parmak No; Pers.No; Adı Soyadı; Kurum Adı; Departmanı; Bölümü; Grubu; Servis");
    // Kinds 7 to 11 are the grouped ones: each names its group in a group label and leaves that
    // field out of its columns, so kind 8 has no department column. "aile-bilgi" expects no title
    // lines, because its form title is printed as the first label of the record page.
    std::vector<Layout> l = {
        {"personel-listesi-03", [] { return personnelList(3); }, {QStringLiteral("Personel Kart - Parmak No Listesi")}, byCard, {}},
        {"personel-listesi-04", [] { return personnelList(4); }, {QStringLiteral("Personel Adres Listesi")},
         words("Sıra No; Kart/Parmak No; Adı; Soyadı; Adresi; İlçe; İl"), {}},
        {"personel-listesi-05", [] { return personnelList(5); }, {QStringLiteral("Personel Telefon Listesi")},
         words("Sıra No; Kart/Parmak No; Pers.No; Adı Soyadı; Ev Telefonu; Cep Telefonu; İş Telefonu"), {}},
        {"personel-listesi-06", [] { return personnelList(6); }, {QStringLiteral("Personel E - Mail Listesi")},
         words("Sıra No; Kart/Parmak No; Pers.No; Adı Soyadı; Departmanı; E-Mail"), {}},
        {"personel-listesi-07", [] { return personnelList(7); }, {QStringLiteral("Kurum Personel Listesi")},
         words("Sıra No; Kart/Parmak No; Sicil No; Pers.No; Adı Soyadı; Departmanı; Bölümü; Grubu; Servis"), {QStringLiteral("Kurum Adı : ")}},
        {"personel-listesi-08", [] { return personnelList(8); }, {QStringLiteral("Departman Personel Listesi")},
         words("Sıra No; Kart/Parmak No; Sicil No; Pers.No; Adı Soyadı; Kurumu; Bölümü; Grubu; Servis"), {QStringLiteral("Departman Adı : ")}},
        {"personel-listesi-09", [] { return personnelList(9); }, {QStringLiteral("Bölüm Personel Listesi")},
         words("Sıra No; Kart/Parmak No; Sicil No; Pers.No; Adı Soyadı; Kurumu; Departman; Grubu; Servis"), {QStringLiteral("Bölüm Adı : ")}},
        {"personel-listesi-10", [] { return personnelList(10); }, {QStringLiteral("Grup Personel Listesi")},
         words("Sıra No; Kart/Parmak No; Sicil No; Pers.No; Adı Soyadı; Kurumu; Departman; Bölümü; Servis"), {QStringLiteral("Grup Adı : ")}},
        {"personel-listesi-11", [] { return personnelList(11); }, {QStringLiteral("Servis Personel Listesi")},
         words("Sıra No; Kart/Parmak No; Sicil No; Adı; Soyadı; Kurumu; Departman; Grubu; Bölümü"), {QStringLiteral("Servis Adı : ")}},
        {"personel-listesi-12", [] { return personnelList(12); }, {QStringLiteral("İŞE BAŞLAMA -İŞDEN AYRILMA LİSTESİ")},
         words("Sıra No; Kart/Parmak No; Sicil No; Pers.No; Adı Soyadı; Kurumu; Departman; İşe Başlama; İşden Ayrılma"), {}},
        {"personel-listesi-13", [] { return personnelList(13); }, {QStringLiteral("PERSONEL MAAŞ LİSTESİ")},
         words("Sıra No; Kart/Parmak No; Sicil No; Pers.No; Adı Soyadı; Kurumu; Departman; Bölüm; Aylık Maaş"), {}},
        {"personel-listesi-14", [] { return personnelList(14); }, {QStringLiteral("Personel Listesi")}, byCard, {}},
        {"personel-listesi-15", [] { return personnelList(15); }, {QStringLiteral("Personel Detay Listesi")},
         words("Sıra No; Kart/Parmak No; Pers.No; Adı Soyadı; Görevi; Departmanı; Bölümü; Cep Tel; E-Mail"), {}},
        {"aile-detay", [] { return familyforms::detailForm(personRow(1), rows(2, [](int i) { return familyRow(i); })); },
         {QStringLiteral("AİLE DETAY FORMU"), QStringLiteral("Genel Bilgiler")},
         words("Sıra; Adı; Soyadı; Yakınlık; T.C. Kimlik No; Plaka; Cep Tel; İş Tel"), {}},
        {"aile-bilgi", [] { return familyforms::infoForm(rows(2, [](int i) { return familyRow(i); })); }, {},
         words("AİLE BİLGİ FORMU; Adı; Soyadı; TC. Kimlik No; Yakınlık; Medeni Hali; Araç Plakası; Doğum Tarihi; Doğum Yeri; Cep Tel; İş Tel; "
               "E-mail; Açıklama"),
         {}},
    };
    return l;
}

} // namespace

TEST_F(PersonnelLayouts, HeadingsReadAsPrintedAndNothingIsCutOrPastThePaper)
{
    for (const Layout& want : layouts()) {
        SCOPED_TRACE(want.name);
        const report::ReportDocument doc = want.build();
        // Joining turns each list into one string, so a missing, extra or misplaced entry fails
        // and the message shows both complete lists. An empty list becomes an empty string.
        EXPECT_EQ(doc.titleLines.join(" | ").toStdString(), want.titles.join(" | ").toStdString());
        // A record page has labels beside its values instead of column headings, so the two kinds
        // of document are read by different helpers.
        const QStringList headings = doc.layout.isRecord ? testing_support::labelsOf(doc) : testing_support::headingsOf(doc);
        EXPECT_EQ(headings.join(" | ").toStdString(), want.headings.join(" | ").toStdString());
        QStringList groupLabels;
        for (const report::GroupField& f : doc.layout.group.fields) groupLabels << f.label;
        EXPECT_EQ(groupLabels.join(" | ").toStdString(), want.groupLabels.join(" | ").toStdString());
        // The helper returns its findings as text; comparing with an empty string makes a failure
        // print them.
        EXPECT_EQ(testing_support::fitProblems(doc), "");
        // Every page starts under the company's title.
        EXPECT_TRUE(testing_support::drawnTexts(doc).contains(kCompanyTitle));
    }
}

// The family form is one record page per member: the company title and logo stand on it, as
// on every other form, although a record page has no page header.
TEST_F(PersonnelLayouts, TheFamilyFormCarriesTheCompanyTitleAndLogo)
{
    const report::ReportDocument doc = familyforms::infoForm(rows(2, [](int i) { return familyRow(i); }));
    ASSERT_EQ(doc.records().size(), 2u);
    // Counts the pictures a page draws and ignores its text, lines and boxes. The renderer sends
    // its output to this sink, so no image has to be painted or compared.
    struct Images : report::PageSink {
        int drawn = 0;
        void text(const QRectF&, const QString&, const report::TextStyle&) override {}
        void line(const QLineF&) override {}
        void box(const QRectF&, bool) override {}
        // A null image is not counted, so an empty picture frame cannot be mistaken for the logo.
        void image(const QRectF&, const QImage& i) override { drawn += i.isNull() ? 0 : 1; }
    } sink;
    // Pages count from 0, so this is the page of the second member: the company must appear there
    // too, not just at the start of the document.
    report::ReportRenderer(doc).emitPage(1, sink);
    EXPECT_EQ(sink.drawn, 1);   // the logo; the member has no picture
    EXPECT_EQ(testing_support::drawnTexts(doc, 1).first(), kCompanyTitle);
}
