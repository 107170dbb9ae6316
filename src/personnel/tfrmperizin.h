#pragma once
// "Personel Izin Girisi": the leave screen over IZIN, with the person's photo, the leave-type
// list and the list of every leave row. It starts a new leave row by itself only when IZIN is
// empty at opening.
#include "forms/recordkit.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

class Tfrmperizin : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmperizin(QWidget* parent = nullptr);
    static std::function<void(QWidget*)>& translateHook();

    // Replaced by tests: the card search (a card's SIRA, 0 for none), the leave-type editor and
    // the leave-list dialog (both shown modally).
    std::function<int()> cardSearch;
    std::function<void(QWidget*)> openTypeEditor;
    std::function<void(QWidget*)> openLeaveList;

    recordkit::RecordController& records() { return *records_; }
    QComboBox* typeBox() const { return type_; }
    QLineEdit* personNoEdit() const { return personNo_; }
    QLabel* personNameLabel() const { return personName_; }
    recordkit::ListModel* grid() const { return grid_; }
    recordkit::PhotoPanel* photo() const { return photo_; }

public slots:
    void choosePerson();    // "Ekle" beside the person number
    void addLeaveType();    // "Ekle" beside the leave type
    void chooseType(int index);   // a type chosen in the list: IZIN = its name, focus on the address
    void saveRecord();      // "Kaydet"
    void deleteRecord();    // "Sil"
    void showLeaveList();   // "Personel Izin Listesi"

private:
    void startNewLeave();
    void reloadTypes();
    void reloadGrid();
    void showPerson();
    recordkit::RecordController* records_;
    recordkit::DateField* date_;
    QLineEdit* personNo_;
    QLineEdit* personSira_;
    QLineEdit* nameEdit_;
    QLabel* personName_;
    recordkit::DateField* first_;
    recordkit::DateField* last_;
    recordkit::TimeField* startTime_;
    recordkit::TimeField* endTime_;
    QComboBox* type_;
    QPlainTextEdit* address_;
    QLineEdit* phone_;
    QPlainTextEdit* note_;
    recordkit::ListModel* grid_;
    QTableView* view_;
    recordkit::PhotoPanel* photo_;
};
