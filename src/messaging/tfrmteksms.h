#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// "Tek SMS Gönder": one typed text to one person's mobile number or to a short list of
// numbers. Shows the data module's SmsCaption, SmsPhone and person's name when opened.
class Tfrmteksms : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmteksms(QWidget* parent = nullptr);

    QLineEdit* phoneEdit() const { return phone_; }
    QListWidget* recipients() const { return list_; }
    QPlainTextEdit* textBox() const { return text_; }
    QLabel* sender() const { return sender_; }

    void addNumber();      // "Ekle"
    void removeNumber();   // "Çıkar"
    void send();           // "Sms Gönder"

private:
    QLineEdit* phone_ = nullptr;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLabel* sender_ = nullptr;
    QString memo_;   // the last gateway answer
};
