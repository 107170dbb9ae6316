#pragma once
#include <QDialog>
#include <QSqlRecord>

#include <vector>

class QLineEdit;

namespace recordkit {
class ListModel;
}

// "Boş Yataklar": the beds no student occupies (see vacancy.h), with the list
// "Boş Yataklar Listesi".
class Tfrmbosyatak : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbosyatak(QWidget* parent = nullptr);
    QLineEdit* searchBox() const { return search_; }
    recordkit::ListModel* list() const { return model_; }
public slots:
    void applySearch();
    void printCommand();   // "Boş Yataklar Listesi"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* search_;
    recordkit::ListModel* model_;
    std::vector<QSqlRecord> rows_;
};
