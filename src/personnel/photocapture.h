#pragma once
// Frame handling of the webcam window: display modes and saving a frame as a person's photo.
// Plain functions of images and paths, so that they run without a camera.
#include <QImage>
#include <QString>
#include <QStringList>

namespace photocapture {

// The display modes in the order of the mode list.
QStringList displayModes();   // "Normal", "Inverted", "Gray Scale", "Difference map",
                              // "Highlighted differences", "Surveillance"

// The picture shown for a frame in a mode. previous is the frame before (the difference modes
// compare with it; an empty image means no difference yet). An unknown mode shows the frame.
QImage applyDisplayMode(const QImage& frame, const QString& mode, const QImage& previous);

// The share (0 … 1) of pixels that differ clearly between two frames of the same size.
double changedShare(const QImage& a, const QImage& b);

// The photo file of an enrol number in folder: <folder>/<number>.jpg.
QString photoPath(const QString& folder, qint64 enrolNo);

// Saves frame as the photo of enrolNo in folder, as JPEG at quality 90, replacing an existing
// photo in one step (a failed save leaves the old photo). Returns an empty string on success,
// else the reason. Nothing else is left in the folder.
QString savePhoto(const QImage& frame, const QString& folder, qint64 enrolNo);

} // namespace photocapture
