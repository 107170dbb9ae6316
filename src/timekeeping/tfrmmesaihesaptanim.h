#pragma once
// "Mesai Hesap Tanım": builds the weekly schedule (MESAITANIM) of the card in
// dm->CurrentCardId, or of every card when it is empty (after a question). The screen always
// opens on the default lines; it never loads stored rows.
#include "timekeeping/weeklyschedule.h"

#include <QDialog>

#include <array>

class QCheckBox;
namespace recordkit {
class AmountField;
class TimeField;
}

class Tfrmmesaihesaptanim : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmmesaihesaptanim(QWidget* parent = nullptr);

    // Weekday lines top to bottom: 0 Pazartesi … 6 Pazar.
    QCheckBox* dayBox(int line) const { return rows_[size_t(line)].box; }
    recordkit::TimeField* startEdit(int line) const { return rows_[size_t(line)].times[0]; }
    recordkit::TimeField* endEdit(int line) const { return rows_[size_t(line)].times[1]; }
    recordkit::AmountField* wageEdit(int line) const { return rows_[size_t(line)].wage; }
    // The line's time edits left to right: 0 work start, 1 work end, 2 and 3 lunch start and
    // end, 4 overtime tolerance, 5 late tolerance, 6 early tolerance, 7 day turn.
    recordkit::TimeField* timeEdit(int line, int k) const { return rows_[size_t(line)].times[size_t(k)]; }
    // The lines as they stand in the edits.
    weeklyschedule::WeekLines lines() const;
    int rowsWritten() const { return written_; }

public slots:
    // "Mesai Tablosu Oluştur": builds, then closes the screen; a failure, or a time that is empty
    // or no time, leaves it open.
    void build();

private:
    struct Row {
        QCheckBox* box;
        // work start, work end, lunch start, lunch end, overtime, late and early tolerance, day turn
        std::array<recordkit::TimeField*, 8> times;
        recordkit::AmountField* wage;
    };
    std::array<Row, 7> rows_;
    int written_ = 0;
};
