#pragma once
// "Belgeler": seven yes/no marks (BELGE1 … BELGE7) on the card whose KART.SIRA the opener wrote
// into dm->MemberCardId. "Kaydet" writes only the seven marks, without a commit.
#include <QDialog>

class QComboBox;

class Tfrmbelge : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbelge(QWidget* parent = nullptr);
    QComboBox* mark(int i) const { return marks_[i]; }   // 0 … 6 for BELGE1 … BELGE7

public slots:
    void saveRecord();   // "Kaydet"

private:
    QComboBox* marks_[7] = {};
    QString card_;
    bool found_ = false;
};
