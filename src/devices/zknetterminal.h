#pragma once
#include "zkprotocol.h"
#include "zkterminal.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// How a network reader talks to its terminal.
struct ZkNetOptions {
    int connectTimeoutMs = 3000;   // the whole connect: TCP, the UDP fallback and the handshake
    int replyTimeoutMs = 5000;     // one reply (a data chunk: reset whenever bytes of it arrive)
    // Every operation on the terminal (a load, an erase, a user write) ends within an overall
    // limit, however the terminal answers: operationMs, plus the time the dataset it announces
    // takes at floorBytesPerSecond, and never more than operationCeilingMs. Past it the link
    // counts as lost.
    int operationMs = 10000;
    int floorBytesPerSecond = 4096;
    int operationCeilingMs = 300000;
    uint32_t commKey = 0;          // the terminal's comm key; 0 = none
    bool tcp = true;               // try TCP first
    bool udp = true;               // fall back to UDP
    bool strictChecksum = true;    // a reply with a wrong checksum is asked for again, not believed
    int disableSeconds = 60;       // a disabled terminal enables itself after this, should we vanish
    int retries = 3;               // tries of one request (UDP loss, a bad checksum, a stalled chunk)

    // The settings of kiru.conf: [terminals] commKey=, checksumStrict=.
    static ZkNetOptions fromConfig();
};

// A ZK-family reader that talks to a real terminal over the network (port 4370, TCP with UDP
// as the fallback), with the terminal's own request/reply protocol. Serial lines are not
// reached: ConnectOverSerial answers false and says why. Each instance keeps its own link and
// read buffers. A link that breaks in the middle of an operation throws TerminalError and
// stays closed until the next connect.
class ZkNetTerminal : public ZkTerminal {
public:
    explicit ZkNetTerminal(QString instanceName, ZkNetOptions options = ZkNetOptions::fromConfig());
    ~ZkNetTerminal() override;

    void setCommPort(int port) override { commPort_ = port; }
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
    QString lastErrorText() const override { return lastErrorText_; }
    bool isNetworkReader() const override { return true; }
    // Ends the operation under way on another thread at once (the link counts as lost), and
    // any started before the next connect. Safe to call from any thread.
    void interrupt() override;

    // Beyond the reader operations: the terminal's clock, the transport of the link ("TCP",
    // "UDP", empty when not linked), the record size of the last load, and how many replies
    // came with a wrong checksum.
    bool readClock(zk::WallTime& time);
    QString transport() const;
    bool isLinked() const;
    int attendanceRecordSize() const { return attendanceSize_; }
    int badChecksums() const { return badChecksums_; }
    const QString& name() const { return name_; }

    // Longest enrol number, name and card text taken from or given to a terminal.
    static constexpr int kMaxEnrolChars = 24;

private:
    class Link;
    class Operation;
    struct Reply {
        uint16_t code = 0;
        QByteArray data;
    };
    bool linkTo(const QString& address, int port);
    [[noreturn]] void lose(const QString& why);
    // The operation under way may take the time a dataset of this many bytes needs.
    void allowFor(uint32_t bytes);
    // The wait for one reply: the reply time-out, within what is left of the operation.
    QDeadlineTimer replyDeadline() const;
    // Throws when the operation has run out of time.
    void checkOperationTime();
    bool fail(const QString& why, int code = -1);
    // One request and its reply; a lost link throws.
    Reply call(uint16_t command, const QByteArray& data = {});
    // A command that must be answered with a success.
    bool command(uint16_t command, const QByteArray& data = {});
    // A dataset of the buffered read (its records part, after the leading length); nullopt
    // when the terminal does not offer it.
    std::optional<QByteArray> readBuffered(const QByteArray& request);
    std::optional<uint32_t> bufferedSize(const QByteArray& request);
    QByteArray readChunk(uint32_t offset, uint32_t length);
    bool upload(const QByteArray& bytes);
    std::optional<zk::FreeSizes> freeSizes();
    // Runs body with the terminal disabled and enables it again whatever happens.
    template <typename Body>
    auto disabled(Body&& body) -> decltype(body());
    bool loadUsers();
    bool ensureUsers();
    int userSize() const;
    const zk::UserRecord* userById(const QString& enrolNo) const;
    bool writeUser(const QString& enrolNo, const QString& name, const QString& password, int privilege, bool enabled);
    bool deleteUser(const QString& enrolNo);
    bool writeTemplate(const QString& enrolNo, int finger, int flag, const QString& templateText);

    QString name_;
    ZkNetOptions options_;
    std::unique_ptr<Link> link_;
    int interruptFd_ = -1;       // an eventfd: readable once interrupt() was called
    // The operation under way: when it started, its deadline and its nesting depth.
    QElapsedTimer operationClock_;
    QDeadlineTimer operationDeadline_{QDeadlineTimer::Forever};
    qint64 operationLimitMs_ = 0;
    int operationDepth_ = 0;
    int commPort_ = 0;
    QString lastErrorText_;
    int lastErrorCode_ = 0;
    int badChecksums_ = 0;
    // Where the last ConnectOverTcp went (for the texts).
    QString address_;
    int port_ = 0;

    std::vector<zk::AttendanceRecord> log_;
    size_t logPos_ = 0;
    bool logLoaded_ = false;
    uint32_t loadedLogBytes_ = 0;
    int attendanceSize_ = 0;
    std::vector<zk::UserRecord> users_;
    size_t userPos_ = 0;
    bool usersLoaded_ = false;
    int userSize_ = 0;
    QMap<QPair<uint16_t, int>, zk::TemplateEntry> templates_;
    bool templatesLoaded_ = false;
    uint32_t lastCard_ = 0;
    std::optional<uint32_t> pendingCard_;
};
