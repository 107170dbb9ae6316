#pragma once
#include "terminalerror.h"

#include <QString>
#include <QVariant>

// A reader of the SMACKBIO family. One instance is one reader control with its own link and
// read buffers. Operations return false on failure; a lost link throws TerminalError. Values
// the reader writes back are reference parameters ("in/out" ones are read as well).
class SbTerminal {
public:
    virtual ~SbTerminal() = default;

    virtual bool OpenTcpLink(int machineNo, QString& address, int port, int reserved) = 0;
    virtual bool OpenUsbLink(int machineNo, int reserved1, int reserved2) = 0;
    virtual void CloseLink() = 0;
    virtual void PrepareLink() = 0;

    // Buffers the pass records the terminal has not handed over before.
    virtual bool LoadPassLog(int machineNo) = 0;
    virtual bool NextPassRecord(int machineNo, int& secondValue, int& enrolNo, int& fourthValue, int& code,
                                int& year, int& month, int& day, int& hour, int& minute, int& second) = 0;

    // Buffers the enrolment entries (one per enrol number and backup number).
    virtual bool LoadEnrolledIds(int machineNo) = 0;
    virtual bool NextEnrolledId(int machineNo, int& enrolNo, int& enrolMachineNo, int& backupNo, int& privilege,
                                int& enabled) = 0;
    virtual bool ReadEnrolleeName(int machineNo, int enrolNo, QString& name) = 0;
    virtual bool WriteEnrolleeName(int machineNo, int enrolNo, QString& name) = 0;
    virtual bool ReadEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int& privilege,
                                      QVariant& data, int& password) = 0;
    virtual bool WriteEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int privilege,
                                       QVariant& data, int password) = 0;
    // backupNo 11 is the card number; value 0 removes it.
    virtual bool WriteEnrollmentValue(int machineNo, int enrolNo, int backupNo, int privilege, QVariant& scratch,
                                      int value) = 0;
    virtual bool ChangeEnrolleePrivilege(int machineNo, int enrolNo, int enrolMachineNo, int backupNo,
                                         int privilege) = 0;
    virtual bool WipeTerminalData(int machineNo) = 0;
    virtual bool RemoveEnrollment(int machineNo, int enrolNo, int enrolMachineNo, int backupNo) = 0;
    virtual bool SetTerminalEnabled(int machineNo, int enabled) = 0;
};
