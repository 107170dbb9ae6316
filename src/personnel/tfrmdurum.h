#pragma once
// "Durum Bilgisi": how many active persons are inside and outside right now, counted when the
// screen is shown.
#include <QDate>
#include <QDialog>

class QLineEdit;

class Tfrmdurum : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmdurum(QWidget* parent = nullptr, const QDate& today = QDate::currentDate());
    QLineEdit* insideEdit() const { return inside_; }
    QLineEdit* outsideEdit() const { return outside_; }
    QLineEdit* totalEdit() const { return total_; }

private:
    QLineEdit* inside_;
    QLineEdit* outside_;
    QLineEdit* total_;
};
