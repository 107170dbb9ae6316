#pragma once
#include "smsrequests.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLineEdit;
class QToolButton;

// The SMS gateway account screen "Sms Hesabi Tanimlama": browse, add, save and delete the rows
// of SMSCONNECT. The password is typed into a masked edit and stored encrypted.
class Tfrmsmshesaptanim : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmsmshesaptanim(QWidget* parent = nullptr);

    // The English caption switch, called at show when the settings row's language is
    // "İngilizce" or "Ingilizce"; the program sets it where the caption table lives.
    static std::function<void(QWidget* screen)>& translateToEnglish();

    enum class Mode { Browse, Edit, Insert };
    Mode mode() const { return mode_; }
    // Row number of the row on screen (0 when there is none).
    int currentSira() const;
    int rowCount() const { return int(rows_.size()); }

    QLineEdit* siraEdit() const { return sira_; }
    QLineEdit* userEdit() const { return user_; }
    QLineEdit* passwordEdit() const { return password_; }
    QLineEdit* clientEdit() const { return client_; }
    QComboBox* kindCombo() const { return kind_; }

public slots:
    void btnIlkClick();     // "Ilk"
    void btnOnceClick();    // "Önce"
    void btnSonraClick();   // "Sonra"
    void btnSonClick();     // "Son"
    void btnYeniClick();    // "Yeni"
    void btnKaydetClick();  // "Kaydet"
    void btnSilClick();     // "Sil"
    void btnCikisClick();   // "Çikis"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openTable();
    void moveTo(int index);
    void showRow();
    void markEdited();
    // Writes the row on screen into the shared transaction when it is being edited or inserted.
    void postPending();
    SmsAccount fromScreen() const;

    QLineEdit* sira_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* client_ = nullptr;
    QComboBox* kind_ = nullptr;
    QList<SmsAccount> rows_;
    int index_ = -1;
    int newSira_ = 0;
    Mode mode_ = Mode::Browse;
    bool loading_ = false;
    bool placed_ = false;
};
