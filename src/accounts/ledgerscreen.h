#pragma once
// What the payment screen and the debt screen share: the read-only student block, the grid of
// the student's rows in one tab, the navigator, "Yeni Kayıt", "Kaydet", "Sil", "Dağıtım" and
// "Çıkış". Each screen adds its own commands and says how a new row starts.

#include "accounts/ledgermodel.h"

#include <QDialog>
#include <QMap>

class QLineEdit;
class QTableView;
class QToolBar;
class QAction;
class QTabWidget;

namespace accounts {

class LedgerScreen : public QDialog {
    Q_OBJECT
public:
    LedgerModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    QToolBar* toolBar() const { return bar_; }
    QTabWidget* tabs() const { return tabs_; }
    QAction* action(const QString& caption) const;
    // The read-only student field with this label ("Adı", "Okulu" ...).
    QLineEdit* studentField(const QString& label) const { return header_.value(label); }
    qint64 cardId() const { return cardId_; }
    int currentRow() const;
    void setCurrentRow(int row);
    qint64 currentSira() const { return model_->sira(currentRow()); }

public slots:
    void firstRow();
    void priorRow();
    void nextRow();
    void lastRow();
    void newRow();        // "Yeni Kayıt"
    void saveRow();       // "Kaydet"
    void deleteRow();     // "Sil"
    void distribute();    // "Dağıtım"

protected:
    LedgerScreen(Ledger ledger, const QString& caption, const QString& headerCaption, const QString& tabCaption,
                 std::vector<LedgerColumn> columns, QWidget* parent);
    // Reads the card and its rows; starts a new row when there is none. Called by the
    // screens at the end of their constructors.
    void openLedger();
    // Inserts the screen's new row and returns its SIRA (nothing committed).
    virtual qint64 insertNew() = 0;
    virtual QString savedMessage() const = 0;
    // A message when the row must not be deleted, else empty.
    virtual QString deleteRefusal(qint64 sira) const;
    // Adds the standard commands up to "Dağıtım"; the screen adds its own after them.
    void addStandardCommands();
    void addCloseCommand();
    void reselect(qint64 standOn);

private:
    void readCard();
    Ledger ledger_;
    LedgerModel* model_;
    QTableView* grid_;
    QToolBar* bar_;
    QTabWidget* tabs_;
    QMap<QString, QLineEdit*> header_;
    qint64 cardId_ = 0;
};

} // namespace accounts
