#pragma once
#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

// "Cihaz Arama İşlemi": the person's terminal chooser. Lists the terminal table with a tick
// per terminal (BAGLANTI.SEC) and writes the person's access list ZBAGLANTI from it.
class Tfrmcihazarama : public QDialog {
    Q_OBJECT
public:
    // cardSira: KART.SIRA of the person whose list is written.
    explicit Tfrmcihazarama(qint64 cardSira, QWidget* parent = nullptr);

    // The terminals the list shows (the search applies).
    int shownCount() const;
    QString shownName(int row) const;
    bool isTicked(int row) const;
    // Ticks or unticks a shown terminal (as the person clicks "Seçim").
    void setTicked(int row, bool ticked);
    // "  Cihaz Seç": shows only the terminals whose name or door name holds text.
    void setSearchText(const QString& text);
    void selectAll();    // "Tüm Cihazları Seç"
    void selectNone();   // "Hiç Birini Seçme"
    // "Seçilen Cihazları Bu Kişiye Aktar": replaces the person's access rows in one command
    // and closes; false when it failed (the old rows stay).
    bool transfer();

    QTableWidget* grid() const { return grid_; }
    QLineEdit* searchField() const { return search_; }

private:
    struct Terminal {
        int sira = 0;
        int cihazNo = 0;
        QString name, address, door, brand, reader;
        bool ticked = false;
        bool shown = true;
    };
    void load();
    void fill();
    void store(Terminal& t, bool ticked);
    int indexOfShown(int row) const;

    qint64 card_;
    std::vector<Terminal> terminals_;
    QTableWidget* grid_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* count_ = nullptr;
    bool filling_ = false;
};
