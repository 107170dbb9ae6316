#pragma once
#include <QDialog>

class QLineEdit;
class QTableView;
namespace recordkit {
class RecordController;
class ListModel;
}
namespace timekeeping {
class TimeField;
}

// "Mola Tanim": the named breaks (MOLATANIM) that patterns copy their breaks from. Saves and
// deletes are left for the next commit of the shared transaction.
class Tfrmmolatanim : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmmolatanim(QWidget* parent = nullptr);

    recordkit::RecordController& records() { return *records_; }
    QLineEdit* nameEdit() const { return name_; }
    timekeeping::TimeField* startEdit() const { return start_; }
    timekeeping::TimeField* endEdit() const { return end_; }
    QLineEdit* numberEdit() const { return number_; }
    QTableView* list() const { return listView_; }

    void yeni();     // "Yeni"
    void kaydet();   // "Kaydet"
    void sil();      // "Sil"

private:
    void refreshList();
    recordkit::RecordController* records_;
    recordkit::ListModel* listModel_;
    QTableView* listView_;
    QLineEdit* name_;
    timekeeping::TimeField* start_;
    timekeeping::TimeField* end_;
    QLineEdit* number_;
};
