#pragma once
#include <QDialog>
#include <QVariant>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
namespace recordkit {
class RecordController;
class ListModel;
class GridTable;
class TimeField;
}

// "Puantaj ve Vardiya Tanim Tablosu": timekeeping patterns (GUNLUKPUANTAJ) with their payroll
// rows (GUNLUKPUANTAJBORDRO) and breaks (PERSONELMOLATANIM). Pattern inserts, saves and
// deletes commit at once; payroll rows and breaks wait for the next commit.
class Tfrmpuantajparametre : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmpuantajparametre(QWidget* parent = nullptr);

    recordkit::RecordController& records() { return *records_; }
    // A new pattern is shown with the number it will get and written by "Kaydet" once it has
    // a name; until then it is only on the screen.
    bool isNewPattern() const { return pending_; }
    // The number of the pattern shown (the coming number of a new pattern).
    QVariant currentPattern() const;
    // Navigation in the patterns (top bar and list); a typed new pattern is saved first.
    void ilkKayit();
    void oncekiKayit();
    void sonrakiKayit();
    void sonKayit();
    void showPattern(const QVariant& key);
    recordkit::GridTable& payrollRows() { return *payroll_; }
    recordkit::GridTable& breaks() { return *breaks_; }
    QTableView* payrollView() const { return payrollView_; }
    QTableView* breakView() const { return breakView_; }
    QTableView* patternList() const { return listView_; }
    QTabWidget* lowerPages() const { return lowerPages_; }
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* numberEdit() const { return number_; }
    recordkit::TimeField* timeEdit(const QString& column) const;
    QCheckBox* overtimeCheck() const { return overtime_; }
    QLineEdit* wageEdit() const { return wage_; }
    QLabel* shiftLength() const { return length_; }

    // Top bar.
    void yeniKayit();
    void kaydet();
    void sil();
    // "Bordro Alanlari" side bar.
    void bordroEkle();
    void bordroKaydet();
    void bordroSil();
    // "Molalar" side bar.
    void molaEkle();
    void molaKaydet();
    void molaSil();
    void molaTanim();
    // Copies a break definition (MOLATANIM row) into the break row of the grid.
    void chooseBreak(int row, const QVariant& breakNo);
    // Double-click on the pattern number: the default patterns behind the operator access code.
    void varsayilanPuantajlar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshList();
    void currentPatternChanged();
    void updateShiftLength();
    void finishEdits();
    void tidyTimes();
    void startNewPattern();
    // Saves a named new pattern or drops an unnamed one; true when a new pattern was saved.
    bool leaveNewPattern();
    bool saveNewPattern();
    void move(const std::function<bool()>& step);
    void syncListTo(const QVariant& key);
    bool pending_ = false;
    bool syncingList_ = false;
    recordkit::RecordController* records_;
    recordkit::ListModel* listModel_;
    recordkit::GridTable* payroll_;
    recordkit::GridTable* breaks_;
    QTableView* listView_;
    QTableView* payrollView_;
    QTableView* breakView_;
    QTabWidget* lowerPages_;
    QLineEdit* name_;
    QLineEdit* number_;
    QList<QPair<QString, recordkit::TimeField*>> times_;
    QCheckBox* overtime_;
    QLineEdit* wage_;
    QLabel* length_;
    QVariant shownKey_;
};
