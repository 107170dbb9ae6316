#include "simulatedterminals.h"

namespace sim {

namespace {

QString argText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

QStringList A(std::initializer_list<QVariant> values)
{
    QStringList out;
    for (const QVariant& v : values) out << argText(v);
    return out;
}

[[noreturn]] void lose(const QString& instance, const QString& op, const QStringList& args,
                       std::shared_ptr<Terminal>& link)
{
    Registry::instance().record(instance, op, args, QStringLiteral("throw"));
    const QString where = link ? link->address : QString();
    link.reset();
    throw TerminalError(QStringLiteral("Cihaz bağlantısı koptu (%1, %2)").arg(where, op));
}

} // namespace

void Terminal::present(int enrolNo, const QDateTime& at, int code, int inOutMode)
{
    if (family == Family::Zk)
        attendanceLog.push_back({QString::number(enrolNo), code, inOutMode, at, 0});
    else
        passLog.push_back({enrolNo, code, at});
}

void Terminal::presentText(const QString& enrolNo, const QDateTime& at, int code, int inOutMode)
{
    attendanceLog.push_back({enrolNo, code, inOutMode, at, 0});
}

QString Call::shortText() const
{
    QString s = operation + QLatin1Char('(') + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
    if (!result.isEmpty()) s += QLatin1Char('=') + result;
    return s;
}

QString Call::text() const
{
    return instance + QLatin1Char(' ') + shortText();
}

// ---- registry ------------------------------------------------------------------------------

Registry& Registry::instance()
{
    static Registry r;
    return r;
}

void Registry::reset()
{
    terminals_.clear();
    journal.clear();
}

Terminal& Registry::place(Family family, const QString& key)
{
    auto t = std::make_shared<Terminal>();
    t->family = family;
    t->address = key;
    terminals_[key.toLower()] = t;
    return *t;
}

Terminal& Registry::placeTcp(Family family, const QString& address, int port)
{
    return place(family, tcpKey(address, port));
}

Terminal* Registry::find(const QString& key)
{
    auto it = terminals_.find(key.toLower());
    return it == terminals_.end() ? nullptr : it.value().get();
}

QString Registry::tcpKey(const QString& address, int port)
{
    return QStringLiteral("tcp:%1:%2").arg(address.trimmed().toLower()).arg(port);
}

QString Registry::serialKey(int port)
{
    return QStringLiteral("com:%1").arg(port);
}

QString Registry::usbKey(int machineNo)
{
    return QStringLiteral("usb:%1").arg(machineNo);
}

void Registry::record(const QString& instance, const QString& op, const QStringList& args, const QString& result)
{
    journal.push_back({instance, op, args, result});
    while (journal.size() > kJournalLimit) journal.pop_front();
}

QStringList Registry::callsOf(const QString& instance) const
{
    QStringList out;
    for (const Call& c : journal)
        if (c.instance == instance) out << c.shortText();
    return out;
}

QStringList Registry::calls() const
{
    QStringList out;
    for (const Call& c : journal) out << c.text();
    return out;
}

QStringList Registry::callsNamed(const QStringList& ops) const
{
    QStringList out;
    for (const Call& c : journal)
        if (ops.contains(c.operation)) out << c.text();
    return out;
}

// ---- ZK family -----------------------------------------------------------------------------

bool SimulatedZk::done(const QString& op, const QStringList& args, bool result)
{
    Registry::instance().record(name_, op, args, result ? QStringLiteral("true") : QStringLiteral("false"));
    return result;
}

void SimulatedZk::enter(const QString& op, const QStringList& args)
{
    if (linked_ && linked_->faults.throwOn.contains(op)) lose(name_, op, args, linked_);
}

bool SimulatedZk::linkTo(const QString& key, const QString& op, const QStringList& args)
{
    Registry& r = Registry::instance();
    auto it = r.terminals_.find(key.toLower());
    if (it == r.terminals_.end() || it.value()->family != Family::Zk || it.value()->faults.refuseLinks) {
        lastError_ = -2;
        return done(op, args, false);
    }
    if (it.value()->faults.throwOn.contains(op)) {
        std::shared_ptr<Terminal> t = it.value();
        lose(name_, op, args, t);
    }
    linked_ = it.value();
    logBuffer_.clear();
    logPos_ = 0;
    userBuffer_.clear();
    userPos_ = 0;
    userListLoaded_ = templatesLoaded_ = false;
    return done(op, args, true);
}

void SimulatedZk::setCommPort(int port)
{
    commPort_ = port;
    Registry::instance().record(name_, QStringLiteral("CommPort"), A({port}), QString());
}

bool SimulatedZk::ConnectOverTcp(const QString& address, int port)
{
    return linkTo(Registry::tcpKey(address, port), QStringLiteral("ConnectOverTcp"), A({address, port}));
}

bool SimulatedZk::ConnectOverSerial(int port, int machineNo, int baudRate)
{
    return linkTo(Registry::serialKey(port), QStringLiteral("ConnectOverSerial"), A({port, machineNo, baudRate}));
}

void SimulatedZk::CloseConnection()
{
    Registry::instance().record(name_, QStringLiteral("CloseConnection"), {}, QString());
    linked_.reset();
}

bool SimulatedZk::SetDeviceEnabled(int machineNo, bool enabled)
{
    const QStringList args = A({machineNo, enabled});
    enter(QStringLiteral("SetDeviceEnabled"), args);
    if (!linked_) return done(QStringLiteral("SetDeviceEnabled"), args, false);
    linked_->enabled = enabled;
    return done(QStringLiteral("SetDeviceEnabled"), args, true);
}

bool SimulatedZk::ReloadDeviceData(int machineNo)
{
    const QStringList args = A({machineNo});
    enter(QStringLiteral("ReloadDeviceData"), args);
    return done(QStringLiteral("ReloadDeviceData"), args, linked_ != nullptr);
}

bool SimulatedZk::ReadLastErrorCode(int& errorCode)
{
    errorCode = lastError_;
    return done(QStringLiteral("ReadLastErrorCode"), A({errorCode}), true);
}

bool SimulatedZk::LoadAttendanceLog(int machineNo)
{
    const QString op = QStringLiteral("LoadAttendanceLog");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || linked_->faults.failLoads) return done(op, args, false);
    logBuffer_ = linked_->attendanceLog;
    logPos_ = 0;
    recordsRead_ = 0;
    return done(op, args, true);
}

bool SimulatedZk::EraseAttendanceLog(int machineNo)
{
    const QString op = QStringLiteral("EraseAttendanceLog");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    linked_->attendanceLog.clear();
    return done(op, args, true);
}

void SimulatedZk::recordRead()
{
    ++recordsRead_;
}

bool SimulatedZk::NextAttendanceRecord(int machineNo, QString& enrolNo, int& code, int& inOutMode, int& year,
                                       int& month, int& day, int& hour, int& minute, int& second, int& workCode)
{
    const QString op = QStringLiteral("NextAttendanceRecord");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || logPos_ >= logBuffer_.size()) return done(op, args, false);
    if (linked_->faults.dropAfterRecords >= 0 && recordsRead_ >= linked_->faults.dropAfterRecords)
        lose(name_, op, args, linked_);
    const AttendanceRecord& r = logBuffer_[logPos_++];
    recordRead();
    enrolNo = r.enrolNo;
    code = r.code;
    inOutMode = r.inOutMode;
    year = r.at.date().year();
    month = r.at.date().month();
    day = r.at.date().day();
    hour = r.at.time().hour();
    minute = r.at.time().minute();
    second = r.at.time().second();
    workCode = r.workCode;
    return done(op, args, true);
}

bool SimulatedZk::NextAttendanceRecordNumeric(int machineNo, int& secondValue, int& enrolNo, int& fourthValue,
                                              int& fifthValue, int& inOutMode, int& year, int& month, int& day,
                                              int& hour, int& minute)
{
    const QString op = QStringLiteral("NextAttendanceRecordNumeric");
    const QStringList args = A({machineNo, secondValue, fourthValue});
    enter(op, args);
    if (!linked_ || logPos_ >= logBuffer_.size()) return done(op, args, false);
    if (linked_->faults.dropAfterRecords >= 0 && recordsRead_ >= linked_->faults.dropAfterRecords)
        lose(name_, op, args, linked_);
    const AttendanceRecord& r = logBuffer_[logPos_++];
    recordRead();
    secondValue = linked_->machineNumber;
    bool ok = false;
    enrolNo = r.enrolNo.toInt(&ok);
    if (!ok) enrolNo = 0;
    fourthValue = linked_->machineNumber;
    fifthValue = r.code;
    inOutMode = r.inOutMode;
    year = r.at.date().year();
    month = r.at.date().month();
    day = r.at.date().day();
    hour = r.at.time().hour();
    minute = r.at.time().minute();
    return done(op, args, true);
}

bool SimulatedZk::LoadUserList(int machineNo)
{
    const QString op = QStringLiteral("LoadUserList");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || linked_->faults.failLoads) return done(op, args, false);
    userBuffer_.clear();
    for (const User& u : linked_->users) userBuffer_.push_back(u);
    userPos_ = 0;
    userListLoaded_ = true;
    return done(op, args, true);
}

bool SimulatedZk::LoadFingerprintTemplates(int machineNo)
{
    const QString op = QStringLiteral("LoadFingerprintTemplates");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || linked_->faults.failLoads) return done(op, args, false);
    templatesLoaded_ = true;
    return done(op, args, true);
}

bool SimulatedZk::NextUserRecord(int machineNo, QString& enrolNo, QString& name, QString& password, int& privilege,
                                 bool& enabled)
{
    const QString op = QStringLiteral("NextUserRecord");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || !userListLoaded_ || userPos_ >= userBuffer_.size()) return done(op, args, false);
    const User& u = userBuffer_[userPos_++];
    enrolNo = u.enrolNo;
    name = u.name;
    password = u.password;
    privilege = u.privilege;
    enabled = u.enabled;
    lastCard_ = u.card;
    return done(op, args, true);
}

bool SimulatedZk::NextUserRecordNumeric(int machineNo, int& enrolNo, QString& name, QString& password,
                                        int& privilege, bool& enabled)
{
    QString text;
    const QString op = QStringLiteral("NextUserRecordNumeric");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || !userListLoaded_ || userPos_ >= userBuffer_.size()) return done(op, args, false);
    const User& u = userBuffer_[userPos_++];
    enrolNo = u.enrolNo.toInt();
    name = u.name;
    password = u.password;
    privilege = u.privilege;
    enabled = u.enabled;
    lastCard_ = u.card;
    return done(op, args, true);
}

bool SimulatedZk::WriteUserRecord(int machineNo, const QString& enrolNo, const QString& name,
                                  const QString& password, int privilege, bool enabled)
{
    const QString op = QStringLiteral("WriteUserRecord");
    const QStringList args = A({machineNo, enrolNo, name, password, privilege, enabled});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    User& u = linked_->users[enrolNo];
    u.enrolNo = enrolNo;
    u.name = name;
    u.password = password;
    u.privilege = privilege;
    u.enabled = enabled;
    if (pendingCardSet_) {
        u.card = pendingCard_;
        pendingCardSet_ = false;
    }
    return done(op, args, true);
}

bool SimulatedZk::WriteUserRecordNumeric(int machineNo, int enrolNo, const QString& name, const QString& password,
                                         int privilege, bool enabled)
{
    const QString op = QStringLiteral("WriteUserRecordNumeric");
    const QStringList args = A({machineNo, enrolNo, name, password, privilege, enabled});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    const QString key = QString::number(enrolNo);
    User& u = linked_->users[key];
    u.enrolNo = key;
    u.name = name;
    u.password = password;
    u.privilege = privilege;
    u.enabled = enabled;
    if (pendingCardSet_) {
        u.card = pendingCard_;
        pendingCardSet_ = false;
    }
    return done(op, args, true);
}

bool SimulatedZk::DeleteUserEnrollment(int machineNo, const QString& enrolNo, int backupNo)
{
    const QString op = QStringLiteral("DeleteUserEnrollment");
    const QStringList args = A({machineNo, enrolNo, backupNo});
    enter(op, args);
    if (!linked_ || !linked_->users.contains(enrolNo)) return done(op, args, false);
    if (backupNo == 12 || backupNo == 15) {
        linked_->users.remove(enrolNo);
        for (int f = 0; f < 10; ++f) linked_->templates.remove({enrolNo, f});
    } else if (backupNo >= 0 && backupNo < 10) {
        linked_->templates.remove({enrolNo, backupNo});
    }
    return done(op, args, true);
}

bool SimulatedZk::DeleteUserEnrollmentNumeric(int machineNo, int enrolNo, int enrolMachineNo, int backupNo)
{
    const QString op = QStringLiteral("DeleteUserEnrollmentNumeric");
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo});
    enter(op, args);
    const QString key = QString::number(enrolNo);
    if (!linked_ || !linked_->users.contains(key)) return done(op, args, false);
    if (backupNo == 12) {
        linked_->users.remove(key);
        for (int f = 0; f < 10; ++f) linked_->templates.remove({key, f});
    } else {
        linked_->users[key].card.clear();
    }
    return done(op, args, true);
}

bool SimulatedZk::EraseAllDeviceData(int machineNo)
{
    const QString op = QStringLiteral("EraseAllDeviceData");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    linked_->users.clear();
    linked_->templates.clear();
    linked_->attendanceLog.clear();
    return done(op, args, true);
}

bool SimulatedZk::ReadFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger,
                                              QString& templateText, int& length)
{
    const QString op = QStringLiteral("ReadFingerprintTemplateText");
    const QStringList args = A({machineNo, enrolNo, finger});
    enter(op, args);
    if (!linked_ || !linked_->templates.contains({enrolNo, finger})) return done(op, args, false);
    templateText = linked_->templates.value({enrolNo, finger}).text;
    length = int(templateText.size());
    return done(op, args, true);
}

bool SimulatedZk::WriteFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger,
                                               const QString& templateText)
{
    const QString op = QStringLiteral("WriteFingerprintTemplateText");
    const QStringList args = A({machineNo, enrolNo, finger});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    linked_->templates[{enrolNo, finger}] = {templateText, 0};
    return done(op, args, true);
}

bool SimulatedZk::WriteFlaggedFingerprintTemplate(int machineNo, const QString& enrolNo, int finger, int flag,
                                                  const QString& templateText)
{
    const QString op = QStringLiteral("WriteFlaggedFingerprintTemplate");
    const QStringList args = A({machineNo, enrolNo, finger, flag});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    linked_->templates[{enrolNo, finger}] = {templateText, flag};
    return done(op, args, true);
}

bool SimulatedZk::ReadCardText(QString& card)
{
    card = lastCard_;
    return done(QStringLiteral("ReadCardText"), {}, linked_ != nullptr);
}

bool SimulatedZk::SetPendingCardText(const QString& card)
{
    pendingCard_ = card;
    pendingCardSet_ = true;
    return done(QStringLiteral("SetPendingCardText"), A({card}), true);
}

bool SimulatedZk::SetPendingCardNumber(int index, int card)
{
    pendingCard_ = card == 0 ? QString() : QString::number(card);
    pendingCardSet_ = true;
    return done(QStringLiteral("SetPendingCardNumber"), A({index, card}), true);
}

bool SimulatedZk::SetDeviceClock(int machineNo, int year, int month, int day, int hour, int minute, int second)
{
    const QString op = QStringLiteral("SetDeviceClock");
    const QStringList args = A({machineNo, year, month, day, hour, minute, second});
    enter(op, args);
    if (!linked_ || second < 0 || second > 59) return done(op, args, false);
    linked_->clock = {machineNo, year, month, day, hour, minute, second};
    return done(op, args, true);
}

bool SimulatedZk::ReadDeviceInfoText(int machineNo, QString& text)
{
    const QString op = QStringLiteral("ReadDeviceInfoText");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    text = linked_->address;
    return done(op, args, true);
}

// ---- SMACKBIO family -----------------------------------------------------------------------

bool SimulatedSb::done(const QString& op, const QStringList& args, bool result)
{
    Registry::instance().record(name_, op, args, result ? QStringLiteral("true") : QStringLiteral("false"));
    return result;
}

void SimulatedSb::enter(const QString& op, const QStringList& args)
{
    if (linked_ && linked_->faults.throwOn.contains(op)) lose(name_, op, args, linked_);
}

bool SimulatedSb::linkTo(const QString& key, const QString& op, const QStringList& args)
{
    Registry& r = Registry::instance();
    auto it = r.terminals_.find(key.toLower());
    if (it == r.terminals_.end() || it.value()->family != Family::Smackbio || it.value()->faults.refuseLinks)
        return done(op, args, false);
    if (it.value()->faults.throwOn.contains(op)) {
        std::shared_ptr<Terminal> t = it.value();
        lose(name_, op, args, t);
    }
    linked_ = it.value();
    passPos_ = passEnd_ = 0;
    idBuffer_.clear();
    idPos_ = 0;
    return done(op, args, true);
}

bool SimulatedSb::OpenTcpLink(int machineNo, QString& address, int port, int reserved)
{
    return linkTo(Registry::tcpKey(address, port), QStringLiteral("OpenTcpLink"),
                  A({machineNo, address, port, reserved}));
}

bool SimulatedSb::OpenUsbLink(int machineNo, int reserved1, int reserved2)
{
    return linkTo(Registry::usbKey(machineNo), QStringLiteral("OpenUsbLink"), A({machineNo, reserved1, reserved2}));
}

void SimulatedSb::CloseLink()
{
    Registry::instance().record(name_, QStringLiteral("CloseLink"), {}, QString());
    linked_.reset();
}

void SimulatedSb::PrepareLink()
{
    Registry::instance().record(name_, QStringLiteral("PrepareLink"), {}, QString());
}

bool SimulatedSb::LoadPassLog(int machineNo)
{
    const QString op = QStringLiteral("LoadPassLog");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || linked_->faults.failLoads) return done(op, args, false);
    passPos_ = linked_->passesHandedOver;
    passEnd_ = linked_->passLog.size();
    recordsRead_ = 0;
    return done(op, args, true);
}

bool SimulatedSb::NextPassRecord(int machineNo, int& secondValue, int& enrolNo, int& fourthValue, int& code,
                                 int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    const QString op = QStringLiteral("NextPassRecord");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || passPos_ >= passEnd_ || passPos_ >= linked_->passLog.size()) return done(op, args, false);
    if (linked_->faults.dropAfterRecords >= 0 && recordsRead_ >= linked_->faults.dropAfterRecords)
        lose(name_, op, args, linked_);
    const PassRecord r = linked_->passLog[passPos_++];
    ++recordsRead_;
    // A record counts as handed over once it has been read.
    linked_->passesHandedOver = std::max(linked_->passesHandedOver, passPos_);
    secondValue = linked_->machineNumber;
    enrolNo = r.enrolNo;
    fourthValue = linked_->machineNumber;
    code = r.code;
    year = r.at.date().year();
    month = r.at.date().month();
    day = r.at.date().day();
    hour = r.at.time().hour();
    minute = r.at.time().minute();
    second = r.at.time().second();
    return done(op, args, true);
}

bool SimulatedSb::LoadEnrolledIds(int machineNo)
{
    const QString op = QStringLiteral("LoadEnrolledIds");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || linked_->faults.failLoads) return done(op, args, false);
    idBuffer_ = linked_->enrollments;
    idPos_ = 0;
    return done(op, args, true);
}

bool SimulatedSb::NextEnrolledId(int machineNo, int& enrolNo, int& enrolMachineNo, int& backupNo, int& privilege,
                                 int& enabled)
{
    const QString op = QStringLiteral("NextEnrolledId");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_ || idPos_ >= idBuffer_.size()) return done(op, args, false);
    const Enrollment& e = idBuffer_[idPos_++];
    enrolNo = e.enrolNo;
    enrolMachineNo = e.enrolMachineNo;
    backupNo = e.backupNo;
    privilege = e.privilege;
    enabled = e.enabled;
    return done(op, args, true);
}

bool SimulatedSb::ReadEnrolleeName(int machineNo, int enrolNo, QString& name)
{
    const QString op = QStringLiteral("ReadEnrolleeName");
    const QStringList args = A({machineNo, enrolNo});
    enter(op, args);
    if (!linked_ || !linked_->names.contains(enrolNo)) return done(op, args, false);
    name = linked_->names.value(enrolNo);
    return done(op, args, true);
}

bool SimulatedSb::WriteEnrolleeName(int machineNo, int enrolNo, QString& name)
{
    const QString op = QStringLiteral("WriteEnrolleeName");
    const QStringList args = A({machineNo, enrolNo, name});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    linked_->names[enrolNo] = name;
    return done(op, args, true);
}

namespace {
Enrollment* findEnrollment(Terminal& t, int enrolNo, int backupNo)
{
    for (Enrollment& e : t.enrollments)
        if (e.enrolNo == enrolNo && e.backupNo == backupNo) return &e;
    return nullptr;
}
} // namespace

bool SimulatedSb::ReadEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int& privilege,
                                       QVariant& data, int& password)
{
    const QString op = QStringLiteral("ReadEnrollmentRecord");
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo});
    enter(op, args);
    Enrollment* e = linked_ ? findEnrollment(*linked_, enrolNo, backupNo) : nullptr;
    if (!e) return done(op, args, false);
    privilege = e->privilege;
    data = e->data;
    password = e->password;
    return done(op, args, true);
}

bool SimulatedSb::WriteEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int privilege,
                                        QVariant& data, int password)
{
    const QString op = QStringLiteral("WriteEnrollmentRecord");
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo, privilege});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    Enrollment* e = findEnrollment(*linked_, enrolNo, backupNo);
    if (!e) {
        linked_->enrollments.push_back({});
        e = &linked_->enrollments.back();
    }
    *e = {enrolNo, enrolMachineNo, backupNo, privilege, 1, data, password};
    return done(op, args, true);
}

bool SimulatedSb::WriteEnrollmentValue(int machineNo, int enrolNo, int backupNo, int privilege, QVariant& scratch,
                                       int value)
{
    const QString op = QStringLiteral("WriteEnrollmentValue");
    const QStringList args = A({machineNo, enrolNo, backupNo, privilege, value});
    enter(op, args);
    Q_UNUSED(scratch);
    if (!linked_) return done(op, args, false);
    Enrollment* e = findEnrollment(*linked_, enrolNo, backupNo);
    if (value == 0) {
        auto& v = linked_->enrollments;
        v.erase(std::remove_if(v.begin(), v.end(),
                               [&](const Enrollment& x) { return x.enrolNo == enrolNo && x.backupNo == backupNo; }),
                v.end());
        return done(op, args, true);
    }
    if (!e) {
        linked_->enrollments.push_back({});
        e = &linked_->enrollments.back();
    }
    *e = {enrolNo, 1, backupNo, privilege, 1, value, 0};
    return done(op, args, true);
}

bool SimulatedSb::ChangeEnrolleePrivilege(int machineNo, int enrolNo, int enrolMachineNo, int backupNo,
                                          int privilege)
{
    const QString op = QStringLiteral("ChangeEnrolleePrivilege");
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo, privilege});
    enter(op, args);
    Enrollment* e = linked_ ? findEnrollment(*linked_, enrolNo, backupNo) : nullptr;
    if (!e) return done(op, args, false);
    e->privilege = privilege;
    return done(op, args, true);
}

bool SimulatedSb::WipeTerminalData(int machineNo)
{
    const QString op = QStringLiteral("WipeTerminalData");
    const QStringList args = A({machineNo});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    linked_->enrollments.clear();
    linked_->names.clear();
    return done(op, args, true);
}

bool SimulatedSb::RemoveEnrollment(int machineNo, int enrolNo, int enrolMachineNo, int backupNo)
{
    const QString op = QStringLiteral("RemoveEnrollment");
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    auto& v = linked_->enrollments;
    const auto before = v.size();
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const Enrollment& x) {
                               return x.enrolNo == enrolNo && (backupNo == 12 || x.backupNo == backupNo);
                           }),
            v.end());
    if (backupNo == 12) linked_->names.remove(enrolNo);
    return done(op, args, v.size() != before);
}

bool SimulatedSb::SetTerminalEnabled(int machineNo, int enabled)
{
    const QString op = QStringLiteral("SetTerminalEnabled");
    const QStringList args = A({machineNo, enabled});
    enter(op, args);
    if (!linked_) return done(op, args, false);
    linked_->enabled = enabled != 0;
    return done(op, args, true);
}

} // namespace sim
