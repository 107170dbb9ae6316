#pragma once
// "Boş Yataklar": the beds no student occupies (see vacancy.h), with the list
// "Boş Yataklar Listesi".
#include "accounts/vacancylist.h"

class Tfrmbosyatak : public VacancyList {
    Q_OBJECT
public:
    explicit Tfrmbosyatak(QWidget* parent = nullptr);
};
