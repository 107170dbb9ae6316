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

// The date and minute of a record, as the readers hand them over.
void splitMoment(const QDateTime& at, int& year, int& month, int& day, int& hour, int& minute)
{
    year = at.date().year();
    month = at.date().month();
    day = at.date().day();
    hour = at.time().hour();
    minute = at.time().minute();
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

// ---- both families ------------------------------------------------------------------------

void SimulatedLink::note(const QString& op, const QStringList& args)
{
    Registry::instance().record(name_, op, args, QString());
}

bool SimulatedLink::done(const QString& op, const QStringList& args, bool result)
{
    Registry::instance().record(name_, op, args, result ? QStringLiteral("true") : QStringLiteral("false"));
    return result;
}

void SimulatedLink::enter(const QString& op, const QStringList& args)
{
    if (linked_ && linked_->faults.throwOn.contains(op)) lose(op, args);
}

void SimulatedLink::lose(const QString& op, const QStringList& args)
{
    sim::lose(name_, op, args, linked_);
}

bool SimulatedLink::link(const QString& key, const QString& op, const QStringList& args)
{
    Registry& r = Registry::instance();
    auto it = r.terminals_.find(key.toLower());
    if (it == r.terminals_.end() || it.value()->family != family_ || it.value()->faults.refuseLinks
        || it.value()->faults.failOn.contains(op))
        return done(op, args, false);
    if (it.value()->faults.throwOn.contains(op)) {
        // The link being made breaks; a link held before stays.
        std::shared_ptr<Terminal> t = it.value();
        sim::lose(name_, op, args, t);
    }
    linked_ = it.value();
    return done(op, args, true);
}

void SimulatedLink::unlink(const QString& op)
{
    note(op);
    linked_.reset();
}

template <typename Body>
bool SimulatedLink::onLinked(const QString& op, const QStringList& args, Body&& body)
{
    enter(op, args);
    if (!linked_ || failing(op)) return done(op, args, false);
    return done(op, args, body(*linked_));
}

template <typename Body>
bool SimulatedLink::onLoad(const QString& op, const QStringList& args, Body&& body)
{
    enter(op, args);
    if (!linked_ || linked_->faults.failLoads || failing(op)) return done(op, args, false);
    body(*linked_);
    return done(op, args, true);
}

void SimulatedLink::countRecord(const QString& op, const QStringList& args)
{
    if (linked_->faults.dropAfterRecords >= 0 && recordsRead_ >= linked_->faults.dropAfterRecords) lose(op, args);
    ++recordsRead_;
}

// ---- ZK family -----------------------------------------------------------------------------

bool SimulatedZk::linkTo(const QString& key, const QString& op, const QStringList& args)
{
    if (!link(key, op, args)) {
        lastError_ = -2;
        return false;
    }
    logBuffer_.clear();
    logPos_ = 0;
    userBuffer_.clear();
    userPos_ = 0;
    userListLoaded_ = templatesLoaded_ = false;
    return true;
}

void SimulatedZk::setCommPort(int port)
{
    commPort_ = port;
    note(QStringLiteral("CommPort"), A({port}));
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
    unlink(QStringLiteral("CloseConnection"));
}

bool SimulatedZk::SetDeviceEnabled(int machineNo, bool enabled)
{
    return onLinked(QStringLiteral("SetDeviceEnabled"), A({machineNo, enabled}), [&](Terminal& t) {
        t.enabled = enabled;
        return true;
    });
}

bool SimulatedZk::ReloadDeviceData(int machineNo)
{
    return onLinked(QStringLiteral("ReloadDeviceData"), A({machineNo}), [](Terminal&) { return true; });
}

bool SimulatedZk::ReadLastErrorCode(int& errorCode)
{
    errorCode = lastError_;
    return done(QStringLiteral("ReadLastErrorCode"), A({errorCode}), true);
}

bool SimulatedZk::LoadAttendanceLog(int machineNo)
{
    return onLoad(QStringLiteral("LoadAttendanceLog"), A({machineNo}), [&](Terminal& t) {
        logBuffer_ = t.attendanceLog;
        logPos_ = 0;
        recordsRead_ = 0;
    });
}

bool SimulatedZk::EraseAttendanceLog(int machineNo)
{
    return onLinked(QStringLiteral("EraseAttendanceLog"), A({machineNo}), [](Terminal& t) {
        t.attendanceLog.clear();
        return true;
    });
}

const AttendanceRecord* SimulatedZk::nextRecord(const QString& op, const QStringList& args)
{
    if (logPos_ >= logBuffer_.size()) return nullptr;
    countRecord(op, args);
    return &logBuffer_[logPos_++];
}

bool SimulatedZk::NextAttendanceRecord(int machineNo, QString& enrolNo, int& code, int& inOutMode, int& year,
                                       int& month, int& day, int& hour, int& minute, int& second, int& workCode)
{
    const QString op = QStringLiteral("NextAttendanceRecord");
    const QStringList args = A({machineNo});
    return onLinked(op, args, [&](Terminal&) {
        const AttendanceRecord* r = nextRecord(op, args);
        if (!r) return false;
        enrolNo = r->enrolNo;
        code = r->code;
        inOutMode = r->inOutMode;
        splitMoment(r->at, year, month, day, hour, minute);
        second = r->at.time().second();
        workCode = r->workCode;
        return true;
    });
}

bool SimulatedZk::NextAttendanceRecordNumeric(int machineNo, int& secondValue, int& enrolNo, int& fourthValue,
                                              int& fifthValue, int& inOutMode, int& year, int& month, int& day,
                                              int& hour, int& minute)
{
    const QString op = QStringLiteral("NextAttendanceRecordNumeric");
    const QStringList args = A({machineNo, secondValue, fourthValue});
    return onLinked(op, args, [&](Terminal& t) {
        const AttendanceRecord* r = nextRecord(op, args);
        if (!r) return false;
        secondValue = t.machineNumber;
        bool ok = false;
        enrolNo = r->enrolNo.toInt(&ok);
        if (!ok) enrolNo = 0;
        fourthValue = t.machineNumber;
        fifthValue = r->code;
        inOutMode = r->inOutMode;
        splitMoment(r->at, year, month, day, hour, minute);
        return true;
    });
}

bool SimulatedZk::LoadUserList(int machineNo)
{
    return onLoad(QStringLiteral("LoadUserList"), A({machineNo}), [&](Terminal& t) {
        userBuffer_.clear();
        for (const User& u : t.users) userBuffer_.push_back(u);
        userPos_ = 0;
        recordsRead_ = 0;
        userListLoaded_ = true;
    });
}

bool SimulatedZk::LoadFingerprintTemplates(int machineNo)
{
    return onLoad(QStringLiteral("LoadFingerprintTemplates"), A({machineNo}),
                  [&](Terminal&) { templatesLoaded_ = true; });
}

bool SimulatedZk::nextUser(const QString& op, int machineNo, QString& enrolNo, QString& name, QString& password,
                           int& privilege, bool& enabled)
{
    return onLinked(op, A({machineNo}), [&](Terminal&) {
        if (!userListLoaded_ || userPos_ >= userBuffer_.size()) return false;
        countRecord(op, A({machineNo}));
        const User& u = userBuffer_[userPos_++];
        enrolNo = u.enrolNo;
        name = u.name;
        password = u.password;
        privilege = u.privilege;
        enabled = u.enabled;
        lastCard_ = u.card;
        return true;
    });
}

bool SimulatedZk::NextUserRecord(int machineNo, QString& enrolNo, QString& name, QString& password, int& privilege,
                                 bool& enabled)
{
    return nextUser(QStringLiteral("NextUserRecord"), machineNo, enrolNo, name, password, privilege, enabled);
}

bool SimulatedZk::NextUserRecordNumeric(int machineNo, int& enrolNo, QString& name, QString& password,
                                        int& privilege, bool& enabled)
{
    QString text;
    if (!nextUser(QStringLiteral("NextUserRecordNumeric"), machineNo, text, name, password, privilege, enabled))
        return false;
    enrolNo = text.toInt();
    return true;
}

bool SimulatedZk::writeUser(const QString& op, const QStringList& args, const QString& enrolNo,
                            const QString& name, const QString& password, int privilege, bool enabled)
{
    return onLinked(op, args, [&](Terminal& t) {
        User& u = t.users[enrolNo];
        u.enrolNo = enrolNo;
        u.name = name;
        u.password = password;
        u.privilege = privilege;
        u.enabled = enabled;
        if (pendingCardSet_) {
            u.card = pendingCard_;
            pendingCardSet_ = false;
        }
        return true;
    });
}

bool SimulatedZk::WriteUserRecord(int machineNo, const QString& enrolNo, const QString& name,
                                  const QString& password, int privilege, bool enabled)
{
    return writeUser(QStringLiteral("WriteUserRecord"), A({machineNo, enrolNo, name, password, privilege, enabled}),
                     enrolNo, name, password, privilege, enabled);
}

bool SimulatedZk::WriteUserRecordNumeric(int machineNo, int enrolNo, const QString& name, const QString& password,
                                         int privilege, bool enabled)
{
    return writeUser(QStringLiteral("WriteUserRecordNumeric"),
                     A({machineNo, enrolNo, name, password, privilege, enabled}), QString::number(enrolNo), name,
                     password, privilege, enabled);
}

namespace {
// Removes a user with the templates of all ten fingers.
void removeUser(Terminal& t, const QString& enrolNo)
{
    t.users.remove(enrolNo);
    for (int f = 0; f < 10; ++f) t.templates.remove({enrolNo, f});
}
} // namespace

bool SimulatedZk::DeleteUserEnrollment(int machineNo, const QString& enrolNo, int backupNo)
{
    return onLinked(QStringLiteral("DeleteUserEnrollment"), A({machineNo, enrolNo, backupNo}), [&](Terminal& t) {
        if (!t.users.contains(enrolNo)) return false;
        if (backupNo == 12 || backupNo == 15)
            removeUser(t, enrolNo);
        else if (backupNo >= 0 && backupNo < 10)
            t.templates.remove({enrolNo, backupNo});
        return true;
    });
}

bool SimulatedZk::DeleteUserEnrollmentNumeric(int machineNo, int enrolNo, int enrolMachineNo, int backupNo)
{
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo});
    return onLinked(QStringLiteral("DeleteUserEnrollmentNumeric"), args, [&](Terminal& t) {
        const QString key = QString::number(enrolNo);
        if (!t.users.contains(key)) return false;
        if (backupNo == 12)
            removeUser(t, key);
        else
            t.users[key].card.clear();
        return true;
    });
}

bool SimulatedZk::EraseAllDeviceData(int machineNo)
{
    return onLinked(QStringLiteral("EraseAllDeviceData"), A({machineNo}), [](Terminal& t) {
        t.users.clear();
        t.templates.clear();
        t.attendanceLog.clear();
        return true;
    });
}

bool SimulatedZk::ReadFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger,
                                              QString& templateText, int& length)
{
    return onLinked(QStringLiteral("ReadFingerprintTemplateText"), A({machineNo, enrolNo, finger}), [&](Terminal& t) {
        if (!t.templates.contains({enrolNo, finger})) return false;
        templateText = t.templates.value({enrolNo, finger}).text;
        length = int(templateText.size());
        return true;
    });
}

bool SimulatedZk::WriteFingerprintTemplateText(int machineNo, const QString& enrolNo, int finger,
                                               const QString& templateText)
{
    return onLinked(QStringLiteral("WriteFingerprintTemplateText"), A({machineNo, enrolNo, finger}),
                    [&](Terminal& t) {
                        t.templates[{enrolNo, finger}] = {templateText, 0};
                        return true;
                    });
}

bool SimulatedZk::WriteFlaggedFingerprintTemplate(int machineNo, const QString& enrolNo, int finger, int flag,
                                                  const QString& templateText)
{
    return onLinked(QStringLiteral("WriteFlaggedFingerprintTemplate"), A({machineNo, enrolNo, finger, flag}),
                    [&](Terminal& t) {
                        t.templates[{enrolNo, finger}] = {templateText, flag};
                        return true;
                    });
}

bool SimulatedZk::ReadCardText(QString& card)
{
    const QString op = QStringLiteral("ReadCardText");
    enter(op, {});
    if (!linked_ || failing(op)) return done(op, {}, false);
    card = lastCard_;
    return done(op, {}, true);
}

bool SimulatedZk::SetPendingCardText(const QString& card)
{
    const QString op = QStringLiteral("SetPendingCardText");
    if (failing(op)) return done(op, A({card}), false);
    pendingCard_ = card;
    pendingCardSet_ = true;
    return done(op, A({card}), true);
}

bool SimulatedZk::SetPendingCardNumber(int index, int card)
{
    pendingCard_ = card == 0 ? QString() : QString::number(card);
    pendingCardSet_ = true;
    return done(QStringLiteral("SetPendingCardNumber"), A({index, card}), true);
}

bool SimulatedZk::SetDeviceClock(int machineNo, int year, int month, int day, int hour, int minute, int second)
{
    const QStringList args = A({machineNo, year, month, day, hour, minute, second});
    return onLinked(QStringLiteral("SetDeviceClock"), args, [&](Terminal& t) {
        if (second < 0 || second > 59) return false;
        t.clock = {machineNo, year, month, day, hour, minute, second};
        return true;
    });
}

bool SimulatedZk::ReadDeviceInfoText(int machineNo, QString& text)
{
    return onLinked(QStringLiteral("ReadDeviceInfoText"), A({machineNo}), [&](Terminal& t) {
        text = t.address;
        return true;
    });
}

// ---- SMACKBIO family -----------------------------------------------------------------------

bool SimulatedSb::linkTo(const QString& key, const QString& op, const QStringList& args)
{
    if (!link(key, op, args)) return false;
    passPos_ = passEnd_ = 0;
    idBuffer_.clear();
    idPos_ = 0;
    return true;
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
    unlink(QStringLiteral("CloseLink"));
}

void SimulatedSb::PrepareLink()
{
    note(QStringLiteral("PrepareLink"));
}

bool SimulatedSb::LoadPassLog(int machineNo)
{
    return onLoad(QStringLiteral("LoadPassLog"), A({machineNo}), [&](Terminal& t) {
        passPos_ = t.handsOverFullLog ? 0 : t.passesHandedOver;
        passEnd_ = t.passLog.size();
        recordsRead_ = 0;
    });
}

bool SimulatedSb::NextPassRecord(int machineNo, int& secondValue, int& enrolNo, int& fourthValue, int& code,
                                 int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    const QString op = QStringLiteral("NextPassRecord");
    const QStringList args = A({machineNo});
    return onLinked(op, args, [&](Terminal& t) {
        if (passPos_ >= passEnd_ || passPos_ >= t.passLog.size()) return false;
        countRecord(op, args);
        const PassRecord r = t.passLog[passPos_++];
        // A record counts as handed over once it has been read.
        t.passesHandedOver = std::max(t.passesHandedOver, passPos_);
        secondValue = t.machineNumber;
        enrolNo = r.enrolNo;
        fourthValue = t.machineNumber;
        code = r.code;
        splitMoment(r.at, year, month, day, hour, minute);
        second = r.at.time().second();
        return true;
    });
}

bool SimulatedSb::LoadEnrolledIds(int machineNo)
{
    return onLoad(QStringLiteral("LoadEnrolledIds"), A({machineNo}), [&](Terminal& t) {
        idBuffer_ = t.enrollments;
        idPos_ = 0;
    });
}

bool SimulatedSb::NextEnrolledId(int machineNo, int& enrolNo, int& enrolMachineNo, int& backupNo, int& privilege,
                                 int& enabled)
{
    return onLinked(QStringLiteral("NextEnrolledId"), A({machineNo}), [&](Terminal&) {
        if (idPos_ >= idBuffer_.size()) return false;
        const Enrollment& e = idBuffer_[idPos_++];
        enrolNo = e.enrolNo;
        enrolMachineNo = e.enrolMachineNo;
        backupNo = e.backupNo;
        privilege = e.privilege;
        enabled = e.enabled;
        return true;
    });
}

bool SimulatedSb::ReadEnrolleeName(int machineNo, int enrolNo, QString& name)
{
    return onLinked(QStringLiteral("ReadEnrolleeName"), A({machineNo, enrolNo}), [&](Terminal& t) {
        if (!t.names.contains(enrolNo)) return false;
        name = t.names.value(enrolNo);
        return true;
    });
}

bool SimulatedSb::WriteEnrolleeName(int machineNo, int enrolNo, QString& name)
{
    return onLinked(QStringLiteral("WriteEnrolleeName"), A({machineNo, enrolNo, name}), [&](Terminal& t) {
        t.names[enrolNo] = name;
        return true;
    });
}

namespace {
Enrollment* findEnrollment(Terminal& t, int enrolNo, int backupNo)
{
    for (Enrollment& e : t.enrollments)
        if (e.enrolNo == enrolNo && e.backupNo == backupNo) return &e;
    return nullptr;
}

// The entry under (enrolNo, backupNo), added when there is none.
Enrollment& enrollmentAt(Terminal& t, int enrolNo, int backupNo)
{
    if (Enrollment* e = findEnrollment(t, enrolNo, backupNo)) return *e;
    t.enrollments.push_back({});
    return t.enrollments.back();
}
} // namespace

bool SimulatedSb::ReadEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int& privilege,
                                       QVariant& data, int& password)
{
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo});
    return onLinked(QStringLiteral("ReadEnrollmentRecord"), args, [&](Terminal& t) {
        Enrollment* e = findEnrollment(t, enrolNo, backupNo);
        if (!e) return false;
        privilege = e->privilege;
        data = e->data;
        password = e->password;
        return true;
    });
}

bool SimulatedSb::WriteEnrollmentRecord(int machineNo, int enrolNo, int enrolMachineNo, int backupNo, int privilege,
                                        QVariant& data, int password)
{
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo, privilege});
    return onLinked(QStringLiteral("WriteEnrollmentRecord"), args, [&](Terminal& t) {
        enrollmentAt(t, enrolNo, backupNo) = {enrolNo, enrolMachineNo, backupNo, privilege, 1, data, password};
        return true;
    });
}

bool SimulatedSb::WriteEnrollmentValue(int machineNo, int enrolNo, int backupNo, int privilege, QVariant& scratch,
                                       int value)
{
    Q_UNUSED(scratch);
    const QStringList args = A({machineNo, enrolNo, backupNo, privilege, value});
    return onLinked(QStringLiteral("WriteEnrollmentValue"), args, [&](Terminal& t) {
        if (value == 0) {
            auto& v = t.enrollments;
            v.erase(std::remove_if(v.begin(), v.end(),
                                   [&](const Enrollment& x) { return x.enrolNo == enrolNo && x.backupNo == backupNo; }),
                    v.end());
            return true;
        }
        enrollmentAt(t, enrolNo, backupNo) = {enrolNo, 1, backupNo, privilege, 1, value, 0};
        return true;
    });
}

bool SimulatedSb::ChangeEnrolleePrivilege(int machineNo, int enrolNo, int enrolMachineNo, int backupNo,
                                          int privilege)
{
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo, privilege});
    return onLinked(QStringLiteral("ChangeEnrolleePrivilege"), args, [&](Terminal& t) {
        Enrollment* e = findEnrollment(t, enrolNo, backupNo);
        if (!e) return false;
        e->privilege = privilege;
        return true;
    });
}

bool SimulatedSb::WipeTerminalData(int machineNo)
{
    return onLinked(QStringLiteral("WipeTerminalData"), A({machineNo}), [](Terminal& t) {
        t.enrollments.clear();
        t.names.clear();
        return true;
    });
}

bool SimulatedSb::RemoveEnrollment(int machineNo, int enrolNo, int enrolMachineNo, int backupNo)
{
    const QStringList args = A({machineNo, enrolNo, enrolMachineNo, backupNo});
    return onLinked(QStringLiteral("RemoveEnrollment"), args, [&](Terminal& t) {
        auto& v = t.enrollments;
        const auto before = v.size();
        v.erase(std::remove_if(v.begin(), v.end(),
                               [&](const Enrollment& x) {
                                   return x.enrolNo == enrolNo && (backupNo == 12 || x.backupNo == backupNo);
                               }),
                v.end());
        if (backupNo == 12) t.names.remove(enrolNo);
        return v.size() != before;
    });
}

bool SimulatedSb::SetTerminalEnabled(int machineNo, int enabled)
{
    return onLinked(QStringLiteral("SetTerminalEnabled"), A({machineNo, enabled}), [&](Terminal& t) {
        t.enabled = enabled != 0;
        return true;
    });
}

} // namespace sim
