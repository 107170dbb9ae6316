#pragma once
// What the two vacancy screens "Boş Odalar" and "Boş Yataklar" share: a search box applied when
// it gains or loses the focus, the list of what no student occupies, and its printed list.
#include "forms/recordkit.h"
#include "reports/reportdocument.h"

#include <QDialog>
#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <vector>

class QLineEdit;

class VacancyList : public QDialog {
    Q_OBJECT
public:
    struct Kind {
        QString title;          // the window title
        int width = 420;
        QString searchLabel;    // before the search box
        std::vector<recordkit::ListModel::Column> columns;
        QStringList moneyColumns;   // shown as the program shows money: "1.080,00"
        QString printCaption;
        std::function<std::vector<QSqlRecord>(const QString& search)> fetch;
        std::function<report::ReportDocument(const std::vector<QSqlRecord>&)> document;
    };

    QLineEdit* searchBox() const { return search_; }
    recordkit::ListModel* list() const { return model_; }
public slots:
    void applySearch();
    void printCommand();

protected:
    VacancyList(Kind kind, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Kind kind_;
    QLineEdit* search_;
    recordkit::ListModel* model_;
    std::vector<QSqlRecord> rows_;
};
