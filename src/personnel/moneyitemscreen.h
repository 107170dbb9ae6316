#pragma once
// The twin screens of a person's money items: advances and deductions (Tfrmkesinti, KESINTI)
// and bonuses and extra earnings (Tfrmprim, PRIM). One screen over either table; the kind
// decides the record kind, whether "Yeni" commits, the row shown after opening, the order of
// the person list and where the focus goes.
#include "forms/recordkit.h"
#include "personnel/moneyitems.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QTableView;

class MoneyItemScreen : public QDialog {
    Q_OBJECT
public:
    static std::function<void(QWidget*)>& translateHook();

    recordkit::RecordController& records() { return *records_; }
    recordkit::ListModel* grid() const { return grid_; }
    recordkit::ListModel* people() const { return people_; }
    QComboBox* payrollBox() const { return payroll_; }
    QLineEdit* amountEdit() const { return amount_; }
    QLineEdit* personEdit() const { return person_; }
    recordkit::PhotoPanel* photo() const { return photo_; }

public slots:
    void newRecord();        // "Yeni"
    void saveRecord();       // "Kaydet"
    void deleteRecord();     // "Sil"
    // A double click on a card of the person list (its row in the list).
    void choosePerson(int row);

protected:
    MoneyItemScreen(moneyitems::Kind kind, QWidget* parent);

private:
    void reloadGrid();
    void showPerson();
    moneyitems::Kind kind_;
    recordkit::RecordController* records_;
    recordkit::ListModel* grid_;
    recordkit::ListModel* people_;
    QTableView* gridView_;
    QTableView* peopleView_;
    QLineEdit* person_;
    QComboBox* payroll_;
    QLineEdit* amount_;
    recordkit::PhotoPanel* photo_;
};

// "Personel Avans ve Kesintiler" over KESINTI.
class Tfrmkesinti : public MoneyItemScreen {
    Q_OBJECT
public:
    explicit Tfrmkesinti(QWidget* parent = nullptr) : MoneyItemScreen(moneyitems::Kind::Deduction, parent) {}
};

// "Personel Pirim ve Ek Kazançlar" over PRIM.
class Tfrmprim : public MoneyItemScreen {
    Q_OBJECT
public:
    explicit Tfrmprim(QWidget* parent = nullptr) : MoneyItemScreen(moneyitems::Kind::Bonus, parent) {}
};
