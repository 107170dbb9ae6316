/*
 * Shows live camera video in a dialog and saves the frozen picture as a person's photo when the
 * video is paused. Frames come from the video sink into takeFrame, which keeps the raw picture,
 * the one before it and the version drawn for the display mode. Two flags, running_ and paused_,
 * decide whether a frame is let through and which buttons can be pressed. A camera must be chosen
 * before startVideo has any effect, so the constructor fills the camera list first and starts the
 * video last.
 */
#include "tform_main.h"

#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "photocapture.h"

#include <QApplication>
#include <QCamera>
#include <QCameraDevice>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

TForm_Main::TForm_Main(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Web Cam Resim Çekme Programı"));
    resize(700, 560);
    auto* box = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Camera"), this));
    cameras_ = new QComboBox(this);
    cameras_->setObjectName(QStringLiteral("cameras"));
    top->addWidget(cameras_, 1);
    top->addWidget(new QLabel(QStringLiteral("Mode"), this));
    modes_ = new QComboBox(this);
    modes_->addItems(photocapture::displayModes());
    top->addWidget(modes_);
    box->addLayout(top);

    video_ = new QLabel(this);
    video_->setObjectName(QStringLiteral("video"));
    video_->setAlignment(Qt::AlignCenter);
    video_->setMinimumSize(320, 240);
    video_->setStyleSheet(QStringLiteral("background: black; color: white;"));
    video_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box->addWidget(video_, 1);

    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton(QStringLiteral("Start"), this);
    pause_ = new QPushButton(QStringLiteral("Pause"), this);
    stop_ = new QPushButton(QStringLiteral("Stop"), this);
    auto* cams = new QPushButton(QStringLiteral("Cameras..."), this);
    auto* settings = new QPushButton(QStringLiteral("Video Settings..."), this);
    auto* size = new QPushButton(QStringLiteral("Video Size..."), this);
    for (QPushButton* b : {start_, pause_, stop_, cams, settings, size}) {
        // In a QDialog push buttons are auto-default, so without this the Enter key could press
        // one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    box->addLayout(buttons);
    status_ = new QLabel(this);
    box->addWidget(status_);

    connect(start_, &QPushButton::clicked, this, &TForm_Main::startVideo);
    connect(pause_, &QPushButton::clicked, this, &TForm_Main::pauseVideo);
    connect(stop_, &QPushButton::clicked, this, &TForm_Main::stopVideo);
    connect(cams, &QPushButton::clicked, this, &TForm_Main::showCameraDialog);
    connect(settings, &QPushButton::clicked, this, &TForm_Main::showVideoSettingsDialog);
    connect(size, &QPushButton::clicked, this, &TForm_Main::showVideoSizeDialog);
    connect(modes_, &QComboBox::currentTextChanged, this, &TForm_Main::setDisplayMode);

    // Showing the window: initialise the video frame, mode "Normal", start the video.
    session_ = std::make_unique<QMediaCaptureSession>();
    // The sink is joined to session_ before fillCameraList runs, because chooseCamera attaches its
    // camera to that session.
    sink_ = new QVideoSink(this);
    session_->setVideoSink(sink_);
    // Pausing does not stop the camera; frames keep coming and are dropped here, which is what
    // freezes the picture.
    connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
        if (running_ && !paused_) takeFrame(f.toImage());
    });
    fillCameraList();
    // Connected only after the list is filled, so the default camera is opened once, by
    // fillCameraList's own call to chooseCamera.
    connect(cameras_, &QComboBox::currentIndexChanged, this, &TForm_Main::chooseCamera);
    setDisplayMode(QStringLiteral("Normal"));
    startVideo();
}

TForm_Main::~TForm_Main()
{
    // Stops the device while the session and the sink still exist. camera_ is declared after
    // session_, so it is also destroyed before it.
    if (camera_) camera_->stop();
}

bool TForm_Main::hasCamera() const { return camera_ != nullptr; }

void TForm_Main::fillCameraList()
{
    // Adding the first item to an empty combo box moves its index to 0; with signals blocked, that
    // does not count as a choice of camera.
    cameras_->blockSignals(true);
    cameras_->clear();
    const auto inputs = QMediaDevices::videoInputs();
    for (const QCameraDevice& d : inputs) cameras_->addItem(d.description(), d.id());
    if (inputs.isEmpty()) {
        cameras_->addItem(QStringLiteral("No cameras found"));
        cameras_->setEnabled(false);
        video_->setText(QStringLiteral("No cameras found"));
    }
    cameras_->blockSignals(false);
    if (!inputs.isEmpty()) {
        const auto def = QMediaDevices::defaultVideoInput();
        // Row 0 is used when no id matches the system's default camera. With three cameras and the
        // third as default, at becomes 2.
        int at = 0;
        for (int i = 0; i < inputs.size(); ++i)
            if (inputs[i].id() == def.id()) at = i;
        cameras_->setCurrentIndex(at);
        // Called directly because setCurrentIndex emits nothing when the row is already current,
        // as it is when at is 0.
        chooseCamera(at);
    }
    updateButtons();
}

// Replaces the camera by the one at this row. The device list is read again here, so an index of
// -1, or one past the end after a camera was unplugged, leaves the present camera in place.
void TForm_Main::chooseCamera(int index)
{
    const auto inputs = QMediaDevices::videoInputs();
    if (index < 0 || index >= inputs.size()) return;
    // running_ stays true during a pause, so a camera changed while paused is started too, but its
    // frames are dropped until startVideo clears paused_.
    const bool wasRunning = running_;
    if (camera_) camera_->stop();
    camera_ = std::make_unique<QCamera>(inputs[index]);
    // The session gets a plain pointer; camera_ is what keeps the object alive.
    session_->setCamera(camera_.get());
    connect(camera_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) { status_->setText(text); });
    if (wasRunning) camera_->start();
}

// Must follow each change of running_, paused_ or camera_. Stopped: only Start is enabled;
// playing: Pause and Stop; paused: Start (to resume) and Stop. Without a camera Start is disabled
// as well.
void TForm_Main::updateButtons()
{
    // A photo can be taken only while video runs.
    start_->setEnabled(hasCamera() && (!running_ || paused_));
    pause_->setEnabled(running_ && !paused_);
    stop_->setEnabled(running_);
}

void TForm_Main::startVideo()
{
    if (!hasCamera()) {
        updateButtons();
        return;
    }
    // When resuming from a pause the camera is still on, so only the flag below has to change.
    if (!running_) camera_->start();
    running_ = true;
    paused_ = false;
    updateButtons();
}

void TForm_Main::pauseVideo()
{
    if (!running_ || paused_) return;
    // Set before the photo is taken, so that the sink's handler drops later frames and frame_
    // stays the picture being saved. The video remains paused whether or not the save succeeds.
    paused_ = true;
    updateButtons();
    capturePhoto();
}

// Leaves frame_ and the label as they are, so the last picture stays visible and can still be
// redrawn in another display mode.
void TForm_Main::stopVideo()
{
    if (camera_) camera_->stop();
    running_ = false;
    paused_ = false;
    updateButtons();
}

void TForm_Main::setDisplayMode(const QString& mode)
{
    // A name that is not in the list of modes falls back to "Normal".
    mode_ = photocapture::displayModes().contains(mode) ? mode : QStringLiteral("Normal");
    // Changing the combo box emits its signal and enters this method a second time; the texts are
    // then equal, which ends the recursion.
    if (modes_->currentText() != mode_) modes_->setCurrentText(mode_);
    // Redraws the last frame, so a new mode is visible even while no frames are let through.
    if (!frame_.isNull()) {
        shown_ = photocapture::applyDisplayMode(frame_, mode_, previous_);
        video_->setPixmap(QPixmap::fromImage(shown_.scaled(video_->size(), Qt::KeepAspectRatio)));
    }
}

void TForm_Main::takeFrame(const QImage& frame)
{
    if (frame.isNull()) return;
    // The order matters: after frames A, B and C, previous_ is B and frame_ is C. On the first
    // frame previous_ is null.
    previous_ = frame_;
    frame_ = frame;
    shown_ = photocapture::applyDisplayMode(frame_, mode_, previous_);
    video_->setPixmap(QPixmap::fromImage(shown_.scaled(video_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TForm_Main::capturePhoto()
{
    if (frame_.isNull()) return false;
    // The photo is the camera's picture, whatever the display mode shows.
    dm->PhotoFolder = QStringLiteral("C:\\ZavKIRU\\FOTOGRAFLAR");
    const QString folder = paths::photoFolder();
    paths::ensurePhotoFolder();
    // An empty result means the file was written; otherwise it is the text to show.
    const QString problem = photocapture::savePhoto(frame_, folder, dm->PhotoEnrollNo);
    if (!problem.isEmpty()) {
        msg::error(this, problem);
        return false;
    }
    status_->setText(QDir::toNativeSeparators(photocapture::photoPath(folder, dm->PhotoEnrollNo)));
    return true;
}

void TForm_Main::showCameraDialog()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Cameras"));
    auto* box = new QVBoxLayout(&d);
    auto* list = new QListWidget(&d);
    const auto inputs = QMediaDevices::videoInputs();
    for (const QCameraDevice& c : inputs) list->addItem(c.description());
    if (inputs.isEmpty()) list->addItem(QStringLiteral("No cameras found"));
    list->setCurrentRow(std::max(0, cameras_->currentIndex()));
    box->addWidget(list);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    connect(ok, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(ok, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    box->addWidget(ok);
    // Goes through the combo box, whose signal calls chooseCamera; confirming the current row
    // therefore changes nothing. The check on inputs keeps the "No cameras found" row from being
    // taken as a camera.
    if (d.exec() == QDialog::Accepted && !inputs.isEmpty() && list->currentRow() >= 0) cameras_->setCurrentIndex(list->currentRow());
}

void TForm_Main::showVideoSettingsDialog()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Video Settings"));
    auto* form = new QFormLayout(&d);
    if (!camera_) {
        form->addRow(new QLabel(QStringLiteral("No cameras found"), &d));
    } else {
        auto* exposure = new QSlider(Qt::Horizontal, &d);
        // The slider holds whole tenths: -20 to 20 stands for -2.0 to 2.0, so position 15 sets a
        // compensation of 1.5.
        exposure->setRange(-20, 20);
        // Set before the signal is connected, so opening the dialog does not write a value back to
        // the camera.
        exposure->setValue(int(camera_->exposureCompensation() * 10));
        connect(exposure, &QSlider::valueChanged, this, [this](int v) { if (camera_) camera_->setExposureCompensation(v / 10.0f); });
        form->addRow(QStringLiteral("Exposure"), exposure);
        auto* balance = new QComboBox(&d);
        const std::pair<QCamera::WhiteBalanceMode, const char*> modes[] = {
            {QCamera::WhiteBalanceAuto, "Auto"},         {QCamera::WhiteBalanceSunlight, "Sunlight"},
            {QCamera::WhiteBalanceCloudy, "Cloudy"},     {QCamera::WhiteBalanceTungsten, "Tungsten"},
            {QCamera::WhiteBalanceFluorescent, "Fluorescent"}};
        for (const auto& [mode, name] : modes)
            if (camera_->isWhiteBalanceModeSupported(mode)) balance->addItem(QString::fromLatin1(name), int(mode));
        // Unsupported modes have no row, so the row number cannot serve as the mode; it is read
        // from the item's data. Connected after filling, so adding the rows sets nothing.
        connect(balance, &QComboBox::currentIndexChanged, this, [this, balance](int i) {
            if (camera_ && i >= 0) camera_->setWhiteBalanceMode(QCamera::WhiteBalanceMode(balance->itemData(i).toInt()));
        });
        form->addRow(QStringLiteral("White balance"), balance);
    }
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Close, &d);
    connect(ok, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    form->addRow(ok);
    d.exec();
}

void TForm_Main::showVideoSizeDialog()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Video Size"));
    auto* box = new QVBoxLayout(&d);
    auto* list = new QListWidget(&d);
    QList<QCameraFormat> formats;
    if (camera_) formats = camera_->cameraDevice().videoFormats();
    for (const QCameraFormat& f : formats)
        list->addItem(QStringLiteral("%1 x %2, %3 fps").arg(f.resolution().width()).arg(f.resolution().height()).arg(f.maxFrameRate()));
    if (formats.isEmpty()) list->addItem(camera_ ? QStringLiteral("Default") : QStringLiteral("No cameras found"));
    box->addWidget(list);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    connect(ok, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(ok, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    box->addWidget(ok);
    // The upper bound excludes the placeholder row shown when the camera reports no formats.
    if (d.exec() == QDialog::Accepted && camera_ && list->currentRow() >= 0 && list->currentRow() < formats.size())
        camera_->setCameraFormat(formats[list->currentRow()]);
}

void TForm_Main::closeEvent(QCloseEvent* e)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the wait cursor appear before the stop, which may hold up the event loop.
    QApplication::processEvents();
    if (running_) stopVideo();
    QApplication::restoreOverrideCursor();
    QDialog::closeEvent(e);
}
