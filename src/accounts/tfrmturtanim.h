#pragma once
// "Ödeme Tür Tanımları": the payment types (TURTANIM), each tied to an account of the chart
// (HESAPTANIM), which "Hesapları Aktar" fills from the built-in chart.
#include "forms/definitioneditor.h"

class QComboBox;

class Tfrmturtanim : public definitioneditor::ListScreen {
    Q_OBJECT
public:
    explicit Tfrmturtanim(QWidget* parent = nullptr);
    QComboBox* accountBox() const { return account_; }

    void yeni();              // "Yeni"
    void kaydet();            // "Kaydet"
    void sil();               // "Sil"
    void hesaplariAktar();    // "Hesapları Aktar"
    // Copies the account of the chart with this code into the type.
    void chooseAccount(const QString& code);

private:
    void fillAccounts();
    QComboBox* account_;
    QLineEdit* accountName_;
};
