#pragma once
// "Öğrenci Borç Girişi ": what the student CurrentCardId owes ("Borç" rows of BORC), with the
// instalment distribution, the note print and the debt list "BORÇ LİSTESİ".

#include "accounts/ledgerscreen.h"

class Tfrmborcislemi : public accounts::LedgerScreen {
    Q_OBJECT
public:
    explicit Tfrmborcislemi(QWidget* parent = nullptr);

public slots:
    void debtListCommand();    // "Borç Listesi"
    void notesCommand();       // "Toplu Senet Basımı"

protected:
    qint64 insertNew() override;
    QString savedMessage() const override;
};
