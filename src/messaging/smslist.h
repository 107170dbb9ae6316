#pragma once
#include "smsbatch.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QProgressBar;
class QTableWidget;

// The SMS list in the scratch table TEMPSMS, shared by the bulk and the absent-student
// screens.
namespace smslist {

struct Row {
    int sira = 0;
    QString number;       // UYENO
    QString firstName;    // AD
    QString lastName;     // SOYAD
    QString phone;        // CEPTEL
    QString institution;  // KURUM
    QString department;   // DEPARTMANI
    QString section;      // BOLUMU
    QString text;         // ACIKLAMA
    bool ticked = false;  // SMS = "True"
};

// Every row in SIRA order.
std::vector<Row> readRows();
// Empties the list (no commit).
void clear();
// Rebuilds the list from every card with a first name, a surname and a mobile number, in
// personnel-number order, whatever its status; returns the number of rows (no commit).
int fillFromCards();
// Appends rows numbered 1..n (no commit).
void insertRows(const std::vector<Row>& rows);
// Ticks or unticks one row (no commit).
void setTicked(int sira, bool ticked);

} // namespace smslist

// A grid over the SMS list: a tick column and the given columns of TEMPSMS. A tick the person
// sets is written at once.
class SmsListGrid : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString heading;
        std::function<QString(const smslist::Row&)> value;
        int width = 110;
    };
    SmsListGrid(std::vector<Column> columns, QWidget* parent = nullptr);
    void reload();
    const std::vector<smslist::Row>& rows() const { return rows_; }
    // Ticks or unticks the row at index (as the person would).
    void setTicked(int index, bool ticked);
    QTableWidget* table() const { return table_; }
    // Sends each ticked row (text gives its message) through sender with the request choice
    // names, one request after another, unticking a row as soon as it went and moving bar; the
    // window keeps painting.
    SmsBatchOutcome sendTicked(SmsSender& sender, const std::function<QString(const smslist::Row&)>& text,
                               QProgressBar* bar, SmsRequestChoice choice = SmsRequestChoice::ByAccountKind);

private:
    void fill();
    std::vector<Column> columns_;
    std::vector<smslist::Row> rows_;
    QTableWidget* table_ = nullptr;
    bool filling_ = false;
};
