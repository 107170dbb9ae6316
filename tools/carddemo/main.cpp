// Opens the personnel card screen on a temporary database, with nobody signed in.
//   carddemo                 the screen on an empty card table (it starts a new card)
//   carddemo --sample        a few cards with photos, movements and plan rows
//   carddemo --shots <dir>   the sample, and a picture of every page saved into <dir>
#include "data/config.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "personnel/idcards.h"
#include "personnel/tfrmkart.h"
#include "personnel/personnelscreens.h"
#include "reports/reportrenderer.h"
#include "timekeeping/timekeepingscreens.h"
#include "programargs.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
// Paints a simple head and shoulders in the given colour and saves it where photoFile() expects
// the photo for this enrolment number. The folder is created first, as QImage::save() does not
// create one.
void samplePhoto(const QString& enrol, QColor colour)
{
    QImage img(240, 300, QImage::Format_RGB32);
    img.fill(QColor(225, 230, 240));
    QPainter p(&img);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(70, 40, 100, 120));
    // This ellipse starts at 180 and is 200 high, so it would end at 380 in an image of 300. The
    // lower part is cut off and what remains looks like shoulders.
    p.drawEllipse(QRect(30, 180, 180, 200));
    // The painter has to let go of the image before the image is saved.
    p.end();
    paths::ensurePhotoFolder();
    img.save(paths::photoFile(enrol), "JPEG", 90);
}

// Fills the tables in one go and commits at the end. It counts on an empty database: the movements
// and plan rows below name card 1 and pattern 1 as fixed numbers, which are right only if
// nextRowNumber() starts from 1.
void sampleData()
{
    const struct {
        int enrol, number;
        const char* first;
        const char* last;
        const char* status;
        const char* unit;
    } cards[] = {{101, 5001, "AYŞE", "YILMAZ", "NORMAL", "MUHASEBE"},
                 {102, 5002, "ALİ", "KAYA", "NORMAL", "ÜRETİM"},
                 {103, 5003, "MEHMET", "ALİOĞLU", "AYRILDI", "DEPO"},
                 {104, 5004, "ZEYNEP", "ÇELİK", "NORMAL", "İNSAN KAYNAKLARI"}};
    for (const auto& c : cards) {
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, DEPARTMAN, CEPTEL, IL, ILCE, ADRES,"
                 " GIRISSAATI, CIKISSAATI, AYLIKUCRET, SINIRSIZ, BASTAR, KTCKIMLIK) VALUES (?, ?, ?, ?, ?, ?, ?, '5321234567',"
                 " 'ANKARA', 'ÇANKAYA', 'Atatürk Bulvarı No: 12', '09:00', '18:00', 25000, 'True', ?, '12345678901')",
                 {sira, c.enrol, c.number, QString::fromUtf8(c.first), QString::fromUtf8(c.last), QString::fromUtf8(c.status),
                  QString::fromUtf8(c.unit), QDate(2024, 9, 2)});
    }
    // Only two of the four cards get a photo, so the screen can be seen with and without one.
    samplePhoto("101", QColor(200, 90, 90));
    samplePhoto("104", QColor(90, 120, 200));
    const QDate today = QDate::currentDate();
    // One movement a day for six days back from today. The minute grows with d, so the entries run
    // from 08:50 today to 08:55 five days ago.
    for (int d = 0; d < 6; ++d) {
        const QDate day = today.addDays(-d);
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, CIHAZ, GIRISTARIHI, GIRISSAATI, DURUM)"
                 " VALUES (?, 1, ?, ?, 'Kapı 1', ?, ?, ?)",
                 {d + 1, day, QStringLiteral("Giriş"), day, QTime(8, 50 + d), QStringLiteral("Personel Geldi Teşekkürler")});
    }
    for (const char* name : {"SABAH 08-17", "AKŞAM 16-24", "GECE 00-08"})
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, ?)", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA"), QString::fromUtf8(name)});
    // The first five days of the current month, which exist in every month.
    for (int d = 1; d <= 5; ++d) {
        const QDate day(today.year(), today.month(), d);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday. The remainder by 7 turns Sunday into
        // 0, so the list starts with Pazar, and a Wednesday, 3, gives Çarşamba.
        dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJNO, PUANTAJADI) VALUES (?, 1, ?, ?, 1, 'SABAH 08-17')",
                 {dm->nextRowNumber("PERSONELPUANTAJ", "SIRA"), day, QStringList{"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe",
                                                                                  "Cuma", "Cumartesi"}[day.dayOfWeek() % 7]});
    }
    dm->commit();
}
} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Opens the personnel card screen on a temporary database, with nobody signed in."));
    args.flag(QStringLiteral("sample"), QStringLiteral("A few cards with photos, movements and plan rows."))
        .option(QStringLiteral("shots"), QStringLiteral("DIR"), QStringLiteral("The sample, and a picture of every page saved into DIR."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    const bool shots = args.isSet(QStringLiteral("shots"));
    // Taking pictures implies the sample data, so --shots works without --sample.
    const bool sample = shots || args.isSet(QStringLiteral("sample"));
    const QString shotDir = args.value(QStringLiteral("shots"));

    // The directory is removed when this object is destroyed. It is declared before the database
    // object and the screen, so both are gone by then.
    QTemporaryDir dir;
    // Set before main's own first call to Config, so that a configuration looked up through this
    // variable lies in the temporary directory and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config::instance().set("paths/dataRoot", dir.path() + "/ZavKIRU");
    Config::instance().set(QStringLiteral("terminals/simulated"), true);
    QDir().mkpath(dir.path() + "/ZavKIRU");
    Tdm data;
    // The sample data and the screens reach the database through this global pointer, so it is set
    // before either is used. The object it points to is local to main, and the screen declared
    // after it is destroyed first.
    dm = &data;
    // Opening the database and filling it both report failure by exception. Either way the reason
    // goes to stderr and the program ends with 1 before any screen is built.
    try {
        data.open(dir.path() + "/ZavKIRU/TEMBARO.GDB");
        if (sample) sampleData();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    // The screens this one opens, as the program registers them.
    personnel::registerScreens();
    timekeeping::registerScreens();
    Tfrmkart screen;
    // Without --shots the screen is simply run until it is closed.
    if (!shots) {
        screen.exec();
        return 0;
    }
    QDir().mkpath(shotDir);
    screen.show();
    int n = 0;
    // Numbers the pictures in the order they are taken, with two digits, so the first is
    // 01-kart0.png and a sorted folder shows them in sequence. The counter is shared with the ID
    // cards at the end.
    auto shoot = [&](const QString& name) {
        // Lets the page that was just selected be laid out and painted before it is grabbed.
        app.processEvents();
        screen.grab().save(QStringLiteral("%1/%2-%3.png").arg(shotDir).arg(++n, 2, 10, QLatin1Char('0')).arg(name));
    };
    // The first page holds tabs of its own, which are pictured one by one. That is why the loop
    // over the outer pages starts at 1. The page has to contain a tab widget, since the pointer is
    // used at once.
    auto* inner = screen.pages()->widget(0)->findChild<QTabWidget*>();
    for (int i = 0; i < inner->count(); ++i) {
        inner->setCurrentIndex(i);
        shoot(QStringLiteral("kart%1").arg(i));
    }
    // Back to the first inner tab, because this page is pictured once more at the end, after a
    // card has been chosen.
    inner->setCurrentIndex(0);
    for (int i = 1; i < screen.pages()->count(); ++i) {
        screen.pages()->setCurrentIndex(i);
        // The salary page is recognised by its caption, so the text has to match the tab's
        // exactly. It is seeded before its picture is taken.
        if (screen.pages()->tabText(i) == QStringLiteral("Aylik Maas Tablosu")) screen.salarySeed();
        shoot(QStringLiteral("page%1").arg(i));
    }
    screen.pages()->setCurrentIndex(screen.pages()->count() - 1);
    // This text is the first name on one sample card and the beginning of the surname on another.
    screen.setSearchText(QStringLiteral("ALİ"));
    shoot("search");
    screen.chooseSearchRow(1);
    screen.pages()->setCurrentIndex(0);
    shoot("chosen");
    // The two ID cards of the first card, as the preview draws them.
    for (bool visitor : {false, true}) {
        idcards::CardLayout layout;
        QString error;
        // A layout that cannot be loaded is passed over and the run goes on with the other card,
        // so there may be fewer pictures.
        if (!idcards::loadLayout(visitor, layout, &error)) continue;
        QImage photo(paths::findPhoto("101"));
        const auto doc = idcards::buildDocument(layout, idcards::cardOfEnrolNumber("101"), {{"UNVANI", "VELMORA GIDA A.Ş."}}, QImage(),
                                                photo, paths::idCardFolder());
        report::ReportRenderer r(doc);
        // Only the first page is saved, and a document without pages is left out. The file name
        // ends in 0 for the personnel card and 1 for the visitor card.
        if (r.pageCount() > 0) r.pageImage(0, 300).save(QStringLiteral("%1/%2-idcard%3.png").arg(shotDir).arg(++n, 2, 10, QLatin1Char('0')).arg(int(visitor)));
    }
    std::printf("%d pictures in %s\n", n, qPrintable(shotDir));
    return 0;
}
