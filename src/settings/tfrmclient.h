#pragma once
#include <QDialog>

class QLineEdit;

// Points this installation at a database server ("Ana Makina Bağlantısı"). Reached only by a
// signed-in user; the address takes effect at the next start.
class Tfrmclient : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmclient(QWidget* parent = nullptr);
    QLineEdit* addressEdit() const { return address_; }
    // "Kaydet": writes the address into the settings row, commits and closes.
    void kaydet();

private:
    QLineEdit* address_;
};
