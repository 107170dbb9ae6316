#pragma once
// "Personel Hareket Giris Islemi": corrects movement rows of ISLEM by hand. The list pages by
// key through the movements (newest first, or those of one date and/or person); the current
// row is edited in the fields above it. A new movement is started only when ISLEM is empty.
#include "forms/recordkit.h"

#include <QDialog>
#include <QTime>

#include <functional>

class MovementPages;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

class Tfrmperhareket : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmperhareket(QWidget* parent = nullptr);
    static std::function<void(QWidget*)>& translateHook();

    // Replaced by tests: the card search (a card's SIRA, 0 for none) and the clock.
    std::function<int()> cardSearch;
    std::function<QTime()> clock;

    MovementPages* list() const { return pages_; }
    QTableView* listView() const { return view_; }
    recordkit::FieldBinder& fields() { return fields_; }
    QComboBox* typeBox() const { return type_; }
    recordkit::DateField* searchDate() const { return searchDate_; }
    QLineEdit* searchEnrol() const { return searchEnrol_; }
    recordkit::PhotoPanel* photo() const { return photo_; }
    QLabel* heading() const { return heading_; }
    // The key of the current row (-1 for none); true while a new row is not yet posted.
    qint64 currentKey() const { return key_; }
    bool isInserting() const { return inserting_; }
    // The current row as it would be written (stored values with the fields' values on top).
    QVariantMap currentValues() const;

public slots:
    void first();
    void prior();
    void next();
    void last();
    void choosePerson();     // "Ekle"
    void saveRecord();       // "Kaydet"
    void deleteRecord();     // "Sil"
    void chooseSearchPerson();   // "Personel Seçiniz"
    void search();           // "Arama"
    void clearSearch();      // "Aramayı Temizle"
    // Entering and leaving "Giriş / Çıkış": the type is switched only when it differs from
    // the one the row had when the field was entered.
    void typeFieldEntered();
    void typeFieldLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startFirstMovement();
    bool moveToRow(int row);
    void showRow(int row);
    void showPerson();
    void apply(const QVariantMap& values);
    void loadFields();
    // Writes the current row (no commit); shows the check's message and returns false when it
    // cannot be written or nothing was written (no row in the list, the row deleted elsewhere).
    bool writeRow();
    // Leaving a changed row writes it; a pass read from a terminal is replaced only after the
    // question (a "no" drops the edits).
    bool leaveRow();
    // True unless the current row is a stored pass of a terminal (CIHAZ not "Manuel") that has
    // been changed and the user, asked with the person and time it replaces, says no.
    bool mayReplacePass();
    int currentRow() const;

    MovementPages* pages_;
    QTableView* view_;
    recordkit::FieldBinder fields_;
    QVariantMap row_;
    qint64 key_ = -1;
    bool inserting_ = false;
    QString typeOnEntry_;
    bool showing_ = false;

    QLabel* heading_;
    recordkit::DateField* date_;
    QComboBox* type_;
    recordkit::DateField* entryDate_;
    QLineEdit* entryTime_;
    recordkit::DateField* exitDate_;
    QLineEdit* exitTime_;
    QLineEdit* personNo_;
    QLineEdit* name_;
    QLabel* bigName_;
    QLabel* bigShift_;
    QLabel* bigStatus_;
    recordkit::PhotoPanel* photo_;
    recordkit::DateField* searchDate_;
    QLineEdit* searchName_;
    QLineEdit* searchEnrol_;
};
