/*
 * Follows an identity card from the KART row to the printed page: cardOfEnrolNumber finds the row,
 * defaultLayout or loadLayout supplies the layout, and buildDocument joins them with the company
 * values, the logo and the photo. Some tests read the finished document's texts and pictures, and
 * one renders it to look for texts that are cut off. The others work on the layout file itself,
 * which is created when absent and refused when it cannot be read.
 */
#include "data/paths.h"
#include "data/tdm.h"
#include "layoutsamples.h"
#include "personnel/idcards.h"
#include "reportfit.h"
#include "reports/reportrenderer.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlField>

using testing_support::TempDatabase;

class IdCardsTest : public TempDatabase {
protected:
    // Adds the card with a fixed SIRA, so it is called once per test. The blanks around 42 are
    // deliberate: the lookup has to accept them.
    QSqlRecord card()
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, KTCKIMLIK, KURUM, DEPARTMAN, BOLUM, RESIM)"
                 " VALUES (1, 42, 'AYŞE', 'IŞIK', '12345678901', 'MERKEZ', 'MUHASEBE', 'BORDRO', NULL)");
        return idcards::cardOfEnrolNumber(" 42 ");
    }
};

TEST_F(IdCardsTest, StaffCardPrintsTheCardsFieldsAndThePhoto)
{
    const QSqlRecord rec = card();
    ASSERT_FALSE(rec.isEmpty());
    // The size serves as the mark by which the picture is recognised in the document further down.
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const auto layout = idcards::defaultLayout(false);
    // The empty QImage is the logo. It adds no picture to the record, so the photo is the only one
    // counted below.
    const auto doc = idcards::buildDocument(layout, rec, {{"UNVANI", QStringLiteral("VELMORA A.Ş.")}}, QImage(), photo, root());
    ASSERT_EQ(doc.records().size(), 1u);
    QStringList printed;
    for (int t = 0; t < doc.layout.record.texts.size(); ++t) printed << doc.recordText(0, t);
    for (const QString& want : {QStringLiteral("VELMORA A.Ş."), QStringLiteral("Tc Kimlik No"), QStringLiteral(": 12345678901"),
                                QStringLiteral(": AYŞE"), QStringLiteral(": IŞIK"), QStringLiteral(": MERKEZ"),
                                QStringLiteral(": MUHASEBE"), QStringLiteral(": BORDRO")})
        EXPECT_TRUE(printed.contains(want)) << want.toStdString();
    // The photo comes from the photo file; the missing logo leaves its place empty.
    ASSERT_EQ(doc.records()[0].images.size(), 1);
    EXPECT_EQ(doc.records()[0].images[0].size(), photo.size());
}

TEST_F(IdCardsTest, UnknownEnrolNumberGivesNoPage)
{
    // With card 42 in the table, the lookups below fail because of what was typed and not because
    // there is nothing to find.
    card();
    for (const char* typed : {"43", "", "4x"}) {
        const QSqlRecord rec = idcards::cardOfEnrolNumber(typed);
        EXPECT_TRUE(rec.isEmpty()) << typed;
        // An empty record gives an empty document, so callers can test isEmpty() and need no check
        // of their own on the record.
        EXPECT_TRUE(idcards::buildDocument(idcards::defaultLayout(false), rec, {}, {}, {}, root()).isEmpty());
    }
}

TEST_F(IdCardsTest, LayoutPicturesAreReadOnlyFromTheIdCardFolder)
{
    const QString folder = paths::idCardFolder();
    QDir().mkpath(folder);
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(folder + "/ziyaretci.jpg"));
    ASSERT_TRUE(img.save(root() + "/disarida.jpg"));
    idcards::CardLayout l;
    // The first name is a plain file in the folder, while the second climbs out of it with "..".
    // Only the first may give a picture, hence the count of one.
    l.images = {{"DOSYA:ziyaretci.jpg", QRectF(0, 0, 10, 10)}, {"DOSYA:../../disarida.jpg", QRectF(0, 0, 10, 10)}};
    const auto doc = idcards::buildDocument(l, card(), {}, {}, {}, folder);
    EXPECT_EQ(doc.records()[0].images.size(), 1);
}

TEST_F(IdCardsTest, MissingLayoutFileIsWrittenAndABrokenOneIsRefused)
{
    for (bool visitor : {false, true}) {
        idcards::CardLayout l;
        QString error;
        ASSERT_TRUE(idcards::loadLayout(visitor, l, &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo(idcards::layoutFile(visitor)).isFile());
        EXPECT_EQ(l.texts.size(), idcards::defaultLayout(visitor).texts.size());
        idcards::CardLayout again;
        // Writing, reading and writing again must give the same bytes, which compares the whole
        // layout without going through its fields.
        ASSERT_TRUE(idcards::parseLayout(idcards::layoutBytes(l), again, &error));
        EXPECT_EQ(idcards::layoutBytes(again), idcards::layoutBytes(l));
    }
    QFile f(idcards::layoutFile(false));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{ bozuk");
    f.close();
    idcards::CardLayout l;
    QString error;
    EXPECT_FALSE(idcards::loadLayout(false, l, &error));
    // The message has to name the file, so that the user knows which one to repair or remove.
    EXPECT_TRUE(error.contains("PERKIM.frf"));
}

TEST_F(IdCardsTest, CardsPrintTheirLabelsAndTheFullCompanyTitleWhole)
{
    QImage photo(240, 300, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    for (bool visitor : {false, true}) {
        SCOPED_TRACE(visitor);
        const auto layout = idcards::defaultLayout(visitor);
        const auto doc = idcards::buildDocument(layout, layout_samples::cardRow(), {{"UNVANI", layout_samples::kCompanyTitle}}, QImage(),
                                                photo, root());
        QStringList labels;
        // A negative field index marks fixed text; texts bound to a column are left out, so what
        // remains are the printed labels.
        for (const report::RecordText& t : doc.layout.record.texts)
            if (t.field < 0 && !t.text.isEmpty()) labels << t.text;
        const QStringList want = visitor ? QStringList{"ZİYARETÇİ"}
                                         : QStringList{"Tc Kimlik No", "Adı", "Soyadı", "Kurumu", "Departman", "Bölüm"};
        EXPECT_EQ(labels, want);
        const report::ReportRenderer r(doc);
        ASSERT_EQ(r.pageCount(), 1);
        // Collects the texts that do not fit their place on the page. The sample row and company
        // title are used to fill those places.
        const auto cuts = testing_support::cutTexts(r);
        EXPECT_TRUE(cuts.empty()) << testing_support::describeCuts(cuts);
    }
}

TEST_F(IdCardsTest, ALayoutThatCannotBeReadOrWrittenIsSaidInTurkishWithTheSystemsTextInParentheses)
{
    // A folder where the staff layout file should be: it can be neither read nor written.
    QDir().mkpath(idcards::layoutFile(false));
    idcards::CardLayout l;
    QString error;
    EXPECT_FALSE(idcards::loadLayout(false, l, &error));
    const QString file = QDir::toNativeSeparators(idcards::layoutFile(false));
    // The words in parentheses come from the system and differ between platforms, so only the
    // Turkish part and the brackets around them are checked.
    EXPECT_TRUE(error.startsWith(file + QStringLiteral(" yazılamadı ("))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QLatin1Char(')'))) << error.toStdString();
    // The folder has to go, or the next loadLayout could not write the default file in its place.
    QDir(idcards::layoutFile(false)).removeRecursively();

    // A broken one: what the reader says follows in parentheses.
    ASSERT_TRUE(idcards::loadLayout(false, l, &error));
    QFile f(idcards::layoutFile(false));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{ bozuk");
    f.close();
    EXPECT_FALSE(idcards::loadLayout(false, l, &error));
    EXPECT_TRUE(error.startsWith(file + QStringLiteral(": Kimlik kartı dizaynı okunamadı ("))) << error.toStdString();
}
