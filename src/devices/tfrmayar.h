#pragma once
#include "sbterminal.h"
#include "terminalrows.h"
#include "zkterminal.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Cihaz Baglanti Ayarlari": edits the terminal table BAGLANTI, tests a terminal's link, sets
// its clock and turns its administrators into normal users.
class Tfrmayar : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmayar(QWidget* parent = nullptr);
    ~Tfrmayar() override;

    // The English caption switch, set by the area that holds the caption table; applied when
    // the screen is shown and the settings row's language (TEL3) is "İngilizce" or "Ingilizce".
    static std::function<void(QWidget* screen)>& translateToEnglish();

    // Edit fields.
    QLineEdit* edMakineNo = nullptr;     // "Cihaz No"
    QComboBox* cbMarka = nullptr;        // brand (PASSWORD)
    QLineEdit* edSira = nullptr;         // slot
    QLineEdit* edCihazAdi = nullptr;     // "Cihaz Adi"
    QComboBox* cbBagTip = nullptr;       // "Baglanti Tipi"
    QComboBox* cbOkuyucu = nullptr;      // "Okuyucu"
    QLineEdit* edIpAdres = nullptr;      // "Ip Adresi"
    QComboBox* cbDurumu = nullptr;       // "Islem Durumu"
    QTableWidget* grid = nullptr;
    QPlainTextEdit* statusBox = nullptr;
    QPushButton* btnTest = nullptr;

    int rowCount() const { return int(rows_.size()); }
    int currentIndex() const { return current_; }
    bool isInserting() const { return inserting_; }
    bool isLinkTested() const { return connected_; }

public slots:
    void firstRecord();
    void priorRecord();
    void nextRecord();
    void lastRecord();
    void newRecord();
    // "Kaydet": false when the row was refused.
    bool saveRecord();
    void deleteRecord();
    void testConnection();
    void setClock();
    void removeAdministrators();
    // Re-reads the table and shows the row of the given slot (the first row when none).
    void reload(int slot = -1);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void showRow();
    void fillGrid();
    void setStatus(const QString& text, const QString& color);
    // Writes the fields into the table (insert or update); with the port rule IPPORT follows
    // the brand. Shows a message and returns false when a field is refused.
    bool post(bool portRule);
    bool moveTo(int index);
    ZkTerminal& zk1();
    ZkTerminal& zk9();
    SbTerminal& sb1();
    TerminalRow fieldsRow() const;
    void removeZkAdministrators(const TerminalRow& row, bool fingerprint);
    void removeSbAdministrators(const TerminalRow& row);

    bool shown_ = false;
    std::vector<TerminalRow> rows_;
    int current_ = -1;
    bool inserting_ = false;
    bool modified_ = false;
    bool loading_ = false;
    QString pendingPort_;        // IPPORT of a row being edited
    QVariant pendingBaud_;
    bool connected_ = false;     // state of the test button
    bool testUsedSb_ = false;    // the linked test went through the SMACKBIO reader
    int machineNo_ = 1;          // the screen's machine-number variable
    std::unique_ptr<ZkTerminal> CZKEM1;
    std::unique_ptr<ZkTerminal> CZKEM9;
    std::unique_ptr<SbTerminal> SBXPC1;
};
