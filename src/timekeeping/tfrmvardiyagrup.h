#pragma once
#include "forms/definitioneditor.h"

class QPlainTextEdit;

// "Vardiya Grup Tanim": shift groups (VARDIYAGRUPTANIM). Saves and deletes commit at once.
class Tfrmvardiyagrup : public definitioneditor::ListScreen {
    Q_OBJECT
public:
    explicit Tfrmvardiyagrup(QWidget* parent = nullptr);

    QPlainTextEdit* noteEdit() const { return note_; }

    void yeni();     // "Yeni"
    void kaydet();   // "Kaydet"
    void kayitSil(); // "Kayit Sil"

private:
    QPlainTextEdit* note_;
};
