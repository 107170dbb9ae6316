#pragma once
#include <QDate>
#include <QDialog>
#include <QTime>

class QLabel;
class QProgressBar;
class QPushButton;
class SmsListGrid;
namespace recordkit {
class DateField;
class TimeField;
}

// "Tam Gün Devamsızlık Yapan Öğrencinin Velisine SMS Gönder": finds the students who did not
// come on a day (OGRENCIDURUM), makes one text per absent student for the parent (TEMPSMS)
// and sends the ticked ones.
class Tfrmgelsms : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmgelsms(QWidget* parent = nullptr);

    // Computes the day's status of every card and the parents' texts for date, at time. A day
    // typed into the date field is computed as soon as it is a real date.
    void compute(const QDate& date, const QTime& time);
    // "Velisine SMS Gönder": sends the ticked texts; closes the screen when every one went.
    void send();
    // "Tüm Öğrencileri Sil"
    void removeAll();
    // The two lists of the roll call.
    void openAbsentList();
    void openPresentList();

    SmsListGrid* grid() const { return grid_; }
    QString absentCountText() const;
    QString recordCountText() const;

private:
    recordkit::DateField* date_ = nullptr;
    recordkit::TimeField* time_ = nullptr;
    QLabel* sender_ = nullptr;
    QLabel* absent_ = nullptr;
    QLabel* records_ = nullptr;
    SmsListGrid* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
    bool computing_ = false;
};
