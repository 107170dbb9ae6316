#pragma once
#include "terminalerror.h"

#include <QString>

// A reader of the ZK family (brands "ZKSOFTWARE" and "MAGICPASS"). One instance is one reader
// control: it keeps its own link and its own read buffers, so a link opened on one instance
// serves only calls on that instance. Operations return false on failure; a lost link throws
// TerminalError. Values the reader writes back are reference parameters; "in/out" ones are
// read by the reader as well.
class ZkTerminal {
public:
    virtual ~ZkTerminal() = default;

    // The serial port digit used by the next ConnectOverSerial.
    virtual void setCommPort(int port) = 0;
    virtual int commPort() const = 0;

    virtual bool ConnectOverTcp(const QString& address, int port) = 0;
    virtual bool ConnectOverSerial(int port, int machineNo, int baudRate) = 0;
    virtual void CloseConnection() = 0;
    virtual bool SetDeviceEnabled(int machineNo, bool enabled) = 0;
    virtual bool ReloadDeviceData(int machineNo) = 0;
    virtual bool ReadLastErrorCode(int& errorCode) = 0;

    // Buffers the terminal's pass records for reading.
    virtual bool LoadAttendanceLog(int machineNo) = 0;
    // Deletes the terminal's stored pass records; the buffer already loaded stays readable.
    virtual bool EraseAttendanceLog(int machineNo) = 0;
    // The next buffered record; false when there are no more.
    virtual bool NextAttendanceRecord(int machineNo, QString& enrolNo, int& code, int& inOutMode, int& year,
                                      int& month, int& day, int& hour, int& minute, int& second,
                                      int& workCode) = 0;
    // The same with an integer enrol number and no seconds. The second and fourth values are
    // written back with the terminal's own machine numbers.
    virtual bool NextAttendanceRecordNumeric(int machineNo, int& secondValue, int& enrolNo, int& fourthValue,
                                             int& fifthValue, int& inOutMode, int& year, int& month, int& day,
                                             int& hour, int& minute) = 0;

    virtual bool LoadUserList(int machineNo) = 0;
    virtual bool LoadFingerprintTemplates(int machineNo) = 0;
    virtual bool NextUserRecord(int machineNo, QString& enrolNo, QString& name, QString& password, int& privilege,
                                bool& enabled) = 0;
    virtual bool NextUserRecordNumeric(int machineNo, int& enrolNo, QString& name, QString& password,
                                       int& privilege, bool& enabled) = 0;
    // Creates or overwrites a user; privilege 0 is a normal user.
    virtual bool WriteUserRecord(int machineNo, const QString& enrolNo, const QString& name, const QString& password,
                                 int privilege, bool enabled) = 0;
    virtual bool WriteUserRecordNumeric(int machineNo, int enrolNo, const QString& name, const QString& password,
                                        int privilege, bool enabled) = 0;
    virtual bool DeleteUserEnrollment(int machineNo, const QString& enrolNo, int backupNo) = 0;
    virtual bool DeleteUserEnrollmentNumeric(int machineNo, int enrolNo, int enrolMachineNo, int backupNo) = 0;
    virtual bool EraseAllDeviceData(int machineNo) = 0;

    virtual bool ReadFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger, QString& templateText,
                                             int& length) = 0;
    virtual bool WriteFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger,
                                              const QString& templateText) = 0;
    virtual bool WriteFlaggedFingerprintTemplate(int machineNo, const QString& enrolNo, int finger, int flag,
                                                 const QString& templateText) = 0;

    // The card number of the user last read.
    virtual bool ReadCardText(QString& card) = 0;
    // The card number that the next user write stores.
    virtual bool SetPendingCardText(const QString& card) = 0;
    // index 0; card 0 removes the card at the next user write.
    virtual bool SetPendingCardNumber(int index, int card) = 0;

    virtual bool SetDeviceClock(int machineNo, int year, int month, int day, int hour, int minute, int second) = 0;
    virtual bool ReadDeviceInfoText(int machineNo, QString& text) = 0;

    // Why the last operation failed, in Turkish for the status texts; empty when the reader
    // says no more than its result.
    virtual QString lastErrorText() const { return QString(); }
    // True for a reader that talks to a real terminal over the network: it touches nothing
    // shared, so connect-all links such readers in parallel, and the terminal list shows
    // when its link is lost.
    virtual bool isNetworkReader() const { return false; }
    // A network reader whose operations may run on another thread: ends the one under way at
    // once, as a lost link (the program ends, or connect-all links again). Thread-safe.
    virtual void interrupt() {}
};
