#pragma once
#include <QDialog>
#include <QMap>
#include <QVariant>

class QLabel;
class QLineEdit;
class QTableWidget;

// The program users ("Kullanıcı Kayıt Ekranı"): the people who may sign in.
class Tfrmpersonel : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmpersonel(QWidget* parent = nullptr);

    // Command bar.
    void ilkKayit();
    void oncekiKayit();
    void sonrakiKayit();
    void sonKayit();
    void yeni();
    // Saves the current row; false (with a message) when a field is refused.
    bool bilgileriKaydet();
    void uyeKaydiniSil();
    void resimEkle(const QString& fileName);
    void resimSil();

    // The edits by column name (AD, SOYAD, SIRA, TCKIMLIK, BABAAD, ADRES1, TEL1, FAX, EMAIL,
    // KULLANICI, PAROLA, BANKAAD, HESAPNO).
    QLineEdit* edit(const QString& column) const { return edits_.value(column); }
    QTableWidget* list() const { return list_; }
    int currentIndex() const { return current_; }
    int rowCount() const { return int(keys_.size()); }

private:
    void reload(qint64 keepKey = -1);
    void showRow(int index);
    QMap<QString, QLineEdit*> edits_;
    QLabel* picture_;
    QByteArray pictureBytes_;
    QTableWidget* list_;
    QList<qint64> keys_;
    int current_ = -1;
    bool isNew_ = false;
};
