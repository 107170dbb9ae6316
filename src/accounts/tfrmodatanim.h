#pragma once
// "Kat Sınıf Tanım  ": the rooms (ODATANIM); a student's room is the card's ODA.
#include "forms/definitioneditor.h"

class Tfrmodatanim : public definitioneditor::ListScreen {
    Q_OBJECT
public:
    explicit Tfrmodatanim(QWidget* parent = nullptr);
    void yeni();     // "Yeni Kayıt"
    void kaydet();   // "Kaydet"
    void sil();      // "Sil"
};
