#pragma once
#include "passrules.h"
#include "passwriter.h"
#include "sbterminal.h"
#include "terminalrows.h"
#include "zkterminal.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

// The road of a pass: links every terminal, polls them from the main window's 600 ms timer,
// downloads their pass records and writes them as movements. Owned by the main window, which
// connects its signals and calls pollTick() from its timer. Works on the data module dm
// (DeviceKind, MachineRole, the settings row) and the reader controls CZKEM1 to CZKEM10 and
// SBXPC1 to SBXPC8 that it makes through TerminalFactory.
class TerminalPoller : public QObject {
    Q_OBJECT
public:
    explicit TerminalPoller(QObject* parent = nullptr);
    ~TerminalPoller() override;

    // Connect-all: links every terminal row to the reader of its slot, marks the linked ones
    // "Bağlandı" and derives DeviceKind from the first row.
    void btnConnectClick();
    // One tick of the polling timer: the downloads the mode selects, on the server only and
    // when the settings row says "Online". Does nothing while another tick is running.
    void pollTick();

    // The three downloads (each pauses polling while it runs and restores it after a failure).
    void Button2Click();   // ZK fingerprint terminals, slots 1 to 6
    void Button3Click();   // SMACKBIO terminals, slots 1 to 8
    void Button4Click();   // ZK card terminals, slots 1 to 8
    // Offline manual download: connect-all, then the ZK fingerprint and SMACKBIO downloads once.
    void offlineManualDownload();

    // Pauses polling (DeviceKind 0), as the commands do before a screen.
    void pause();
    // Derives DeviceKind from the terminal row of slot (the row the main window's terminal
    // list stands on); a slot without a row or a row of no known kind keeps the mode.
    void deriveMode(int slot);
    // The slot of the row a download left the terminal list on (its last row), 0 when none.
    int lastRowSlot() const { return lastSlot_; }
    // CloseLink on SBXPC first to SBXPC last (the commands before a maintenance screen).
    void closeSmackbioLinks(int first, int last);

    // The reader controls (made on first use).
    ZkTerminal& zk(int number);
    SbTerminal& sb(int number);
    // The main window's machine-number variable.
    int machineNo() const { return machineNo_; }
    bool isBusy() const { return busy_; }
    // The clock the pauses between re-link attempts are measured on, in milliseconds (a
    // monotonic clock unless a test sets its own).
    void setClock(std::function<qint64()> msNow) { now_ = std::move(msNow); }
    // Rows written between two commits of a download at most.
    void setCommitEvery(int rows) { commitEvery_ = rows > 0 ? rows : 1; }

signals:
    // Movements were committed: the live list shows them (newest first).
    void movementsWritten();
    // A text for the main window's status bar (a record that could not be written, a lost link).
    void statusMessage(const QString& text);
    // Connect-all changed the terminals' status column.
    void terminalsChanged();

private:
    struct Run;
    void download(int ownMode, void (TerminalPoller::*body)(Run&));
    void zkFingerprint(Run& run);
    void smackbio(Run& run);
    void zkCard(Run& run);
    // Writes the records of one terminal's loaded log that were not taken in before (taken
    // counts them per record); true when every record is safe (journalled). fresh counts the
    // records taken in now.
    bool writeRecords(Run& run, const TerminalRow& row, const PassVariants& v, const std::vector<PassRecord>& records,
                      bool sms, QHash<QString, int>& taken, int* fresh = nullptr);
    void commit(Run& run, bool sms);
    // After the records of a ZK log are written: loads and reads the log again (twice at most)
    // and writes the passes made meanwhile; true when the log may be erased, false when a
    // reload or read fails, a pass is not safe or passes still arrive.
    bool settled(Run& run, const TerminalRow& row, const PassVariants& v, QHash<QString, int>& taken,
                 const std::function<bool()>& load,
                 const std::function<bool(std::vector<PassRecord>&, QString&)>& read, QString& lost);
    // The link of a reader control that connect-all linked, or tried to link, over TCP.
    struct LinkState {
        bool linked = false;
        bool lost = false;      // its status says the link dropped
        int failedTries = 0;    // re-link attempts that failed in a row
        qint64 nextTry = 0;     // no attempt before this moment
        QString refused;        // why its log did not load (said once; it counts as unlinked until it links again)
        QString kept;           // why its log was last kept on the terminal (said once)
    };
    void noteLink(const QString& reader, bool linked);
    // True when the terminal may be read: linked, or a reader polling knows nothing of. A reader
    // known to be unlinked is re-linked once its pause is over (one attempt per tick at most).
    bool readyToRead(const TerminalRow& row, const QString& reader);
    bool relink(const TerminalRow& row, const QString& reader);
    // Starts the re-link attempts that are due for the network readers of the rows a download
    // reads, all at once; relink() then takes their results.
    void startRelinks(const std::function<bool(const TerminalRow&)>& reads);
    // A reader error dropped the link: the status turns red and the next ticks re-link it.
    void linkLost(const TerminalRow& row, const QString& reader);
    // The log did not load without the link dropping (the terminal refused the read, or gave a
    // dataset that cannot be right): said in the row and the status bar once, and the terminal
    // counts as unlinked until its next link.
    void logRefused(const TerminalRow& row, const QString& reader, const QString& why);
    // The log loaded: a terminal whose log was refused before shows as linked again.
    void logLoaded(const TerminalRow& row, const QString& reader);
    // The log was read but not erased: why is said once.
    void logKept(const TerminalRow& row, const QString& reader, const QString& why);
    void logErased(const QString& reader);
    // Erases a log whose every record is committed; says why when the terminal keeps it.
    void erase(const TerminalRow& row, const QString& reader, ZkTerminal& t, QHash<QString, int>& taken);
    void setStatus(const TerminalRow& row, const QString& status);
    void report(Run& run, const TerminalRow& row);
    QString tel1();

    std::map<int, std::unique_ptr<ZkTerminal>> zk_;
    std::map<int, std::unique_ptr<SbTerminal>> sb_;
    // Re-link attempts of network ZK readers under way, by slot (destroyed before the readers).
    std::map<int, std::future<bool>> relinking_;
    std::vector<TerminalRow> rows_;
    std::map<QString, LinkState> links_;   // by reader control ("CZKEM2", "SBXPC1")
    // Per reader, how often each record of its log has been taken in, so that a log handed over
    // again is neither journalled nor written twice; forgotten when the log is erased.
    std::map<QString, QHash<QString, int>> takenIn_;
    std::function<qint64()> now_;
    int machineNo_ = 1;
    int commitEvery_ = 10000;
    int comPortNo_ = 0;
    int lastSlot_ = 0;
    bool busy_ = false;
};
