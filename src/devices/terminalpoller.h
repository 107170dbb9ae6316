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
//
// A network reader's talk with its terminal never runs on this thread: each step of a ZK
// download (link and read the log, read it again, erase it) runs on a thread of its own, while
// the tick waits for the answers in an event loop that keeps the window painting (user input
// waits for the tick, so no screen opens in the middle of a download). A tick waits at most
// answerWaitMs in all; a terminal still busy then goes on by itself and a later tick takes
// its answer, so one silent terminal holds up neither the window nor the other terminals.
// Everything that touches the database stays on this thread.
class TerminalPoller : public QObject {
    Q_OBJECT
public:
    explicit TerminalPoller(QObject* parent = nullptr);
    ~TerminalPoller() override;

    // Connect-all: links every terminal row to the reader of its slot, marks the linked ones
    // "Bağlandı" and derives DeviceKind from the first row. Downloads still under way are
    // broken off first (nothing of them is erased).
    void btnConnectClick();
    // One tick of the polling timer: the downloads the mode selects, on the server only and
    // when the settings row says "Online". Does nothing while another tick is running.
    void pollTick();

    // The three downloads (each pauses polling while it runs and restores it after a failure;
    // none runs inside a tick).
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
    // ZK terminals whose download goes on in the background.
    int downloadsUnderWay() const { return int(flows_.size()); }
    // The clock the pauses between re-link attempts are measured on, in milliseconds (a
    // monotonic clock unless a test sets its own).
    void setClock(std::function<qint64()> msNow) { now_ = std::move(msNow); }
    // Rows written between two commits of a download at most.
    void setCommitEvery(int rows) { commitEvery_ = rows > 0 ? rows : 1; }
    // How long a tick waits in all for the terminals' answers (1 s unless set).
    void setAnswerWait(int ms) { answerWaitMs_ = std::max(0, ms); }

signals:
    // Movements were committed: the live list shows them (newest first).
    void movementsWritten();
    // A text for the main window's status bar (a record that could not be written, a lost link).
    void statusMessage(const QString& text);
    // Connect-all changed the terminals' status column.
    void terminalsChanged();
    // A terminal's answer came in on another thread (wakes the waiting tick).
    void answerArrived();

private:
    struct Run;
    // What is said once after a terminal's records are written.
    struct Said {
        int failed = 0;
        int guessed = 0;
        QString firstError;
        bool notJournalled = false;
        QString lostLink;
    };
    void download(int ownMode, void (TerminalPoller::*body)(Run&));
    void zkFingerprint(Run& run);
    void smackbio(Run& run);
    void zkCard(Run& run);
    // Writes the records of one terminal's loaded log that were not taken in before (taken
    // counts them per record); true when every record is safe (journalled). fresh counts the
    // records taken in now.
    bool writeRecords(Run& run, Said& said, const TerminalRow& row, const PassVariants& v,
                      const std::vector<PassRecord>& records, bool sms, QHash<QString, int>& taken, int* fresh = nullptr);
    void commit(Run& run, bool sms);

    // ---- the ZK downloads: one flow of steps per terminal --------------------------------------
    // What one step that talks to a ZK terminal brought back.
    struct Answer {
        bool linkTried = false;     // the terminal was linked first
        bool linked = true;         // ... and the link came up
        QString linkWhy;            // ... or why not
        bool loaded = false;        // the log loaded
        QString refusedWhy;         // ... or why not (the reader's text)
        bool complete = false;      // every record of it was read
        std::vector<PassRecord> records;
        int seen = 0;               // records handed over, skipped ones included
        int handled = 0;            // records that carry a user
        bool erased = false;        // an erase step: the log is gone
        QString keptWhy;            // ... or why the terminal kept it
        QString lost;               // the link dropped
        int machineNo = 0;          // the machine-number variable after the step
    };
    enum class Stage { Read, Settle, Erase };
    // One ZK terminal's download, from its read to its erase: after the records of the read are
    // written, the log is read again (twice at most) for the passes made meanwhile, and erased
    // once a read brings nothing new.
    struct Flow {
        TerminalRow row;
        bool card = false;          // the card download (numeric records, whole minutes)
        PassVariants variants;
        Stage stage = Stage::Read;
        int round = 0;              // reads again so far
        qint64 startedAt = 0;       // when the read began (the re-link pauses count from it)
        std::future<Answer> step;   // under way, or deferred for a reader that is not on the network
        std::future<void> thread;   // the step's thread (its end is awaited when the flow goes)
        int download = 0;           // the download that started the step (it waits for it)
        bool dropped = false;       // its answer is not used (the download that started it failed)
        Said said;
    };
    // Starts the downloads of the ZK terminals that rows pass and that are due, then takes the
    // answers of every ZK flow as they come, waiting for those this download started at most
    // answerWaitMs.
    void zkDownload(Run& run, bool card, const std::function<bool(const TerminalRow&)>& reads);
    void startFlow(const TerminalRow& row, bool card, bool link);
    // The next step of a flow, on a thread of its own for a network reader.
    void launch(Flow& flow, std::function<Answer(int machineNo)> body);
    // Loads the log of a ZK terminal and reads its records into a (on the step's thread).
    static void readLog(ZkTerminal& t, bool card, int slot, int machineNo, Answer& a);
    // Takes one step's answer; false when the flow has ended.
    bool advance(Run& run, int slot, Flow& flow, Answer answer);
    bool written(Run& run, Flow& flow, const std::vector<PassRecord>& records, int* fresh = nullptr);
    // Waits in an event loop (painting, no user input) until an answer arrives or ms pass;
    // arrived says whether one is in already.
    void waitForAnswers(int ms, const std::function<bool()>& arrived);
    // Ends every flow at once (connect-all, the poller or the program ends): their readers are
    // interrupted and nothing of them is erased.
    void breakOffFlows();

    // The link of a reader control that connect-all linked, or tried to link, over TCP.
    struct LinkState {
        bool linked = false;
        bool lost = false;      // its status says the link dropped
        int failedTries = 0;    // re-link attempts that failed in a row
        qint64 nextTry = 0;     // no attempt before this moment
        QString refused;        // why its log did not load (said once; it counts as unlinked until it links again)
        int refusals = 0;       // loads refused in a row
        QString kept;           // why its log was last kept on the terminal (said once)
        QString row;            // the terminal row it was linked for (address, port, brand, link type)
        bool fresh = false;     // a row added or changed since: why its first link fails is said
    };
    void noteLink(const QString& reader, bool linked, const TerminalRow& row);
    // A row added or changed (in the terminal editor) since its reader was linked, or never
    // seen: the reader is due for a link now, as one whose link dropped.
    void noticeRow(const TerminalRow& row, const QString& reader);
    // A link attempt's result, with the pauses between attempts and what the status says.
    void linkTried(const TerminalRow& row, const QString& reader, bool linked, const QString& why, qint64 startedAt);
    // True when the terminal may be read: linked, or a reader polling knows nothing of. A reader
    // known to be unlinked is re-linked once its pause is over (one attempt per tick at most).
    bool readyToRead(const TerminalRow& row, const QString& reader);
    bool relink(const TerminalRow& row, const QString& reader);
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
    void setStatus(const TerminalRow& row, const QString& status);
    void report(Said& said, const TerminalRow& row);
    QString tel1();

    std::map<int, std::unique_ptr<ZkTerminal>> zk_;
    std::map<int, std::unique_ptr<SbTerminal>> sb_;
    // The ZK downloads under way, by slot (destroyed before the readers they use).
    std::map<int, Flow> flows_;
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
    int answerWaitMs_ = 1000;
    int downloadNo_ = 0;
    int programEndStep_ = -1;
    bool busy_ = false;
};
