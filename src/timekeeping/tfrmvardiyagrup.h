#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QTableView;
namespace recordkit {
class RecordController;
class ListModel;
}

// "Vardiya Grup Tanim": shift groups (VARDIYAGRUPTANIM). Saves and deletes commit at once.
class Tfrmvardiyagrup : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmvardiyagrup(QWidget* parent = nullptr);

    recordkit::RecordController& records() { return *records_; }
    QLineEdit* nameEdit() const { return name_; }
    QPlainTextEdit* noteEdit() const { return note_; }
    QLineEdit* numberEdit() const { return number_; }
    QTableView* list() const { return listView_; }

    void yeni();     // "Yeni"
    void kaydet();   // "Kaydet"
    void kayitSil(); // "Kayit Sil"

private:
    void refreshList();
    recordkit::RecordController* records_;
    recordkit::ListModel* listModel_;
    QTableView* listView_;
    QLineEdit* name_;
    QPlainTextEdit* note_;
    QLineEdit* number_;
};
