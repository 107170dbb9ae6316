#pragma once
#include <QDialog>
#include <QImage>

#include <memory>

class QCamera;
class QComboBox;
class QLabel;
class QMediaCaptureSession;
class QPushButton;
class QVideoSink;

// "Web Cam Resim Çekme Programı": live video of a camera; its pause button freezes the
// picture and saves it as the photo of the person in PhotoEnrollNo.
class TForm_Main : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Main(QWidget* parent = nullptr);
    ~TForm_Main() override;

    // Video operations of the frame.
    void startVideo();      // start or resume
    void pauseVideo();      // pause, then take the photo
    void stopVideo();
    void setDisplayMode(const QString& mode);
    QString displayMode() const { return mode_; }
    bool isRunning() const { return running_; }
    bool hasCamera() const;

    // A frame from the video source (the camera, or a stand-in in tests).
    void takeFrame(const QImage& frame);
    // Saves the current video picture as <PhotoEnrollNo>.jpg in the photo folder; returns
    // true when it was written (a failure is shown).
    bool capturePhoto();
    QImage currentFrame() const { return frame_; }
    QImage shownPicture() const { return shown_; }
    QComboBox* cameraList() const { return cameras_; }
    QPushButton* pauseButton() const { return pause_; }

    // The frame's own dialogs.
    void showCameraDialog();
    void showVideoSettingsDialog();
    void showVideoSizeDialog();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void fillCameraList();
    void chooseCamera(int index);
    void updateButtons();
    QComboBox* cameras_;
    QComboBox* modes_;
    QLabel* video_;
    QLabel* status_;
    QPushButton* start_;
    QPushButton* pause_;
    QPushButton* stop_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    QVideoSink* sink_ = nullptr;
    QImage frame_, previous_, shown_;
    QString mode_ = QStringLiteral("Normal");
    bool running_ = false;
    bool paused_ = false;
};
