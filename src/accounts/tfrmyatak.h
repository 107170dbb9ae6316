#pragma once
// "Yatak Tanım": the beds in rooms (YATAKTANIM) with their price, VAT, discount and amount;
// a student's bed is the card's YATAK in the room ODA.
#include "forms/definitioneditor.h"

class QComboBox;

class Tfrmyatak : public definitioneditor::ListScreen {
    Q_OBJECT
public:
    explicit Tfrmyatak(QWidget* parent = nullptr);
    QComboBox* roomBox() const { return room_; }
    QLineEdit* field(const QString& column) const;
    void yeni();     // "Yeni Kayıt"
    void kaydet();   // "Kaydet"
    void sil();      // "Sil"

private:
    QComboBox* room_;
};
