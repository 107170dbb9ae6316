#pragma once
#include <QDialog>

class QLineEdit;

// The first start: the person chooses the fallback account (user name and password, typed
// twice) and, if wanted, the operator access code. Only their hashes are written to kiru.conf.
class FirstStartDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirstStartDialog(QWidget* parent = nullptr);
    // Checks the edits, stores the hashes and saves the configuration; false with a message
    // when something is missing or the two entries differ.
    bool save();

    QLineEdit* user;
    QLineEdit* password;
    QLineEdit* passwordAgain;
    QLineEdit* code;
    QLineEdit* codeAgain;
};
