#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// "Toplu Mail Gönderme İşlemi": one e-mail to the persons with an address on their card, with
// a subject, a text and attachments, handed to the workstation's mail client.
class Tfrmmailsend : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmmailsend(QWidget* parent = nullptr);

    QLineEdit* fromField() const { return from_; }
    QLineEdit* subjectField() const { return subject_; }
    QTextEdit* textEditor() const { return text_; }
    QListWidget* addresses() const { return addresses_; }
    QListWidget* attachments() const { return files_; }
    QLabel* total() const { return total_; }

    void send();                                  // "Mail Gönder"
    void addAddress();                            // "Personel Ekle" (asks for the address)
    void addAddress(const QString& address);
    void addEveryone();                           // "Tüm Personelleri Ekle"
    void removeAll();                             // "Tüm Personelleri Sil"
    void addFiles();                              // "Dosya Ekle" (asks for the files)
    void addFiles(const QStringList& paths);
    void removeFile();                            // "Dosya Sil"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateTotal();
    void updateFileButtons();
    QLineEdit* from_ = nullptr;
    QLineEdit* subject_ = nullptr;
    QTextEdit* text_ = nullptr;
    QListWidget* addresses_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* total_ = nullptr;
    QList<QAction*> removeFileActions_;
    QPushButton* removeFileButton_ = nullptr;
    bool placed_ = false;
};
