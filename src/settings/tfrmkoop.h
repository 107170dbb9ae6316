#pragma once
#include "forms/columnlimits.h"

#include <QByteArray>
#include <QDialog>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The company and settings editor ("Firma Tanim"): every KOOPERATIF row, the first of which
// is also the program's settings row; adding a company makes its own database copy.
namespace recordkit {
class TimeField;
}

class Tfrmkoop : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkoop(QWidget* parent = nullptr);

    // The English caption switch, set by the area that owns it.
    static std::function<void(QWidget*)>& translateHook();

    // Command bar.
    void ilkKayit();
    void oncekiKayit();
    void sonrakiKayit();
    void sonKayit();
    // "Yeni Kayit": the next company with its own database copy; false when nothing was made.
    bool yeniKayit();
    // "Kaydet"; false (with a message) when a value is refused or the database refuses.
    bool kaydet();
    // "Sil"; true when the row was deleted.
    bool sil();
    void cikis();
    // "Logo Ekle" with the chosen file (the dialog asks for it when fileName is empty).
    void logoEkle(const QString& fileName = {});
    void logoSil();
    // "Tarayici Seç" of the logo's menu.
    void tarayiciSec();

    // The control bound to a column (BLGLKODU, TEL3, TEL1, UNVANI, ODA, TEL, TEL2, ADRESI,
    // INDIRIM, ADI_SOYADI, MAILSAAT, OPSIYONGUN, GECLG, KULLANICI, PAROLA, GONADRES1,
    // GONADRES2).
    QWidget* control(const QString& column) const;
    int rowCount() const { return int(keys_.size()); }
    int currentIndex() const { return current_; }
    bool isNewRow() const { return isNew_; }
    bool isModified() const { return modified_; }
    QVariant currentKey() const;
    QByteArray logoBytes() const { return logo_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    columnlimits::Limit passwordLimit_;   // the encrypted mail password's column
    void reload(const QVariant& keepKey = {});
    void showRow(int index);
    void startNewRow();
    QVariantMap values(QString* error) const;
    void moveTo(int index);
    bool save(bool confirm);
    void showLogo();
    bool isSettingsRowOrLast(const QVariant& key, QString* why) const;

    QList<QVariant> keys_;
    int current_ = -1;
    bool isNew_ = false;
    bool modified_ = false;
    bool loading_ = false;
    bool shownOnce_ = false;
    QVariant newKey_;
    QByteArray logo_;

    QLineEdit* no_;
    QComboBox* language_;
    QComboBox* connection_;
    QLineEdit* title_;
    QLineEdit* database_;
    QLineEdit* phone_;
    QLineEdit* phone2_;
    QPlainTextEdit* address_;
    QLineEdit* minutes_;
    QLabel* logoView_;
    QCheckBox* noShift_;
    recordkit::TimeField* mailTime_;
    QSpinBox* exitTolerance_;
    QSpinBox* lateTolerance_;
    QLineEdit* mailUser_;
    QLineEdit* mailPassword_;
    QLineEdit* recipient1_;
    QLineEdit* recipient2_;
    QLineEdit* backupFolder_;
};
