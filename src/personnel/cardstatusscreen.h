#pragma once
// The twin screens that change a card's status: leaving (Tfrmperayril, "NORMAL" cards become
// "AYRILDI" with their leaving date) and re-hire (Tfrmperbasla, "AYRILDI" cards become "NORMAL"
// with their new start date). The person is taken from the list only.
#include "personnel/personneldata.h"

#include <QDialog>

class QLineEdit;
class QTableView;

namespace recordkit {
class DateField;
class ListModel;
}

class CardStatusScreen : public QDialog {
    Q_OBJECT
public:
    static std::function<void(QWidget*)>& translateHook();

    recordkit::DateField* dateField() const { return date_; }
    recordkit::ListModel* people() const { return people_; }
    QLineEdit* personEdit() const { return person_; }
    QLineEdit* nameEdit() const { return name_; }

public slots:
    // A double click on a card of the list (its row).
    void choosePerson(int row);
    void apply();   // "Tamam"

protected:
    CardStatusScreen(personneldata::StatusChange change, QWidget* parent);

private:
    personneldata::StatusChange change_;
    recordkit::DateField* date_;
    recordkit::ListModel* people_;
    QTableView* view_;
    QLineEdit* person_;
    QLineEdit* name_;
};

// "Personel Isden Ayrilma".
class Tfrmperayril : public CardStatusScreen {
    Q_OBJECT
public:
    explicit Tfrmperayril(QWidget* parent = nullptr) : CardStatusScreen(personneldata::StatusChange::Leave, parent) {}
};

// "Personel Ise Geri Alma".
class Tfrmperbasla : public CardStatusScreen {
    Q_OBJECT
public:
    explicit Tfrmperbasla(QWidget* parent = nullptr) : CardStatusScreen(personneldata::StatusChange::Rehire, parent) {}
};
