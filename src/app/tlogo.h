#pragma once
#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// The sign-in window.
class TLogo : public QDialog {
    Q_OBJECT
public:
    explicit TLogo(QWidget* parent = nullptr);

    // Reopens the users and the settings row and fills the edits (run when shown).
    void prepare();
    // "Giriş": settles the role at the first press, checks the user, and on success asks for
    // the company and closes. Returns whether the check passed.
    bool giris();

    // The company choice; tests replace it.
    std::function<void(QWidget*)> chooseCompany;

    QLineEdit* userEdit() const { return user_; }
    QLineEdit* passwordEdit() const { return password_; }
    QComboBox* connectionCombo() const { return connection_; }
    QComboBox* languageCombo() const { return language_; }
    QPushButton* girisButton() const { return giris_; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void settleRole();
    QLineEdit* user_;
    QLineEdit* password_;
    QComboBox* connection_;
    QComboBox* language_;
    QPushButton* giris_;
    QPushButton* kapat_;
    bool firstPressDone_ = false;
    bool signedIn_ = false;
};
