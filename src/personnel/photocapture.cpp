/*
 * Compares video frames, changes them for display and writes one as a JPEG photo. No state is kept
 * between calls, so the caller has to supply the previous frame. applyDisplayMode recognises its
 * modes by the texts that displayModes returns, so the spelling must agree in both. changedShare
 * and the two highlighting modes use the same pixel difference and threshold: the pixels counted
 * are the ones painted red.
 */
#include "photocapture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cstdlib>

namespace photocapture {
namespace {
constexpr int kThreshold = 40;   // summed channel difference that counts as a change

// Ranges from 0 to 765. Colours (100,100,100) and (110,115,120) differ by 10 + 15 + 20 = 45 and
// count as changed; a sum of exactly 40 does not.
int pixelDifference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// RGB32 stores four bytes per pixel, which the casts of scan lines to QRgb rely on.
QImage toRgb(const QImage& img) { return img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32); }
} // namespace

QStringList displayModes()
{
    return {QStringLiteral("Normal"), QStringLiteral("Inverted"), QStringLiteral("Gray Scale"),
            QStringLiteral("Difference map"), QStringLiteral("Highlighted differences"), QStringLiteral("Surveillance")};
}

double changedShare(const QImage& a, const QImage& b)
{
    // Frames that cannot be compared report no change. The check also keeps the loops within both
    // images and the divisor above zero.
    if (a.isNull() || b.isNull() || a.size() != b.size()) return 0.0;
    const QImage x = toRgb(a), y = toRgb(b);
    qint64 changed = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (pixelDifference(p[col], q[col]) > kThreshold) ++changed;
    }
    // Widened before multiplying so that the product cannot overflow an int. With 640 x 480
    // pixels, 3072 changed ones give 0.01.
    return double(changed) / double(qint64(x.width()) * x.height());
}

QImage applyDisplayMode(const QImage& frame, const QString& mode, const QImage& previous)
{
    if (frame.isNull()) return frame;
    // The image may share its pixels with frame; Qt copies them on the first write, so the
    // caller's picture stays as it was.
    QImage img = toRgb(frame);
    if (mode == QLatin1String("Inverted")) {
        img.invertPixels();
        return img;
    }
    // Goes back to RGB32 so that the result has the same format as in the other modes.
    if (mode == QLatin1String("Gray Scale")) return img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);

    // False for the first frame and after a change of the video size.
    const bool comparable = !previous.isNull() && previous.size() == img.size();
    const QImage prev = comparable ? toRgb(previous) : QImage();
    if (mode == QLatin1String("Difference map")) {
        QImage out(img.size(), QImage::Format_RGB32);
        // A new QImage has undefined content, and without a comparable frame this black picture is
        // the result.
        out.fill(Qt::black);
        if (!comparable) return out;
        for (int row = 0; row < img.height(); ++row) {
            const auto* p = reinterpret_cast<const QRgb*>(img.constScanLine(row));
            const auto* q = reinterpret_cast<const QRgb*>(prev.constScanLine(row));
            auto* o = reinterpret_cast<QRgb*>(out.scanLine(row));
            // No threshold applies here: (120,80,60) against (100,90,60) gives (20,10,0), so small
            // changes appear as dark tones.
            for (int col = 0; col < img.width(); ++col)
                o[col] = qRgb(std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col])));
        }
        return out;
    }
    if (mode == QLatin1String("Highlighted differences") || mode == QLatin1String("Surveillance")) {
        QImage out = mode == QLatin1String("Surveillance")
            ? img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32)
            : img;
        if (comparable) {
            for (int row = 0; row < img.height(); ++row) {
                // Read from img, not from out, so the original colours decide even where the
                // Surveillance picture is already grey.
                const auto* p = reinterpret_cast<const QRgb*>(img.constScanLine(row));
                const auto* q = reinterpret_cast<const QRgb*>(prev.constScanLine(row));
                // out may still share its pixels with img; scanLine separates them before the
                // first write.
                auto* o = reinterpret_cast<QRgb*>(out.scanLine(row));
                for (int col = 0; col < img.width(); ++col)
                    if (pixelDifference(p[col], q[col]) > kThreshold) o[col] = qRgb(255, 0, 0);
            }
        }
        // The painter lives in this block and so has finished before out is returned.
        if (mode == QLatin1String("Surveillance")) {
            // The watch picture carries the time it was taken.
            QPainter painter(&out);
            painter.setPen(Qt::yellow);
            painter.drawText(QRect(4, 4, out.width() - 8, 20), Qt::AlignLeft | Qt::AlignTop,
                             QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        }
        return out;
    }
    // Reached by "Normal" and by a name that matches no mode.
    return img;
}

// The number alone names the file, for example 17.jpg, so a person has one photo per folder and a
// new one replaces it.
QString photoPath(const QString& folder, qint64 enrolNo)
{
    return folder + QLatin1Char('/') + QString::number(enrolNo) + QStringLiteral(".jpg");
}

// Returns an empty text on success and otherwise a message for the user.
QString savePhoto(const QImage& frame, const QString& folder, qint64 enrolNo)
{
    if (frame.isNull()) return QStringLiteral("Görüntü yok");
    if (!QFileInfo(folder).isDir()) return QStringLiteral("Klasör bulunamadı: ") + QDir::toNativeSeparators(folder);
    // A copy of the picture of the video's size, written as JPEG in one step.
    QImage picture(frame.size(), QImage::Format_RGB32);
    // RGB32 has no transparency; transparent parts of the frame come out white.
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.drawImage(0, 0, frame);
    }
    const QString path = photoPath(folder, enrolNo);
    // The system's own text of the failure follows in parentheses.
    const auto notWritten = [&](const QString& why) {
        return QStringLiteral("Resim dosyası yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), why);
    };
    // QSaveFile writes to a temporary file and replaces the target only in commit, so an earlier
    // photo survives a failed write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return notWritten(file.errorString());
    QImageWriter writer(&file, "JPEG");
    writer.setQuality(90);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return notWritten(writer.errorString());
    }
    if (!file.commit()) return notWritten(file.errorString());
    return {};
}

} // namespace photocapture
