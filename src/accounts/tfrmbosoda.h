#pragma once
// "Boş Odalar": the rooms no student occupies (see vacancy.h), with the list "Boş Odalar Listesi".
#include "accounts/vacancylist.h"

class Tfrmbosoda : public VacancyList {
    Q_OBJECT
public:
    explicit Tfrmbosoda(QWidget* parent = nullptr);
};
