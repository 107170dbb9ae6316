// Opens the personnel money, movement and status screens on a temporary database with a few
// sample cards, movements and plans.
//   personneldemo --help
//   personneldemo <screen>           shows one screen (Tfrmperhareket, Tfrmkesinti, Tfrmprim,
//                                    Tfrmperayril, Tfrmperbasla, Tfrmdurum)
//   personneldemo --shots <dir>      a picture of every screen saved into <dir>
#include "programargs.h"
#include "data/config.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "personnel/bulkscreens.h"
#include "personnel/cardstatusscreen.h"
#include "personnel/familyforms.h"
#include "personnel/tfrmaile.h"
#include "personnel/tfrmaktarim.h"
#include "personnel/tfrmbelge.h"
#include "data/messages.h"
#include "forms/recordkit.h"
#include "reports/reportrenderer.h"
#include "personnel/moneyitemscreen.h"
#include "personnel/personnelscreens.h"
#include "personnel/tfrmdurum.h"
#include "personnel/tfrmperhareket.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {
// Paints a placeholder portrait, a head and shoulders in the given colour, and saves it where
// paths::photoFile expects the photo for that enrol number. The shoulder ellipse runs from y 180
// to 380 on an image 300 high, so its lower part is cut off. Painting ends before the save, and
// the photo folder is ensured first because QImage::save creates no directories.
void samplePhoto(const QString& enrol, QColor colour)
{
    QImage img(240, 300, QImage::Format_RGB32);
    img.fill(QColor(225, 230, 240));
    QPainter p(&img);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(70, 40, 100, 120));
    p.drawEllipse(QRect(30, 180, 180, 200));
    p.end();
    paths::ensurePhotoFolder();
    img.save(paths::photoFile(enrol), "JPEG", 90);
}

// Fills the database that dm points to, so dm must already be set and open. Cards go in first
// because movements, deductions and family rows refer to them by the literal SIRA values 1 and 2.
// That relies on a fresh database whose numbering starts at 1 and on the order of the cards array.
void sampleData()
{
    const struct {
        int enrol;
        const char *first, *last, *status, *kurum, *departman;
    } cards[] = {{101, "AYŞE", "YILMAZ", "NORMAL", "MERKEZ", "MUHASEBE"},
                 {102, "ALİ", "KAYA", "NORMAL", "MERKEZ", "ÜRETİM"},
                 {103, "MEHMET", "ALİOĞLU", "AYRILDI", "ŞUBE", "DEPO"},
                 {104, "ZEYNEP", "ÇELİK", "NORMAL", "ŞUBE", "İNSAN KAYNAKLARI"}};
    for (const auto& c : cards) {
        // Fetched once because it serves twice: as the row key and, added to 5000, as CARIKODU, so
        // the first card gets 5001.
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN, BOLUM, GRUBU, AYLIKUCRET)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'GENEL', 'A', 25000)",
                 {sira, c.enrol, 5000 + sira, QString::fromUtf8(c.first), QString::fromUtf8(c.last), QString::fromUtf8(c.status),
                  QString::fromUtf8(c.kurum), QString::fromUtf8(c.departman)});
    }
    // Only 101 and 102 get a photo, which leaves 103 and 104 as cards without one.
    samplePhoto("101", QColor(200, 90, 90));
    samplePhoto("102", QColor(90, 120, 200));
    // The plan rows below store the literal PUANTAJNO 1, which matches this row as long as it is
    // the first one numbered in the table.
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, 'SABAH 08-17')", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
    const QDate today = QDate::currentDate();
    // The block covers 10 days x 2 persons x 2 directions = 40 movements; one is skipped below, so
    // 39 keys are used. More days or persons need a larger block.
    qint64 key = dm->reserveRowNumbers("ISLEM", "SIRAKOD", 40);
    // Counts down from nine days ago to today, so movement keys rise with the date.
    for (int d = 9; d >= 0; --d) {
        const QDate day = today.addDays(-d);
        for (int person = 1; person <= 2; ++person) {
            dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (?, ?, ?, 1)",
                     {dm->nextRowNumber("PERSONELPUANTAJ", "SIRA"), person, day});
            for (bool entry : {true, false}) {
                if (d == 0 && !entry && person == 2) continue;   // still inside today
                // Person 1 enters at 08:45:12 and leaves at 17:11:40, person 2 at 08:50:12 and
                // 17:12:40. A person number of 4 would give minute 60, which is no valid QTime.
                const QTime t = entry ? QTime(8, 40 + person * 5, 12) : QTime(17, 10 + person, 40);
                // INSERT from SELECT copies name, enrol number and department from the card, so a
                // person without a card would get no row at all. An entry fills the GIRIS columns
                // and an exit the CIKIS ones; the other pair is bound as nulls that still carry
                // the date or time type.
                dm->exec("INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, ISLEMAD, PERSIRA, PERPARMAKNO, PERSONELNO, PERADSOYAD,"
                         " KURUMAD, DEPARTMAN, BOLUMU, GRUBU, PERSICIL, CIHAZ, SAAT, DURUM, GIRISTARIHI, GIRISSAATI, CIKISTARIHI,"
                         " CIKISSAATI) SELECT ?, ?, ?, 'Personel Hareket', SIRA, PARMAKIZINO, CARIKODU, ADI || ' ' || SOYADI, KURUM,"
                         " DEPARTMAN, BOLUM, GRUBU, 'SABAH 08-17', 'Kapı 1', ?, ?, ?, ?, ?, ? FROM KART WHERE SIRA = ?",
                         {key++, day, entry ? "Giriş" : "Çıkış", t,
                          entry ? "Personel Geldi Teşekkürler" : "Personel Çıktı Teşekkürler",
                          entry ? QVariant(day) : QVariant(QMetaType(QMetaType::QDate)),
                          entry ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime)),
                          entry ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(day),
                          entry ? QVariant(QMetaType(QMetaType::QTime)) : QVariant(t), person});
            }
        }
    }
    const char* fields[] = {"AVANS", "CEZA", "PIRIM", "YOL PARASI"};
    for (int i = 0; i < 4; ++i) {
        // The first two fields go to KESINTI and the last two to PRIM. With i % 2 + 1 as the
        // person, cards 1 and 2 each get one deduction and one addition; the amounts run 1250.5,
        // 2501, 3751.5 and 5002.
        const bool deduction = i < 2;
        // The table name is put in with arg() because SQL placeholders can stand only for values.
        dm->exec(QString("INSERT INTO %1 (SIRA, ISLEMTIPI, TARIH, PERSIRA, PERADSOYAD, PERKURUM, PERDEPARTMAN, PERBOLUM, PERGRUP,"
                         " BORDROALANI, TUTAR, ACIKLAMA) SELECT ?, ?, ?, SIRA, ADI || ' ' || SOYADI, KURUM, DEPARTMAN, BOLUM, GRUBU,"
                         " ?, ?, 'Örnek' FROM KART WHERE SIRA = ?")
                     .arg(deduction ? "KESINTI" : "PRIM"),
                 {dm->nextRowNumber(deduction ? "KESINTI" : "PRIM", "SIRA"),
                  deduction ? "Personel Avans ve Kesintiler" : "Personel Prim ve Ek Kazançlar", today.addDays(-i), fields[i],
                  1250.5 * (i + 1), i % 2 + 1});
    }
    // These two names match the KURUM texts on the cards.
    dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (1, 'MERKEZ')");
    dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (2, 'ŞUBE')");
    dm->exec("INSERT INTO AILE (SIRA, ORTAKNO, ADI, SOYADI, TCKIMLIK, AILEDURUM, MEDHAL, PLAKA, DOGTAR, DOGYER, CEPTEL)"
             " VALUES (?, '1', 'MEHMET', 'YILMAZ', '12345678901', 'Eşi', 'EVLİ', '06 ABC 12', '1985-04-12', 'ANKARA', '5321112233')",
             {dm->nextRowNumber("AILE", "SIRA")});
    // This member has no TCKIMLIK, PLAKA or CEPTEL, so the family screen and forms also meet
    // incomplete data.
    dm->exec("INSERT INTO AILE (SIRA, ORTAKNO, ADI, SOYADI, AILEDURUM, MEDHAL, DOGTAR, DOGYER)"
             " VALUES (?, '1', 'DENİZ', 'YILMAZ', 'Kızı', 'BEKAR', '2012-09-01', 'ANKARA')",
             {dm->nextRowNumber("AILE", "SIRA")});
    dm->exec("UPDATE KART SET ADRES = 'Atatürk Bulvarı No: 12 Çankaya', CEPTEL = '5321234567', EMAIL = 'ayse@ornek.com.tr',"
             " BANKAAD = 'ZİRAAT', HESAPNO = '123-456', KTCKIMLIK = '98765432109', UNVANI = 'MUHASEBECİ' WHERE SIRA = 1");
    // Reached only when no statement above has thrown.
    dm->commit();
}

// The import screen with twenty pasted lines, two of them bad, after the run.
std::unique_ptr<QDialog> importWithRefusals()
{
    // Held by its own type because field() and runImport() are called on it before it is handed
    // over as a plain QDialog.
    auto* s = new Tfrmaktarim;
    QStringList names, surnames, numbers, enrols, cards;
    for (int i = 1; i <= 20; ++i) {
        names << QStringLiteral("kişi %1").arg(i);
        // An empty surname still takes up a line after the join, so the five columns stay aligned
        // by line number.
        surnames << (i == 7 ? QString() : QStringLiteral("soyadı"));
        numbers << QString::number(7000 + i);
        enrols << (i == 12 ? QStringLiteral("12a") : QString::number(2000 + i));
        cards << QString::number(i * 111);
    }
    // The order of this array decides which column lands in field(0) to field(4).
    const QStringList* all[] = {&names, &surnames, &numbers, &enrols, &cards};
    for (int i = 0; i < 5; ++i) s->field(i)->setPlainText(all[i]->join('\n'));
    s->runImport();
    return std::unique_ptr<QDialog>(s);
}

using Maker = std::function<std::unique_ptr<QDialog>()>;
// Returns a factory instead of a dialog, so the table in main can be built before the database is
// open; the screen is constructed only when the factory is called.
template <class T>
Maker make()
{
    return [] { return std::unique_ptr<QDialog>(new T); };
}
} // namespace

// Checks the command line, builds the temporary database, then either runs one screen or takes all
// the pictures. Returns 1 when the database cannot be prepared; a bad command line ends with
// status 2 through fail().
int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Opens the personnel money, movement and status screens on a temporary database with a\n"
                                    "few sample cards, movements and plans."));
    args.argument(QStringLiteral("screen"), QStringLiteral("The screen to show (Tfrmperhareket, Tfrmkesinti, Tfrmprim, Tfrmperayril,\n"
                                                           "Tfrmperbasla, Tfrmdurum, Tfrmtopluhareket, Tfrmtopluizin, Tfrmtopluavans, Tfrmtoplupirim,\n"
                                                           "Tfrmtoplumaas, Tfrmaile, Tfrmbelge, Tfrmaktarim)."))
        .option(QStringLiteral("shots"), QStringLiteral("DIR"), QStringLiteral("Save a picture of every screen into DIR."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    // The map is sorted by name, so --shots visits the screens alphabetically, not in the order
    // written here.
    const std::map<QString, Maker> screens = {
        {"Tfrmperhareket", make<Tfrmperhareket>()}, {"Tfrmkesinti", make<Tfrmkesinti>()},
        {"Tfrmprim", make<Tfrmprim>()},             {"Tfrmperayril", make<Tfrmperayril>()},
        {"Tfrmperbasla", make<Tfrmperbasla>()},     {"Tfrmdurum", make<Tfrmdurum>()},
        {"Tfrmtopluhareket", make<Tfrmtopluhareket>()}, {"Tfrmtopluizin", make<Tfrmtopluizin>()},
        {"Tfrmtopluavans", make<Tfrmtopluavans>()}, {"Tfrmtoplupirim", make<Tfrmtoplupirim>()},
        {"Tfrmtoplumaas", make<Tfrmtoplumaas>()},   {"Tfrmaile", make<Tfrmaile>()},
        {"Tfrmbelge", make<Tfrmbelge>()},           {"Tfrmaktarim", importWithRefusals}};
    const bool shots = args.isSet(QStringLiteral("shots"));
    const QString shotDir = shots ? args.value(QStringLiteral("shots")) : QStringLiteral("/tmp/personneldemo");
    // A missing argument arrives as an empty string, which is no key of the map, so it fails here
    // too. With --shots a screen name is ignored. fail() ends through std::exit, which runs no
    // local destructors, so this check stands before the temporary folder exists.
    if (!shots && !screens.count(args.argumentAt(0))) args.fail(QStringLiteral("name a screen or give --shots DIR"));

    // Declared before the database object, so it is destroyed after it and the folder is removed
    // last.
    QTemporaryDir dir;
    // Set before Config is used below, so that a configuration path Qt derives from this variable
    // lies in the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config::instance().set("paths/dataRoot", dir.path() + "/ZavKIRU");
    QDir().mkpath(dir.path() + "/ZavKIRU");
    Tdm data;
    // The global points at a local object and is valid only until main returns; sampleData() needs
    // it from here on.
    dm = &data;
    try {
        data.open(dir.path() + "/ZavKIRU/TEMBARO.GDB");
        sampleData();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    personnel::registerScreens();
    // Matches the card with SIRA 1, the one whose family rows carry ORTAKNO '1'.
    dm->MemberCardId = QStringLiteral("1");
    // Nobody is there to answer during --shots, so each message handed to the handler gets true.
    if (shots) msg::setHandler([](msg::Kind, const QString&) { return true; });
    if (!shots) {
        auto it = screens.find(args.argumentAt(0));
        if (it == screens.end()) {
            std::fprintf(stderr, "no screen %s\n", qPrintable(args.argumentAt(0)));
            return 1;
        }
        // The temporary pointer lives to the end of this statement, so the dialog is destroyed
        // only after exec() returns.
        it->second()->exec();
        return 0;
    }
    QDir().mkpath(shotDir);
    for (const auto& [name, maker] : screens) {
        auto screen = maker();
        screen->show();
        // Lets pending layout and paint events run before the picture is grabbed.
        app.processEvents();
        screen->grab().save(QStringLiteral("%1/%2.png").arg(shotDir, name));
    }
    // The family screen's detail form, as the preview draws its first page.
    const auto card = recordkit::fetchAll(QStringLiteral("SELECT * FROM KART WHERE SIRA = 1"));
    const auto members = recordkit::fetchAll(QStringLiteral("SELECT * FROM AILE WHERE ORTAKNO = '1' ORDER BY SIRA"));
    // front() needs at least one row, which holds because sampleData() has created the card with
    // SIRA 1.
    const report::ReportDocument detailDoc = familyforms::detailForm(card.front(), members);
    report::ReportRenderer detail(detailDoc);
    if (detail.pageCount() > 0) detail.pageImage(0, 110).save(shotDir + QStringLiteral("/AileDetayFormu.png"));
    const report::ReportDocument infoDoc = familyforms::infoForm(members);
    report::ReportRenderer info(infoDoc);
    if (info.pageCount() > 0) info.pageImage(0, 110).save(shotDir + QStringLiteral("/AileBilgiFormu.png"));
    // The 14 screens of the map plus the two family forms give 16; another form means changing the
    // 2 by hand.
    std::printf("%d pictures in %s\n", int(screens.size()) + 2, qPrintable(shotDir));
    return 0;
}
