#pragma once
// What the daily and the monthly report screens share: the parts of their query page (the
// card numbers, the entry window, status, order and the five code lists), the buttons under
// it, reading the enrol-number edits and the card search, and the progress of a run.
#include "forms/filterfields.h"
#include "reports/reportdocument.h"
#include "timekeeping/daycalcdata.h"

#include <QComboBox>
#include <QDate>
#include <QList>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QFormLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
namespace recordkit {
class DateField;
class TimeField;
}

namespace reportscreens {
// The shared filter helpers (forms/filterfields.h), by their old names.
using filterfields::enrolEditsValid;
using filterfields::enrolNumber;
using filterfields::fillCodeList;
// The enrol number of a card chosen in the card search ("select parmakizino from kart where
// sira=:psira"); nothing for 0 or less.
std::optional<qint64> enrolOfCard(int sira);
// Runs the card search and writes the chosen card's enrol number into the edit.
void fillCardNumber(const std::function<int()>& cardSearch, QLineEdit* edit);
// The "Sorgu Ekrani" page of the screen's tabs, and its form.
QFormLayout* addQueryPage(QTabWidget* tabs, const QString& caption = QStringLiteral("Sorgu Ekrani"));
// The "Kart/Parmak No" row: the two edits, each with its card-search button.
struct CardRow {
    QLineEdit* from;
    QLineEdit* to;
    QPushButton* searchFrom;
    QPushButton* searchTo;
};
CardRow addCardRow(QFormLayout* form);
// The "Basl.-Bitis Saati" row, 06:00:00 to 23:59:00 (both required).
void addWindowRow(QFormLayout* form, recordkit::TimeField** from, recordkit::TimeField** to);
// A required date field of a report's query page, showing d.
recordkit::DateField* dateField(const QDate& d);
// The "Islem Tipi" combo, set to dm->StatusFilter, and the "Siralama Sekli" combo.
QComboBox* addStatusRow(QFormLayout* form);
QComboBox* addOrderRow(QFormLayout* form);
// The five code-list rows, Kurum … Servisi.
void addCodeListRows(QFormLayout* form, QComboBox* lists[5]);
// The "Cihaz Adi" row: the terminals' names (BAGLANTI.CIHAZADI), an empty item first.
QComboBox* addTerminalRow(QFormLayout* form);
// Under the tabs: the progress bar and the "Rapor Al" / "Vazgeç" buttons (the second closes
// the screen; "Kapat" on some screens; some run buttons carry another caption). Returns the
// run button.
QPushButton* finishScreen(QDialog* screen, QTabWidget* tabs, QProgressBar** progress,
                          const QString& closeCaption = QStringLiteral("Vazgeç"),
                          const QString& runCaption = QStringLiteral("Rapor Al"));
// A run's progress on the bar; the screen keeps painting.
reportrun::Progress progressOn(QProgressBar* bar);

// Copies the card numbers and the five code lists from one filter or selection to another.
template <class From, class To>
void copyPersonFilter(const From& f, To& t)
{
    t.enrolFrom = f.enrolFrom;
    t.enrolTo = f.enrolTo;
    t.kurum = f.kurum;
    t.departman = f.departman;
    t.bolum = f.bolum;
    t.grubu = f.grubu;
    t.servisi = f.servisi;
}
// The five code lists' current texts into a filter or selection.
template <class To>
void readCodeLists(QComboBox* const lists[5], To& t)
{
    t.kurum = lists[0]->currentText();
    t.departman = lists[1]->currentText();
    t.bolum = lists[2]->currentText();
    t.grubu = lists[3]->currentText();
    t.servisi = lists[4]->currentText();
}
} // namespace reportscreens

namespace reportscreens {
// The part of a report screen both screens have alike: the card search and preview a test
// replaces, the "Sorgu Ekrani" page with the card numbers, the entry window, status, order
// and code lists, the progress bar and "Rapor Al" / "Vazgeç". The screen adds its date rows
// between the card numbers and the rest, and its own run.
class ReportScreen : public QDialog {
    Q_OBJECT
public:
    // Replaced by tests: the card search (returns a card's SIRA, 0 for none) and the preview.
    std::function<int()> cardSearch;
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    QLineEdit* enrolFromEdit() const { return enrolFrom_; }
    QLineEdit* enrolToEdit() const { return enrolTo_; }
    recordkit::TimeField* windowFromEdit() const { return w1_; }
    recordkit::TimeField* windowToEdit() const { return w2_; }
    QComboBox* statusBox() const { return status_; }
    QComboBox* orderBox() const { return order_; }
    QComboBox* listBox(int i) const { return lists_[i]; }   // 0 Kurum … 4 Servisi
    int reportKind() const { return kind_; }
    const reportrun::RunResult& lastRun() const { return lastRun_; }

public slots:
    void searchFirstCard();    // the first card-search button
    void searchSecondCard();
    virtual void runReport() = 0;   // "Rapor Al"

protected:
    // Sets the name and title, reads dm->ReportKind and adds the "Kart/Parmak No" row (unless
    // withCardRow is false: a screen that picks its persons otherwise).
    ReportScreen(QWidget* parent, const QString& objectName, const QString& title, bool withCardRow = true);
    // The rows after the dates: entry window, status, order and the five code lists.
    void addCommonRows();
    // True when the given date fields and the entry window hold real dates and times; otherwise
    // their message is shown.
    bool acceptTyped(const QList<QWidget*>& dates);
    // The tabs, the progress bar and the buttons.
    void finishLayout(const QString& closeCaption = QStringLiteral("Vazgeç"),
                      const QString& runCaption = QStringLiteral("Rapor Al"));

    QTabWidget* tabs_;
    QFormLayout* form_;
    QLineEdit* enrolFrom_ = nullptr;
    QLineEdit* enrolTo_ = nullptr;
    recordkit::TimeField* w1_ = nullptr;
    recordkit::TimeField* w2_ = nullptr;
    QComboBox* status_ = nullptr;
    QComboBox* order_ = nullptr;
    QComboBox* lists_[5] = {};
    QProgressBar* progress_ = nullptr;
    int kind_ = 1;
    reportrun::RunResult lastRun_;
};
} // namespace reportscreens
