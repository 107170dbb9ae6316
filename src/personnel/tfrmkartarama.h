#pragma once
#include "forms/recordkit.h"

#include <QDialog>

class QLineEdit;
class QTableView;

// "Kayit Arama Islemleri": a list of cards with a live name filter; a double click chooses a
// card and closes the dialog.
class Tfrmkartarama : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkartarama(QWidget* parent = nullptr);
    // SIRA of the chosen card, 0 until a card is chosen.
    int chosenSira() const { return chosen_; }

    // What the person does, callable from tests.
    void setSearchText(const QString& text);
    void chooseRow(int row);   // as a double click on that row
    recordkit::ListModel* model() const { return model_; }
    QLineEdit* searchEdit() const { return search_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void searchChanged(const QString& text);
    void selectCards(const QString& where, const QVariantList& params);
    QLineEdit* search_;
    QTableView* grid_;
    recordkit::ListModel* model_;
    int chosen_ = 0;
};

// Shows the card search modally and returns the chosen card's SIRA, 0 when none was chosen.
// The argument is not used.
int ShowCardSearch(int unused = 0);
