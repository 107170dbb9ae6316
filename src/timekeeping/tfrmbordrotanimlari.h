#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
namespace recordkit {
class RecordController;
class ListModel;
}

// "Bordro Tanimlari": payroll items (BORDROTANIM), browsed in code order. Saves and deletes
// wait for the next commit of the shared transaction.
class Tfrmbordrotanimlari : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbordrotanimlari(QWidget* parent = nullptr);

    recordkit::RecordController& records() { return *records_; }
    QLineEdit* codeEdit() const { return code_; }
    QLineEdit* nameEdit() const { return name_; }
    QCheckBox* daysCheck() const { return days_; }
    QCheckBox* hoursCheck() const { return hours_; }
    QCheckBox* wageCheck() const { return wage_; }
    QComboBox* typeCombo() const { return type_; }
    QLineEdit* numberEdit() const { return number_; }
    QTableView* list() const { return listView_; }

    void yeniKayit();
    void kaydet();
    void sil();
    // Double-click on the row number: the default items behind the operator access code.
    void varsayilanBordrolar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshList();
    recordkit::RecordController* records_;
    recordkit::ListModel* listModel_;
    QTableView* listView_;
    QLineEdit* code_;
    QLineEdit* name_;
    QCheckBox* days_;
    QCheckBox* hours_;
    QCheckBox* wage_;
    QComboBox* type_;
    QLineEdit* number_;
};
