#pragma once
// "Aile Bilgileri": the family members (AILE) of the person whose KART.SIRA the opener wrote
// into dm->MemberCardId. "Kaydet" and "Sil" change the shared transaction without a commit.
#include "forms/recordkit.h"
#include "reports/reportdocument.h"

#include <QDialog>

#include <functional>

class QTableView;

class Tfrmaile : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmaile(QWidget* parent = nullptr);

    // Replaced by tests: the report preview and the picture file chooser.
    std::function<void(QWidget*, const report::ReportDocument&)> showDocument;
    std::function<QString()> chooseFile;

    recordkit::RecordController& records() { return *records_; }
    recordkit::ListModel* grid() const { return grid_; }
    recordkit::PhotoPanel* picture() const { return picture_; }

public slots:
    void newRecord();        // "Yeni Kayıt"
    void saveRecord();       // "Kaydet"
    void deleteRecord();     // "Sil"
    void infoForm();         // "Aile Bilgi Formu"
    void detailForm();       // "Aile Detay Formu"
    void scannerMessage();   // "Tarayıcı Seç", "Tarayıcıdan Resim Al"
    void pictureToClipboard();
    void pictureFromClipboard();
    void pictureFromFile();
    void clearPicture();

private:
    void reloadGrid();
    void showPicture();
    void setPicture(const QImage& image);
    QString member_;
    recordkit::RecordController* records_;
    recordkit::ListModel* grid_;
    QTableView* view_;
    recordkit::PhotoPanel* picture_;
    bool pictureChanged_ = false;
};
