#pragma once
#include "devices/terminalrows.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QTableView;
class Tfrmcihazarama;
class Tfrmkart;
namespace recordkit {
class ListModel;
}

// The personnel card's two terminal pages: "Kart Tanımla Cihazlardan Geçiş Yetkisi Ver" (the
// person's access list, the chooser, storing and removing the card number on the permitted
// terminals) and "Cihaza Veri Aktar" (copying the person from one terminal to the others).
// Each command makes its own reader controls, closes every link it opened and ends with one
// message that says what was written and what failed.
class TerminalPages : public QObject {
    Q_OBJECT
public:
    explicit TerminalPages(Tfrmkart& screen);
    // Adds the pages to every card screen made from now on.
    static void install();

    // "GEÇİŞ YAPILACAK CİHAZLARI SEÇİNİZ": shows the chooser for the current card; drive,
    // when given, works the chooser instead of the person (tests).
    void openChooser(const std::function<void(Tfrmcihazarama&)>& drive = {});
    // "Giriş Yap Cihazlara Geçiş Yetkisini Ver"
    void storeCard();
    // "Çıkış Yap Cihazdan Geçiş Yetkisini Kaldır"
    void removeCard();
    // "Parmak Izi Cihaza Aktar" from the source terminal chosen in the drop-down.
    void copyToAll();
    // A double click in the drop-down's list: the terminal of this slot is the source.
    void chooseSource(int slot);

    recordkit::ListModel* accessList() const { return access_; }
    QLabel* copyStatus() const { return status_; }
    void reloadAccess();

private:
    struct Person;
    bool readPerson(Person& p, const QString& emptyMessage, bool needCard);
    void copyFromZk(const Person& p, const TerminalRow& source);
    void copyFromSmackbio(const Person& p, const TerminalRow& source);
    void setStatus(const QString& text);

    Tfrmkart& screen_;
    recordkit::ListModel* access_ = nullptr;
    QComboBox* source_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<TerminalRow> terminals_;
};
