#pragma once
// "Aktarım Modülü": personnel cards from five pasted columns, one person per line. Every line
// is checked first; the lines that pass are written under one savepoint and committed, the
// refused ones are listed with their reason.
#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

class Tfrmaktarim : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmaktarim(QWidget* parent = nullptr);

    // The operator code before the screen opens: true when it matches. A wrong code commits
    // and ends the program; with no code set the screen does not open.
    static bool admit(QWidget* parent);

    QPlainTextEdit* field(int i) const { return fields_[i]; }   // in importrules::Field order
    QProgressBar* progress() const { return progress_; }
    QPlainTextEdit* refusedList() const { return refused_; }
    // Statements the last import wrote its cards with (one per block).
    int lastStatements() const { return statements_; }

public slots:
    void runImport();   // "Veri Aktarımı Başlat"

private:
    QPlainTextEdit* fields_[5] = {};
    QProgressBar* progress_;
    QPlainTextEdit* refused_;
    int statements_ = 0;
};
