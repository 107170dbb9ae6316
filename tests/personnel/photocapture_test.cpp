/*
 * Checks the photo window and the functions behind it without needing a camera. Frames of a known
 * colour are handed to the window, captured to the photo folder under the enrol number, and read
 * back from disk. The display modes and the save function are also tested directly, including the
 * text returned when a photo cannot be written.
 */
#include "data/paths.h"
#include "data/tdm.h"
#include "personnel/photocapture.h"
#include "personnel/tform_main.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QPushButton>

using testing_support::messages;
using testing_support::TempDatabase;

namespace {
QImage filled(QColor c, int w = 64, int h = 48)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

class PhotoCaptureTest : public TempDatabase {};

TEST_F(PhotoCaptureTest, CaptureLeavesExactlyTheJpegOfTheEnrolNumber)
{
    paths::ensurePhotoFolder();
    TForm_Main window;
    // Number 25 is photographed twice, so the second shot must overwrite the first, and 0 must
    // work as an ordinary number.
    const struct {
        qint64 enrol;
        QColor colour;
    } shots[] = {{25, Qt::red}, {25, Qt::blue}, {0, Qt::green}};
    for (const auto& s : shots) {
        dm->PhotoEnrollNo = s.enrol;
        window.takeFrame(filled(s.colour));
        ASSERT_TRUE(window.capturePhoto());
    }
    // The whole folder is compared, so a leftover temporary file or a numbered second copy would
    // fail too. The entries come sorted by name.
    EXPECT_EQ(QDir(paths::photoFolder()).entryList(QDir::Files), (QStringList{"0.jpg", "25.jpg"}));
    QImageReader reader(paths::photoFolder() + "/25.jpg");
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage taken = reader.read();
    ASSERT_EQ(taken.size(), QSize(64, 48));
    // The second photo replaced the first.
    EXPECT_GT(qBlue(taken.pixel(10, 10)), 200);
    EXPECT_LT(qRed(taken.pixel(10, 10)), 60);
    EXPECT_EQ(dm->PhotoFolder, QStringLiteral("C:\\ZavKIRU\\FOTOGRAFLAR"));
}

TEST_F(PhotoCaptureTest, PhotoIsTheCameraPictureWhateverTheDisplayMode)
{
    TForm_Main window;
    window.setDisplayMode("Inverted");
    dm->PhotoEnrollNo = 7;
    window.takeFrame(filled(Qt::white));
    // The mode changes what the window shows, white turning black here, while the saved file must
    // still hold the white frame.
    EXPECT_EQ(window.shownPicture().pixel(0, 0), qRgb(0, 0, 0));
    ASSERT_TRUE(window.capturePhoto());
    const QImage taken(paths::photoFolder() + "/7.jpg");
    EXPECT_GT(qRed(taken.pixel(5, 5)), 240);
}

TEST_F(PhotoCaptureTest, WindowWithoutCameraSaysSoAndCannotPause)
{
    // The expectations hold just for a machine without a camera, so elsewhere the test is skipped
    // and does not fail.
    if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
    TForm_Main window;
    EXPECT_FALSE(window.hasCamera());
    EXPECT_EQ(window.cameraList()->currentText(), "No cameras found");
    EXPECT_FALSE(window.pauseButton()->isEnabled());
    EXPECT_FALSE(window.isRunning());
}

TEST(PhotoCaptureModes, EachModeTransformsTheFrame)
{
    // The two frames differ in the single pixel (3, 3), so each mode can be checked at one changed
    // and one unchanged place.
    const QImage frame = filled(QColor(200, 100, 50), 8, 8);
    QImage moved = frame;
    moved.setPixel(3, 3, qRgb(0, 0, 0));
    // Inverted takes each channel from 255: 200, 100, 50 becomes 55, 155, 205. The difference map
    // gives black where nothing changed and |0 - 200|, |0 - 100|, |0 - 50| at the changed pixel;
    // highlighting keeps the frame and paints that pixel red. An unknown mode behaves like Normal.
    const struct {
        const char* mode;
        QImage previous;
        QRgb at00;
        QRgb at33;
    } cases[] = {
        {"Normal", {}, qRgb(200, 100, 50), qRgb(0, 0, 0)},
        {"Inverted", {}, qRgb(55, 155, 205), qRgb(255, 255, 255)},
        {"Difference map", frame, qRgb(0, 0, 0), qRgb(200, 100, 50)},
        {"Highlighted differences", frame, qRgb(200, 100, 50), qRgb(255, 0, 0)},
        {"Unknown", {}, qRgb(200, 100, 50), qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const QImage out = photocapture::applyDisplayMode(moved, c.mode, c.previous);
        EXPECT_EQ(out.pixel(0, 0), c.at00) << c.mode;
        EXPECT_EQ(out.pixel(3, 3), c.at33) << c.mode;
    }
    const QImage gray = photocapture::applyDisplayMode(frame, "Gray Scale", {});
    EXPECT_EQ(qRed(gray.pixel(0, 0)), qGreen(gray.pixel(0, 0)));
    // One changed pixel of 8 x 8 gives 1/64.
    EXPECT_NEAR(photocapture::changedShare(frame, moved), 1.0 / 64.0, 1e-9);
    EXPECT_EQ(photocapture::displayModes().size(), 6);
}

TEST(PhotoCaptureSave, MissingFolderIsAFailureAndWritesNothing)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + "/yok";
    // savePhoto() returns the error text, so a non-empty result means failure. The folder must not
    // be created on the way.
    EXPECT_FALSE(photocapture::savePhoto(filled(Qt::red), missing, 3).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(PhotoCaptureSave, APhotoThatCannotBeWrittenIsSaidInTurkishWithTheSystemsTextInParentheses)
{
    QTemporaryDir dir;
    // A folder where the photo file should be.
    QDir().mkpath(photocapture::photoPath(dir.path(), 3));
    const QString said = photocapture::savePhoto(filled(Qt::red), dir.path(), 3);
    // The message shows the path with the platform's separators, so the expected text has to be
    // converted the same way.
    EXPECT_TRUE(said.startsWith(QStringLiteral("Resim dosyası yazılamadı: %1 (")
                                    .arg(QDir::toNativeSeparators(photocapture::photoPath(dir.path(), 3)))))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QLatin1Char(')'))) << said.toStdString();
}
