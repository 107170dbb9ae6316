#pragma once
#include <QDialog>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

// One of the five code lists that classify persons, and how its editor shows it.
struct CodeListKind {
    QString table;         // KURUMTANIM, DEPARTMANTANIM, BOLUMTANIM, GRUPTANIM, SERVISTANIM
    QString title;         // header and page caption
    QString nameHeader;    // grid heading of GRUPAD
    bool dottedCaptions;   // the service editor writes "Adı", "Açıklama", "Sıra no", "İlk", "Çıkış"
    bool lastOrNewOnShow;  // go to the last row, or start a new row on an empty table
    bool translates;       // applies the English caption switch
};

// The editor of one code list: the name and description of the current row, its number, a
// read-only grid of every row and the eight commands. Storing and deleting do not commit;
// the next commit of the shared transaction makes them lasting.
class CodeListEditor : public QDialog {
    Q_OBJECT
public:
    CodeListEditor(const CodeListKind& kind, QWidget* parent = nullptr);

    // The English caption switch, set by the area that owns it.
    static std::function<void(QWidget*)>& translateHook();

    enum class State { Browse, Edit, New };

    // The eight commands.
    void ilk();
    void once();
    void sonra();
    void son();
    void yeni();
    void kaydet();
    void sil();
    void cikis();
    // A click in the grid.
    void selectRow(int row);

    const CodeListKind& kind() const { return kind_; }
    State state() const { return state_; }
    int currentRow() const { return current_; }
    int rowCount() const { return int(rows_.size()); }
    // The current row's number (the new row's while one is new), 0 when there is none.
    qint64 currentNumber() const;
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* descriptionEdit() const { return description_; }
    QLineEdit* numberEdit() const { return number_; }
    QTableWidget* grid() const { return grid_; }
    QString commandCaption(int i) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        qint64 sira;
        QString name;
        QString description;
    };
    void reload();
    void fillGrid();
    void showRow(int row);
    // Stores an edited or new row before the current row changes; false on a database error.
    bool storePending();
    bool store();
    void moveTo(int row);

    CodeListKind kind_;
    std::vector<Row> rows_;
    int current_ = -1;
    State state_ = State::Browse;
    qint64 newNumber_ = 0;
    bool loading_ = false;
    bool shownOnce_ = false;
    QLineEdit* name_;
    QLineEdit* description_;
    QLineEdit* number_;
    QTableWidget* grid_;
    QStringList captions_;
};

// The five editors.
class Tfrmkurumtanim : public CodeListEditor {
    Q_OBJECT
public:
    explicit Tfrmkurumtanim(QWidget* parent = nullptr);
};
class Tfrmdepartman : public CodeListEditor {
    Q_OBJECT
public:
    explicit Tfrmdepartman(QWidget* parent = nullptr);
};
class Tfrmbolumtanim : public CodeListEditor {
    Q_OBJECT
public:
    explicit Tfrmbolumtanim(QWidget* parent = nullptr);
};
class Tfrmgruptanim : public CodeListEditor {
    Q_OBJECT
public:
    explicit Tfrmgruptanim(QWidget* parent = nullptr);
};
class Tfrmservis : public CodeListEditor {
    Q_OBJECT
public:
    explicit Tfrmservis(QWidget* parent = nullptr);
};

// The kinds of the five lists, by table name (empty table name when unknown).
CodeListKind codeListKind(const QString& table);
