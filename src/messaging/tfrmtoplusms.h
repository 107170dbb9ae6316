#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class SmsListGrid;

// "Toplu Sms Atma Islemi": one typed text to every person of the personnel table who has a
// name and a mobile number, with a tick per person to leave some out (list in TEMPSMS).
class Tfrmtoplusms : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmtoplusms(QWidget* parent = nullptr);

    SmsListGrid* grid() const { return grid_; }
    QPlainTextEdit* textBox() const { return text_; }
    QLabel* sender() const { return sender_; }

    void send();          // "Toplu Sms Gönder"
    void addEveryone();   // "Tüm Personellere Ekle"
    void removeAll();     // "Tüm Personelleri Sil"
    void clearText();     // "Sms Metni Sil"

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool shown_ = false;
    SmsListGrid* grid_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLabel* sender_ = nullptr;
    QProgressBar* progress_ = nullptr;
};
