#pragma once
// "Boş Odalar" and "Boş Yataklar": the rooms and beds no student occupies, with a search box
// applied when it gains or loses the focus, and the printed list.
#include <QDialog>
#include <QSqlRecord>

#include <vector>

class QLineEdit;
class QTableView;

namespace recordkit {
class ListModel;
}

class Tfrmbosoda : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmbosoda(QWidget* parent = nullptr);
    QLineEdit* searchBox() const { return search_; }
    recordkit::ListModel* list() const { return model_; }
public slots:
    void applySearch();
    void printCommand();   // "Boş Odalar Listesi"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* search_;
    recordkit::ListModel* model_;
    std::vector<QSqlRecord> rows_;
};
