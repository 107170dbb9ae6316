#pragma once
#include <QDialog>

class QTableWidget;
class QPushButton;

// The company choice shown after a successful sign-in. It closes only when a company has
// been chosen (dm->CompanyCode); with no company at all it offers to create the first one.
class Tfrmkoopsec : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkoopsec(QWidget* parent = nullptr);

    // Reads the companies again.
    void reload();
    // Chooses the grid's current row; false when there is none.
    bool chooseCurrent();
    // Creates company 1 with the given title, with the values a new company gets.
    void createFirstCompany(const QString& title);
    // Asks whether to create the first company and does it.
    void offerFirstCompany();
    QTableWidget* grid() const { return grid_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidget* grid_;
    QPushButton* createButton_;
    bool offered_ = false;
};

// Shows the company choice modally; returns when dm->CompanyCode holds a company key.
void ChooseCompany(QWidget* parent);
