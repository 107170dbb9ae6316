#pragma once
#include <QDialog>

#include <functional>

class QPlainTextEdit;

// The SQL console ("SQL Ekrani"): runs one statement typed by hand in the shared transaction,
// commits it, and brings the database up to the program's schema ("Yeni SQL ler").
class Tfrmsql : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmsql(QWidget* parent = nullptr);

    // The English caption switch, set by the area that owns it.
    static std::function<void(QWidget*)>& translateHook();

    // Why a statement may not run here (empty when it may): the statements that would end,
    // restart or split the shared transaction the other screens work in, and an empty text.
    static QString refusal(const QString& statement);
    // The console opens only for a signed-in user; otherwise it says so and stays shut.
    static bool mayOpen(QWidget* parent);

    QPlainTextEdit* editor() const { return editor_; }
    // "SQL Çalistir": runs the text as one statement in its own savepoint, then commits; a
    // refused or failed statement is said, undone, and nothing else changes. True when it ran.
    bool sqlCalistir();
    // "Commit".
    void commitClick();
    // "Yeni SQL ler": adds what is missing to the database, drops nothing.
    bool yeniSqller();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* editor_;
    bool shownOnce_ = false;
};
