#pragma once
// "Personel İzin Tanımları": the leave-type editor over TATIL. Double-clicking the row
// number loads the default types behind the operator access code.
#include "forms/recordkit.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;

class Tfrmtatiltanim : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmtatiltanim(QWidget* parent = nullptr);
    static std::function<void(QWidget*)>& translateHook();

    recordkit::RecordController& records() { return *records_; }
    QLineEdit* nameEdit() const { return name_; }
    QComboBox* kindBox() const { return kind_; }
    QCheckBox* dailyBox() const { return daily_; }
    QLineEdit* numberEdit() const { return number_; }
    recordkit::ListModel* grid() const { return grid_; }

public slots:
    void newRecord();      // "Yeni Kayit"
    void saveRecord();     // "Kaydet"
    void deleteRecord();   // "Sil"
    void loadDefaults();   // double click on the row number

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadGrid();
    recordkit::RecordController* records_;
    QLineEdit* name_;
    QComboBox* kind_;
    QCheckBox* daily_;
    QLineEdit* number_;
    recordkit::ListModel* grid_;
    QTableView* view_;
};
