#pragma once
#include "sbterminal.h"
#include "zkterminal.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// In-process simulated terminals. A terminal lives at an address ("tcp:<address>:<port>",
// "com:<port digit>", "usb:<machine number>"); every reader instance that links to the same
// address sees the same terminal. Each instance keeps its own link and read buffers. All
// calls of all instances go into one call journal, in order.

namespace sim {

enum class Family { Zk, Smackbio };

struct AttendanceRecord {
    QString enrolNo;
    int code = 1;        // verify code
    int inOutMode = 0;
    QDateTime at;
    int workCode = 0;
};

struct PassRecord {
    int enrolNo = 0;
    int code = 1;
    QDateTime at;
};

struct User {
    QString enrolNo;
    QString name;
    QString password;
    int privilege = 0;
    bool enabled = true;
    QString card;
};

struct Template {
    QString text;
    int flag = 0;
};

// One enrolment entry of a SMACKBIO terminal: a person's fingerprint, password or card under
// one backup number.
struct Enrollment {
    int enrolNo = 0;
    int enrolMachineNo = 1;
    int backupNo = 0;
    int privilege = 0;
    int enabled = 1;
    QVariant data;
    int password = 0;
};

// Faults a test injects into one terminal.
struct Faults {
    bool refuseLinks = false;        // every connect fails
    bool failLoads = false;          // LoadAttendanceLog / LoadPassLog / LoadUserList... answer false
    QSet<QString> throwOn;           // these operations lose the link and throw
    QSet<QString> failOn;            // these operations answer false (a connect among them: refused)
    int dropAfterRecords = -1;       // after this many records (passes or users) of one read, the link is lost
};

struct Terminal {
    Family family = Family::Zk;
    QString address;
    int machineNumber = 1;            // written back by NextAttendanceRecordNumeric
    std::vector<AttendanceRecord> attendanceLog;
    std::vector<PassRecord> passLog;
    size_t passesHandedOver = 0;      // SMACKBIO: records before this were handed over
    bool handsOverFullLog = false;    // SMACKBIO: every load hands the whole log over again
    QMap<QString, User> users;        // by enrol number
    QMap<QPair<QString, int>, Template> templates;  // (enrol number, finger)
    std::vector<Enrollment> enrollments;
    QMap<int, QString> names;         // SMACKBIO names by enrol number
    QList<int> clock;                 // the seven values of the last SetDeviceClock
    bool enabled = true;
    Faults faults;

    // A person presents a finger or card: a pass record of this moment is stored.
    void present(int enrolNo, const QDateTime& at, int code = 1, int inOutMode = 0);
    void presentText(const QString& enrolNo, const QDateTime& at, int code = 1, int inOutMode = 0);
};

// One call of one instance.
struct Call {
    QString instance;
    QString operation;
    QStringList arguments;
    QString result;   // "true", "false", "throw" or empty for operations without a result
    // "CZKEM1 ConnectOverTcp(10.0.0.5,4370)=true"
    QString text() const;
    // "ConnectOverTcp(10.0.0.5,4370)=true"
    QString shortText() const;
};

class Registry {
public:
    static Registry& instance();
    // Forgets every terminal and the journal.
    void reset();

    Terminal& place(Family family, const QString& key);
    Terminal& placeTcp(Family family, const QString& address, int port);
    Terminal* find(const QString& key);
    static QString tcpKey(const QString& address, int port);
    static QString serialKey(int port);
    static QString usbKey(int machineNo);

    // The calls in order; the oldest are dropped beyond kJournalLimit, so that a program
    // polling simulated terminals all day does not grow without end.
    static constexpr size_t kJournalLimit = 100000;
    std::deque<Call> journal;
    void record(const QString& instance, const QString& op, const QStringList& args, const QString& result);
    // The calls of one instance ("CZKEM1") as short texts, in order.
    QStringList callsOf(const QString& instance) const;
    // Every call as text, in order.
    QStringList calls() const;
    // Only the calls whose operation is one of ops.
    QStringList callsNamed(const QStringList& ops) const;

private:
    QMap<QString, std::shared_ptr<Terminal>> terminals_;
    friend class SimulatedLink;
};

// What an instance of either family keeps and does alike: its name, its link to one terminal,
// the journal entry of every call and the injected faults that fail or break a call.
class SimulatedLink {
public:
    const QString& name() const { return name_; }
    bool isLinked() const { return linked_ != nullptr; }

protected:
    SimulatedLink(QString instanceName, Family family) : name_(std::move(instanceName)), family_(family) {}
    ~SimulatedLink() = default;

    // Records a call without a result.
    void note(const QString& op, const QStringList& args = {});
    // Records the call with its result and returns the result.
    bool done(const QString& op, const QStringList& args, bool result);
    // Throws (and drops the link) when the linked terminal is told to fail op.
    void enter(const QString& op, const QStringList& args);
    // Records op as thrown, drops the link and throws.
    [[noreturn]] void lose(const QString& op, const QStringList& args);
    // Links to the terminal of this family at key; false when none stands there or it refuses.
    bool link(const QString& key, const QString& op, const QStringList& args);
    // Records op and drops the link.
    void unlink(const QString& op);
    // True when the linked terminal is told to answer op with false.
    bool failing(const QString& op) const { return linked_ && linked_->faults.failOn.contains(op); }
    // An operation on the linked terminal: false without a link, else what body answers.
    template <typename Body>
    bool onLinked(const QString& op, const QStringList& args, Body&& body);
    // A load: false without a link or when the terminal fails loads, else body buffers.
    template <typename Body>
    bool onLoad(const QString& op, const QStringList& args, Body&& body);
    // Counts one more record of a read; past the terminal's drop point the link is lost.
    void countRecord(const QString& op, const QStringList& args);

    QString name_;
    Family family_;
    std::shared_ptr<Terminal> linked_;
    int recordsRead_ = 0;
};

class SimulatedZk : public ZkTerminal, public SimulatedLink {
public:
    explicit SimulatedZk(QString instanceName) : SimulatedLink(std::move(instanceName), Family::Zk) {}

    void setCommPort(int port) override;
    int commPort() const override { return commPort_; }
    bool ConnectOverTcp(const QString& address, int port) override;
    bool ConnectOverSerial(int port, int machineNo, int baudRate) override;
    void CloseConnection() override;
    bool SetDeviceEnabled(int machineNo, bool enabled) override;
    bool ReloadDeviceData(int machineNo) override;
    bool ReadLastErrorCode(int& errorCode) override;
    bool LoadAttendanceLog(int machineNo) override;
    bool EraseAttendanceLog(int machineNo) override;
    bool NextAttendanceRecord(int machineNo, QString& enrolNo, int& code, int& inOutMode, int& year, int& month,
                              int& day, int& hour, int& minute, int& second, int& workCode) override;
    bool NextAttendanceRecordNumeric(int machineNo, int& secondValue, int& enrolNo, int& fourthValue,
                                     int& fifthValue, int& inOutMode, int& year, int& month, int& day, int& hour,
                                     int& minute) override;
    bool LoadUserList(int machineNo) override;
    bool LoadFingerprintTemplates(int machineNo) override;
    bool NextUserRecord(int machineNo, QString& enrolNo, QString& name, QString& password, int& privilege,
                        bool& enabled) override;
    bool NextUserRecordNumeric(int machineNo, int& enrolNo, QString& name, QString& password, int& privilege,
                               bool& enabled) override;
    bool WriteUserRecord(int machineNo, const QString& enrolNo, const QString& name, const QString& password,
                         int privilege, bool enabled) override;
    bool WriteUserRecordNumeric(int machineNo, int enrolNo, const QString& name, const QString& password,
                                int privilege, bool enabled) override;
    bool DeleteUserEnrollment(int machineNo, const QString& enrolNo, int backupNo) override;
    bool DeleteUserEnrollmentNumeric(int machineNo, int enrolNo, int enrolMachineNo, int backupNo) override;
    bool EraseAllDeviceData(int machineNo) override;
    bool ReadFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger, QString& templateText,
                                     int& length) override;
    bool WriteFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger,
                                      const QString& templateText) override;
    bool WriteFlaggedFingerprintTemplate(int machineNo, const QString& enrolNo, int finger, int flag,
                                         const QString& templateText) override;
    bool ReadCardText(QString& card) override;
    bool SetPendingCardText(const QString& card) override;
    bool SetPendingCardNumber(int index, int card) override;
    bool SetDeviceClock(int machineNo, int year, int month, int day, int hour, int minute, int second) override;
    bool ReadDeviceInfoText(int machineNo, QString& text) override;

private:
    bool linkTo(const QString& key, const QString& op, const QStringList& args);
    // The next buffered attendance record, counted as read; nullptr when there are no more.
    const AttendanceRecord* nextRecord(const QString& op, const QStringList& args);
    // The next buffered user with its card, enrol number as stored.
    bool nextUser(const QString& op, int machineNo, QString& enrolNo, QString& name, QString& password,
                  int& privilege, bool& enabled);
    bool writeUser(const QString& op, const QStringList& args, const QString& enrolNo, const QString& name,
                   const QString& password, int privilege, bool enabled);
    int commPort_ = 0;
    std::vector<AttendanceRecord> logBuffer_;
    size_t logPos_ = 0;
    std::vector<User> userBuffer_;
    size_t userPos_ = 0;
    bool userListLoaded_ = false;
    bool templatesLoaded_ = false;
    QString lastCard_;
    QString pendingCard_;
    bool pendingCardSet_ = false;
    int lastError_ = 0;
};

class SimulatedSb : public SbTerminal, public SimulatedLink {
public:
    explicit SimulatedSb(QString instanceName) : SimulatedLink(std::move(instanceName), Family::Smackbio) {}

    bool OpenTcpLink(int machineNo, QString& address, int port, int reserved) override;
    bool OpenUsbLink(int machineNo, int reserved1, int reserved2) override;
    void CloseLink() override;
    void PrepareLink() override;
    bool LoadPassLog(int machineNo) override;
    bool NextPassRecord(int machineNo, int& secondValue, int& enrolNo, int& fourthValue, int& code, int& year,
                        int& month, int& day, int& hour, int& minute, int& second) override;
    bool LoadEnrolledIds(int machineNo) override;
    bool NextEnrolledId(int machineNo, int& enrolNo, int& enrolMachineNo, int& backupNo, int& privilege,
                        int& enabled) override;
    bool ReadEnrolleeName(int machineNo, int enrolNo, QString& name) override;
    bool WriteEnrolleeName(int machineNo, int enrolNo, QString& name) override;
    bool ReadEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int& privilege,
                              QVariant& data, int& password) override;
    bool WriteEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int privilege,
                               QVariant& data, int password) override;
    bool WriteEnrollmentValue(int machineNo, int enrolNo, int backupNo, int privilege, QVariant& scratch,
                              int value) override;
    bool ChangeEnrolleePrivilege(int machineNo, int enrolNo, int enrolMachineNo, int backupNo,
                                 int privilege) override;
    bool WipeTerminalData(int machineNo) override;
    bool RemoveEnrollment(int machineNo, int enrolNo, int enrolMachineNo, int backupNo) override;
    bool SetTerminalEnabled(int machineNo, int enabled) override;

private:
    bool linkTo(const QString& key, const QString& op, const QStringList& args);
    size_t passPos_ = 0;      // next pass of the terminal's log this instance hands over
    size_t passEnd_ = 0;      // end of what the last load buffered
    std::vector<Enrollment> idBuffer_;
    size_t idPos_ = 0;
};

} // namespace sim
