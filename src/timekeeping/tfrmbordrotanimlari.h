#pragma once
#include "forms/definitioneditor.h"

class QCheckBox;
class QComboBox;

// "Bordro Tanimlari": payroll items (BORDROTANIM), browsed in code order. Saves and deletes
// wait for the next commit of the shared transaction.
class Tfrmbordrotanimlari : public definitioneditor::ListScreen {
    Q_OBJECT
public:
    explicit Tfrmbordrotanimlari(QWidget* parent = nullptr);

    QLineEdit* codeEdit() const { return code_; }
    QCheckBox* daysCheck() const { return days_; }
    QCheckBox* hoursCheck() const { return hours_; }
    QCheckBox* wageCheck() const { return wage_; }
    QComboBox* typeCombo() const { return type_; }

    void yeniKayit();
    void kaydet();
    void sil();
    // Double-click on the row number: the default items behind the operator access code.
    void varsayilanBordrolar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* code_;
    QCheckBox* days_;
    QCheckBox* hours_;
    QCheckBox* wage_;
    QComboBox* type_;
};
