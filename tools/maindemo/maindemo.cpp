// Shows the main window over a temporary database with a few cards, terminals and
// movements, without the sign-in window: for looking at the layout.
//   maindemo [--quit-after MS] [--shot FILE.png] [--menu CAPTION]
// --menu runs a menu command after a moment (its screen opens modally over the window).

#include "data/config.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "mainwindow/tfrmmain.h"

#include <QApplication>
#include <QAction>
#include <cstdio>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

namespace {

void writePhoto(const QString& enrolNo, const QColor& colour, const QString& initials)
{
    QImage image(160, 196, QImage::Format_RGB32);
    image.fill(colour.lighter(170));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(45, 30, 70, 80));
    p.drawRoundedRect(QRect(25, 115, 110, 90), 40, 40);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(45, 30, 70, 80), Qt::AlignCenter, initials);
    p.end();
    image.save(paths::photoFile(enrolNo), "JPG");
}

void fill()
{
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, TEL3) VALUES (1, 'Velmora Tekstil A.Ş.', 'Online', 'Türkçe')"));
    dm->nextRowNumber(QStringLiteral("KOOPERATIF"), QStringLiteral("BLGLKODU"));
    struct Person {
        int sira, enrol;
        const char* first;
        const char* last;
        const char* kurum;
        const char* departman;
        const char* bolum;
        const char* grup;
        QColor colour;
    };
    const Person people[] = {
        {1, 101, "Ayşe", "Yılmaz", "Merkez Fabrika", "Üretim", "Dokuma", "A Grubu", QColor(0x2E, 0x6B, 0xB0)},
        {2, 102, "Mehmet", "Demir", "Merkez Fabrika", "Muhasebe", "Finans", "Ofis", QColor(0xA0, 0x45, 0x2A)},
        {3, 103, "Zeynep", "Kaya", "Şube Depo", "Lojistik", "Sevkiyat", "B Grubu", QColor(0x3C, 0x8D, 0x4E)},
        {4, 104, "Mustafa", "Çelik", "Merkez Fabrika", "Bakım Onarım", "Elektrik", "Gece", QColor(0x6D, 0x4C, 0x9E)},
    };
    paths::ensurePhotoFolder();
    for (const Person& p : people) {
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI) VALUES (?, ?, ?, ?)"),
                 {p.sira, p.enrol, QString::fromUtf8(p.first), QString::fromUtf8(p.last)});
        if (p.sira != 4) writePhoto(QString::number(p.enrol), p.colour, QString::fromUtf8(p.first).left(1) + QString::fromUtf8(p.last).left(1));
    }
    const char* terminals[][5] = {
        {"Ana Giriş", "ZKSOFTWARE", "Parmak İzi Okuyucu", "192.168.1.201", "Bağlandı"},
        {"Personel Çıkış", "ZKSOFTWARE", "Kart Okuyucu", "192.168.1.202", "Bağlandı"},
        {"Depo Turnike", "SMACKBIO", "Parmak İzi Okuyucu", "192.168.1.210", "Bağlanamadı"},
        {"Yemekhane", "ZKSOFTWARE", "Kart Okuyucu", "192.168.1.215", ""},
    };
    int slot = 0;
    for (const auto& t : terminals)
        dm->exec(QStringLiteral("INSERT INTO BAGLANTI (SIRA, CIHAZADI, PASSWORD, PORTNO, IPADRES, ACIKLAMA, DURUMU) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {++slot, QString::fromUtf8(t[0]), QString::fromUtf8(t[1]), QString::fromUtf8(t[2]), QString::fromUtf8(t[3]),
                  QString::fromUtf8(t[4]), slot == 3 ? QStringLiteral("Hata") : QStringLiteral("Aktif")});
    const QDate today = QDate::currentDate();
    for (int k = 1; k <= 60; ++k) {
        const Person& p = people[(k * 7) % 4];
        const bool entry = (k % 3) != 0;
        const bool late = entry && k % 5 == 0;
        const QTime time(7 + k / 8, (k * 13) % 60, (k * 7) % 60);
        dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, TARIH, SAAT, ISLEMTIPI, PERSIRA, PERADSOYAD, KURUMAD, DEPARTMAN, BOLUMU, GRUBU, "
                                "PERSICIL, CIHAZ, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, CIKISSAATI, DURUM) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {k, today, time, entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"), p.sira,
                  QString::fromUtf8(p.first) + QLatin1Char(' ') + QString::fromUtf8(p.last), QString::fromUtf8(p.kurum),
                  QString::fromUtf8(p.departman), QString::fromUtf8(p.bolum), QString::fromUtf8(p.grup), QStringLiteral("Gündüz"),
                  QString::fromUtf8(terminals[k % 4][0]), entry ? QVariant(today) : QVariant(QMetaType(QMetaType::QDate)),
                  entry ? QVariant(time) : QVariant(QMetaType(QMetaType::QTime)), entry ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(today),
                  entry ? QVariant(QMetaType(QMetaType::QTime)) : QVariant(time),
                  late ? QStringLiteral("Personel Geç Geldi")
                       : (entry ? QStringLiteral("Personel Geldi Teşekkürler") : QStringLiteral("Personel Çıktı Teşekkürler"))});
    }
    dm->commit();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int quitAfter = 0;
    QString shot, menu;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--quit-after") quitAfter = QByteArray(argv[i + 1]).toInt();
        if (QByteArray(argv[i]) == "--shot") shot = QString::fromLocal8Bit(argv[i + 1]);
        if (QByteArray(argv[i]) == "--menu") menu = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    Tdm module;
    module.open(dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB"), true);
    fill();
    dm->MachineRole = QStringLiteral("server");

    Tfrmmain w(nullptr, true);
    w.show();
    // Without a window manager the maximised state is not applied: take the screen's area.
    if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
    if (!shot.isEmpty())
        QTimer::singleShot(std::max(quitAfter - 200, 800), &w, [&] { w.grab().save(shot); });
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, &app, [] {
            // A modal screen runs its own loop; leave that too.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) d->reject();
            QTimer::singleShot(0, qApp, &QApplication::quit);
        });
    if (!menu.isEmpty())
        QTimer::singleShot(600, &w, [&w, menu] {
            QAction* a = w.menuAction(menu);
            if (!a) std::fprintf(stderr, "no menu command \"%s\"\n", qPrintable(menu));
            if (a) a->trigger();
        });
    const int rc = QApplication::exec();
    module.close();
    return rc;
}
