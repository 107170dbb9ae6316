#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTabWidget;
namespace recordkit {
class RecordController;
class GridTable;
}

// "Vardiya Tanimi": shifts (VARDIYATANIM) and, on the second page, the dated time ranges of
// the current shift (VARDIYADETAYTANIM). Saves and deletes commit at once; deleting a shift
// keeps its time ranges.
class Tfrmvardiyatanim : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmvardiyatanim(QWidget* parent = nullptr);

    recordkit::RecordController& records() { return *records_; }
    recordkit::GridTable& ranges() { return *ranges_; }
    QTableView* rangeView() const { return rangeView_; }
    QTabWidget* pages() const { return pages_; }
    QLineEdit* nameEdit() const { return name_; }
    QPlainTextEdit* noteEdit() const { return note_; }
    QLineEdit* numberEdit() const { return number_; }

    void yeni();       // main bar "Yeni"
    void kaydet();     // main bar "Kaydet"
    void kayitSil();   // main bar "Kayit Sil"
    void detayYeni();  // time ranges "Yeni Kayit"
    void detayKaydet();// time ranges "Kaydet"
    void detaySil();   // time ranges "Kayit Sil"

    // The day kinds offered in the "Tatil" column (the first is empty).
    static QStringList dayKinds();

private:
    void loadRanges();
    void finishRangeEdit();
    recordkit::RecordController* records_;
    recordkit::GridTable* ranges_;
    QTableView* rangeView_;
    QTabWidget* pages_;
    QLineEdit* name_;
    QPlainTextEdit* note_;
    QLineEdit* number_;
};
