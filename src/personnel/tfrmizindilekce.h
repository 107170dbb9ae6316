#pragma once
// "Personel Izin Sorgulama": the leave-list dialog. Its two report commands build the leave
// list under the filters, preview it and close the dialog.
#include "personnel/leave.h"
#include "forms/recordkit.h"

#include <QDialog>

#include <functional>

class QComboBox;

class TFrmIzinDilekce : public QDialog {
    Q_OBJECT
public:
    explicit TFrmIzinDilekce(QWidget* parent = nullptr);
    static std::function<void(QWidget*)>& translateHook();

    // Replaced by tests: the report preview.
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    QComboBox* numberFromBox() const { return from_; }
    QComboBox* numberToBox() const { return to_; }
    recordkit::DateField* dateField() const { return date_; }
    QComboBox* typeBox() const { return type_; }
    QComboBox* kindBox() const { return kind_; }
    QComboBox* sortBox() const { return sort_; }
    leave::ListFilter filter() const;

public slots:
    void leaveList();         // "Izin Listesi"
    void leaveListByType();   // "Izin Tipine Göre Izin Listesi"
    void chooseType(int index);

private:
    void showList(bool byType);
    QComboBox* from_;
    QComboBox* to_;
    recordkit::DateField* date_;
    QComboBox* type_;
    QComboBox* kind_;
    QComboBox* sort_;
};
