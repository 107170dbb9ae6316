/*
 * Exercises the automatic mailing of the day's attendance list at four levels: the pure rule that
 * decides whether a mail is due, the timer object that applies it, the building of the message,
 * and whole sends to a fake SMTP server. The timer tests replace the mail object's clock, send and
 * statusText callbacks, so hours pass within a loop and outcomes are chosen by the test. Both
 * fixtures that need a database write one KOOPERATIF row and set the machine role and SMS flag on
 * the shared dm before a tick or command reads them. The server tests take connection settings
 * either from an SmtpSettings value passed directly or from the mail/ keys of the configuration,
 * which the unreplaced send uses.
 */
#include "messaging/dailymail.h"
#include "messaging/maillayouts.h"
#include "messaging/smtpmail.h"
#include "fakegateway.h"
#include "smtpfake.h"

#include "data/config.h"
#include "data/paths.h"
#include "reports/reportrenderer.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QWidget>

using dailymail::MailKind;

namespace {

// Builds a moment in March 2026. Tests that stay within one day leave the day at 4 and give only
// the time; passing 5 moves to the following day.
QDateTime at(const char* time, int day = 4)
{
    return QDateTime(QDate(2026, 3, day), QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")));
}

} // namespace

// Each row is the due case with one condition changed, so a failing row points at the condition
// that broke. The set time and the retry time are both inclusive: 17:29:59 is too early and
// 17:30:00 is due; with a retry at 17:45:00, 17:44:59 is too early and 17:45:00 is due.
TEST(DailyMailRule, TheDaysListIsDueOnceTheSetTimeHasComeOnAnOnlineServer)
{
    struct Case {
        const char* name;
        const char* role;
        const char* tel1;
        const char* recipient;
        const char* mailTime;   // nullptr: empty
        int absentSms;
        const char* now;
        bool sentToday;
        bool busy;
        const char* retryAt;    // nullptr: no failure
        bool due;
    };
    const Case cases[] = {
        {"one second before", "server", "Online", "a@b.tr", "17:30:00", 0, "17:29:59", false, false, nullptr, false},
        {"at the second", "server", "Online", "a@b.tr", "17:30:00", 0, "17:30:00", false, false, nullptr, true},
        {"a missed second is not lost", "server", "Online", "a@b.tr", "17:30:00", 0, "17:45:00", false, false, nullptr, true},
        {"never twice a day", "server", "Online", "a@b.tr", "17:30:00", 0, "17:30:01", true, false, nullptr, false},
        {"a client sends nothing", "client", "Online", "a@b.tr", "17:30:00", 0, "17:30:00", false, false, nullptr, false},
        {"offline sends nothing", "server", "Ofline", "a@b.tr", "17:30:00", 0, "17:30:00", false, false, nullptr, false},
        {"no first recipient", "server", "Online", " ", "17:30:00", 0, "17:30:00", false, false, nullptr, false},
        {"time 00:00:00 is off", "server", "Online", "a@b.tr", "00:00:00", 0, "17:30:00", false, false, nullptr, false},
        {"no time is off", "server", "Online", "a@b.tr", nullptr, 0, "17:30:00", false, false, nullptr, false},
        {"absent-student SMS screen open", "server", "Online", "a@b.tr", "17:30:00", 1, "17:30:00", false, false, nullptr, false},
        {"another send is open", "server", "Online", "a@b.tr", "17:30:00", 0, "17:30:00", false, true, nullptr, false},
        {"before the retry time", "server", "Online", "a@b.tr", "17:30:00", 0, "17:44:59", false, false, "17:45:00", false},
        {"at the retry time", "server", "Online", "a@b.tr", "17:30:00", 0, "17:45:00", false, false, "17:45:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dailymail::TickState s;
        s.machineRole = QString::fromLatin1(c.role);
        s.tel1 = QString::fromLatin1(c.tel1);
        s.recipient1 = QString::fromLatin1(c.recipient);
        // A null entry becomes a default QTime, which is invalid, while "00:00:00" parses to a
        // valid midnight. Both must mean switched off, so the rule cannot rely on validity alone.
        s.mailTime = c.mailTime ? QTime::fromString(QString::fromLatin1(c.mailTime), QStringLiteral("HH:mm:ss")) : QTime();
        s.absentSmsOpen = c.absentSms;
        s.now = at(c.now);
        // Derived from the simulated moment, so s.now has to be set first. Without a mail today
        // the last one is dated yesterday, which also proves that an earlier day's mail does not
        // block today's.
        s.lastSent = c.sentToday ? s.now.date() : s.now.date().addDays(-1);
        s.busy = c.busy;
        // Left at its default when no send has failed, so the rows without a retry time test the
        // set time alone.
        if (c.retryAt) s.retryAt = at(c.retryAt);
        EXPECT_EQ(dailymail::mailDue(s), c.due);
    }
}

namespace {

// The settings row of a server that mails the day's list at 17:30:00.
class DailyMailTimer : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GONADRES1, GONADRES2, KULLANICI, MAILSAAT) "
                 "VALUES ('1', 'ÇAĞRI İNŞAAT A.Ş.', 'Online', 'mudur@cagri.example', '', 'yoklama@cagri.example', '17:30:00')");
        // Committed before any tick, so the settings are in place when the mail object looks at
        // them.
        dm->commit();
        dm->MachineRole = "server";
        dm->AbsentSmsOpen = 0;
    }
    // Ticks of the timer from first to last every `step` seconds; the send fails before
    // serverUp. Returns the times of the sends that went out.
    QList<QDateTime> run(dailymail::DailyMail& mail, const QDateTime& first, const QDateTime& last, int step,
                         const QDateTime& serverUp = {}, const std::function<void(const QDateTime&)>& before = {})
    {
        QList<QDateTime> sent;
        // This one variable is both the loop counter and what mail.clock returns, so the mail
        // object sees exactly the time of the tick. The callbacks hold references to locals of
        // this call: after run returns, the same mail object may be ticked only through another
        // run, which replaces them.
        QDateTime now = first;
        mail.clock = [&] { return now; };
        mail.send = [&](MailKind) {
            ++attempts;
            dailymail::SendOutcome o;
            // An invalid serverUp, the default, means that every send succeeds. Otherwise sends
            // fail until that moment and succeed from it on, the moment itself included.
            o.ok = !serverUp.isValid() || now >= serverUp;
            if (o.ok) sent << now;
            else o.error = "Failed to connect to 127.0.0.1 port 587";
            return o;
        };
        mail.statusText = [&](QWidget*, const QString& text) {
            // Empty texts are dropped, so the size of statusTexts counts only what is actually
            // said and not the clearing of the status line.
            if (!text.isEmpty()) statusTexts << text;
        };
        for (; now <= last; now = now.addSecs(step)) {
            // Runs ahead of the tick so that a state change made for a moment already holds when
            // that moment is judged.
            if (before) before(now);
            mail.tick(nullptr);
        }
        return sent;
    }
    // Counts sends that were started, failed ones included, and adds up over several runs in one
    // test. A test that loops over cases has to reset it itself.
    int attempts = 0;
    QStringList statusTexts;
};

} // namespace

// The ticks fall at 17:29:59, 17:30:00 and 17:30:01. The first is early, the second sends and
// records 4 March as the last sent date, and the third finds that date and stays quiet.
TEST_F(DailyMailTimer, ThreeTicksAroundTheSetSecondSendOneMail)
{
    dailymail::DailyMail mail;
    const auto sent = run(mail, at("17:29:59"), at("17:30:01"), 1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], at("17:30:00"));
    EXPECT_EQ(dailymail::lastSentDate(), QDate(2026, 3, 4));
    EXPECT_TRUE(testing_support::messages().contains("Personel Günlük Yoklama Listesi E-Mail Adresi Gönderilmiştir!"));
}

TEST_F(DailyMailTimer, AFirstTickAfterTheSetTimeStillSendsOnce)
{
    dailymail::DailyMail mail;
    EXPECT_EQ(run(mail, at("17:45:00"), at("17:50:00"), 1).size(), 1);
}

// The sent date must outlive the mail object, or a restart in the evening would mail the list a
// second time. The inner block ends the first object's life, and a fresh one then has only stored
// state to go by.
TEST_F(DailyMailTimer, ARestartAfterTheMailSendsNothingUntilTheNextDay)
{
    {
        dailymail::DailyMail mail;
        ASSERT_EQ(run(mail, at("17:30:00"), at("17:30:02"), 1).size(), 1);
    }
    Config::instance().reset();   // the program starts again and reads its configuration
    dailymail::DailyMail again;
    EXPECT_TRUE(run(again, at("17:31:00"), at("23:59:00"), 60).isEmpty());
    // Ticks at 17:29, 17:30 and 17:31 of the next day. Exactly one mail at 17:30 shows that the
    // stored date blocks its own day only.
    const auto next = run(again, at("17:29:00", 5), at("17:31:00", 5), 60);
    ASSERT_EQ(next.size(), 1);
    EXPECT_EQ(next[0], at("17:30:00", 5));
}

// With the server back at 17:50, the sends at 17:30 and 17:45 fail and the one at 18:00 succeeds:
// three attempts in 2401 one-second ticks. The retry is counted in quarter hours from the failure,
// so a server that returns at 17:50 is not noticed before 18:00.
TEST_F(DailyMailTimer, AFailedSendIsSaidOnceAndTriedAgainEveryQuarterHour)
{
    dailymail::DailyMail mail;
    const auto sent = run(mail, at("17:30:00"), at("18:10:00"), 1, at("17:50:00"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], at("18:00:00"));
    EXPECT_EQ(attempts, 3);   // 17:30, 17:45, 18:00
    ASSERT_EQ(statusTexts.size(), 2);
    EXPECT_TRUE(statusTexts[0].contains("Failed to connect"));
    // No box for a failure of the unattended server.
    EXPECT_FALSE(testing_support::messages().kinds.empty());
    for (msg::Kind k : testing_support::messages().kinds) EXPECT_EQ(k, msg::Kind::Info);
}

TEST_F(DailyMailTimer, AClientOfflineOrSwitchedOffInstallationSendsNothing)
{
    struct Case {
        const char* name;
        const char* role;
        const char* update;
    };
    // The rows build on each other because they change the same database row: the second leaves
    // TEL1 at 'Ofline', so the third has to set 'Online' again for the time 00:00:00 to be the
    // only reason for silence.
    const Case cases[] = {
        {"client", "client", nullptr},
        {"offline", "server", "UPDATE KOOPERATIF SET TEL1 = 'Ofline'"},
        {"switched off", "server", "UPDATE KOOPERATIF SET TEL1 = 'Online', MAILSAAT = '00:00:00'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->MachineRole = QString::fromLatin1(c.role);
        if (c.update) dm->exec(QString::fromLatin1(c.update));
        dailymail::DailyMail mail;
        // The counter belongs to the fixture and not to the case, so it starts again here.
        // Checking it as well as the empty result shows that no send was even tried, since a
        // failed one would not appear in the list.
        attempts = 0;
        EXPECT_TRUE(run(mail, at("17:29:00"), at("23:59:00"), 30).isEmpty());
        EXPECT_EQ(attempts, 0);
    }
}

// From 17:30:00 on the mail is due by time but held by the flag. At 17:40:00 the callback clears
// the flag before the tick, so the mail goes in that same tick and is delayed, not lost.
TEST_F(DailyMailTimer, TheAbsentStudentSmsScreenHoldsTheMailUntilItCloses)
{
    dailymail::DailyMail mail;
    const auto sent = run(mail, at("17:29:00"), at("18:00:00"), 30, {},
                          [](const QDateTime& now) { dm->AbsentSmsOpen = now < at("17:40:00") ? 1 : 0; });
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], at("17:40:00"));
}

// The clock stands at 17:30:00 throughout, so the inner tick would be due if the open send did not
// block it. Without that block the send would call tick, which would call send again without end.
TEST_F(DailyMailTimer, NoTickStartsASendWhileACommandsSendIsOpen)
{
    dailymail::DailyMail mail;
    int ticksInside = 0;
    QDateTime now = at("17:30:00");
    mail.clock = [&] { return now; };
    mail.send = [&](MailKind) {
        ++attempts;
        // The timer keeps ticking while the command's send runs.
        mail.tick(nullptr);
        ++ticksInside;
        return dailymail::SendOutcome{true, {}, 0};
    };
    mail.command(MailKind::AbsentList, nullptr);
    EXPECT_EQ(attempts, 1);
    // Shows that the inner tick was really reached and returned; attempts alone would also be 1 if
    // it had never run.
    EXPECT_EQ(ticksInside, 1);
    EXPECT_TRUE(testing_support::messages().contains("Tam Gün Gelmeyen Personeller E-Mail Gönderilmiştir!"));
    // The command marks nothing: the day's automatic mail still goes.
    mail.tick(nullptr);
    EXPECT_EQ(attempts, 2);
}

class DailyMailHooks : public testing_support::TempEnvironment {};

TEST_F(DailyMailHooks, TheTimerAndBothCommandsHangOnTheWindowsHooks)
{
    struct Window : QWidget {};
    // The installer accepts this local type, so what it relies on is the names of these three
    // members and not a particular window class.
    struct Hooks {
        std::function<void(Window&)> mailTick, mailCommand1, mailCommand2;
    } hooks;
    dailymail::installDailyMailHooks(hooks);
    // Calling an empty std::function throws, so the test stops here if a hook was not filled.
    ASSERT_TRUE(hooks.mailTick && hooks.mailCommand1 && hooks.mailCommand2);
    QList<MailKind> sent;
    auto& mail = dailymail::dailyMail();
    // dailyMail() hands out a shared object that outlives this test, so its real send is kept and
    // put back afterwards. The replacement refers to the local list and must not stay behind.
    const auto keep = mail.send;
    mail.send = [&](MailKind k) {
        sent << k;
        return dailymail::SendOutcome{true, {}, 0};
    };
    Window w;
    hooks.mailCommand1(w);
    hooks.mailCommand2(w);
    hooks.mailTick(w);   // no database: nothing is due
    mail.send = keep;
    EXPECT_EQ(sent, (QList<MailKind>{MailKind::DailyList, MailKind::AbsentList}));
}

// A line break inside an address or title would end its header line and let the rest be read as a
// header of its own, such as a Bcc. The message is first shown to build correctly, so each later
// refusal comes from the one changed field.
TEST(SmtpMessage, AddressesAndTitlesWithLineBreaksAreRefused)
{
    MailMessage m;
    m.from = {"ÇAĞRI İNŞAAT A.Ş.", "yoklama@cagri.example"};
    m.to = {{"ÇAĞRI İNŞAAT A.Ş.", "mudur@cagri.example"}, {"ÇAĞRI İNŞAAT A.Ş.", ""}};
    m.subject = "Personel Günlük Yoklama Listesi";
    m.body = "gövde";
    QString error;
    const QByteArray mime = buildMime(m, QDateTime(QDate(2026, 3, 4), QTime(17, 30)), &error);
    ASSERT_FALSE(mime.isEmpty()) << error.toStdString();
    // The subject contains letters outside ASCII, which a plain header cannot carry, so it has to
    // appear as a Base64 encoded word in UTF-8.
    EXPECT_TRUE(mime.contains("Subject: =?UTF-8?B?"));
    EXPECT_FALSE(mime.contains("Bcc"));
    EXPECT_EQ(mime.count("mudur@cagri.example"), 1);   // the empty second address is left out

    struct Case {
        const char* name;
        MailAddress from, to;
    };
    const Case cases[] = {
        {"CR LF in the recipient", {"A", "yoklama@cagri.example"}, {"A", "mudur@cagri.example\r\nRCPT TO:<x@y.z>"}},
        {"LF in the title", {"A", "yoklama@cagri.example"}, {"ÇAĞRI\nBcc: x@y.z", "mudur@cagri.example"}},
        {"CR in the sender", {"A", "yoklama@cagri.example\r"}, {"A", "mudur@cagri.example"}},
        {"sender without an address", {"A", ""}, {"A", "mudur@cagri.example"}},
    };
    // A refusal is an empty result together with an error text. An empty sender is refused,
    // whereas the empty second recipient above is merely skipped while another one remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessage bad = m;
        bad.from = c.from;
        bad.to = {c.to};
        // Cleared for each case so that the text of the previous refusal cannot satisfy the check
        // below.
        error.clear();
        EXPECT_TRUE(buildMime(bad, QDateTime::currentDateTime(), &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

namespace {

// Serves as both the login name and the sender address, which is why the mail_from of a delivered
// mail is compared with it.
const QString kUser = QStringLiteral("yoklama@cagri.example");
// Distinctive enough to be searched for in the messages shown to the user, where it must not turn
// up.
const QString kPassword = QStringLiteral("Gizli-Parola-42");

// An office with a number of active cards, a server that mails the day's list, and a real
// SMTP server on loopback that only this test trusts.
class DailyMailSmtp : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // certificate.
        ASSERT_TRUE(SmtpFake::makeCertificate(root(), "smtp", &cert_, &key_));
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GONADRES1, GONADRES2, KULLANICI, PAROLA, MAILSAAT) "
                 "VALUES ('1', 'ÇAĞRI İNŞAAT A.Ş.', 'Online', 'mudur@cagri.example', 'ik@cagri.example', ?, ?, '17:30:00')",
                 {kUser, Config::instance().encryptSecret(kPassword)});
        dm->commit();
        // Opened only after the row has been committed. The test of the failures repeats this
        // order after each change to the row.
        dm->IBkoop.open();
        dm->MachineRole = "server";
        dm->AbsentSmsOpen = 0;
    }
    // Fills smtp_ for tests that pass the settings directly. The port is known only once the
    // server runs, so the start comes first, and the server's own certificate is named as the
    // trusted one. Tests that use the configuration set the same values there themselves.
    bool startServer(bool startTls = true)
    {
        if (!server_.start(root(), cert_, key_, startTls, kUser, kPassword)) return false;
        smtp_.host = "127.0.0.1";
        smtp_.port = server_.port();
        smtp_.caFile = cert_;
        smtp_.connectTimeoutMs = 5000;
        smtp_.totalTimeoutMs = 30000;
        return true;
    }
    // Card numbers follow from the counter: the first card gets SIRA 1, PARMAKIZINO 101, CARIKODU
    // 5001 and the surname "Işık 1". Counting restarts at 1 with each call, so a second call in
    // one test would repeat the numbers.
    void addCards(int n)
    {
        QSqlQuery q = dm->prepare("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM) VALUES (?, ?, ?, ?, ?, 'NORMAL')");
        for (int i = 1; i <= n; ++i) {
            q.bindValue(0, i);
            q.bindValue(1, 100 + i);
            q.bindValue(2, 5000 + i);
            q.bindValue(3, QStringLiteral("Çağrı"));
            q.bindValue(4, QStringLiteral("Işık %1").arg(i));
            Tdm::execPrepared(q);
        }
        // Drops the prepared statement so that it is no longer open when the transaction is
        // committed.
        q = QSqlQuery();
        dm->commit();
    }
    // The number of cards whose daily list fills `pages` pages.
    static int cardsForPages(int pages)
    {
        for (int n = 1; n < 2000; ++n) {
            const report::ReportDocument doc = maillayouts::dailyList(std::vector<QSqlRecord>(size_t(n)), QDate(2026, 3, 4));
            if (report::ReportRenderer(doc).pageCount() == pages) return n;
        }
        return -1;
    }
    // Collects the names in the order of the mail and, on the way, checks that each attachment was
    // recognised as a JPEG.
    QStringList attachmentNames(const QJsonObject& mail)
    {
        QStringList out;
        for (const auto& a : mail.value("attachments").toArray()) {
            EXPECT_TRUE(a.toObject().value("jpeg").toBool()) << a.toObject().value("name").toString().toStdString();
            out << a.toObject().value("name").toString();
        }
        return out;
    }
    // The numbers are not padded, and the comparison with the received names includes their order,
    // so page 10 must follow page 9 and not page 1.
    static QStringList pageNames(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i) out << QStringLiteral("YOKLAMA_%1.jpg").arg(i);
        return out;
    }
    SmtpFake server_;
    SmtpSettings smtp_;
    QString cert_, key_;
};

} // namespace

TEST_F(DailyMailSmtp, TheDaysListGoesToBothRecipientsAfterStartTlsWithEveryPage)
{
    ASSERT_TRUE(startServer());
    const int n = cardsForPages(3);
    ASSERT_GT(n, 0);
    addCards(n);
    // A picture of an earlier mail goes; another file of the folder stays.
    QDir().mkpath(paths::emailFolder());
    // Page 7 lies beyond the three pages sent below, so it cannot be overwritten; if it is gone
    // afterwards, it was deleted on purpose.
    QImage(10, 10, QImage::Format_RGB32).save(paths::emailFolder() + "/YOKLAMA_7.jpg", "JPEG");
    QFile keep(paths::emailFolder() + "/not.txt");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();

    const dailymail::SendOutcome o = dailymail::sendListMail(MailKind::DailyList, smtp_);
    ASSERT_TRUE(o.ok) << o.error.toStdString();
    EXPECT_EQ(o.pages, 3);

    const auto auths = server_.events("auth");
    ASSERT_EQ(auths.size(), 1);
    // The server notes whether the login arrived over an encrypted connection, so this shows that
    // STARTTLS came before the password.
    EXPECT_TRUE(auths[0].value("tls").toBool());
    EXPECT_TRUE(auths[0].value("ok").toBool());
    const auto mails = server_.events("mail");
    ASSERT_EQ(mails.size(), 1);
    // Both addresses are recipients of a single mail, in the order of the two address fields, and
    // not of two separate mails.
    EXPECT_EQ(mails[0].value("rcpt").toArray(), (QJsonArray{"mudur@cagri.example", "ik@cagri.example"}));
    EXPECT_EQ(mails[0].value("mail_from").toString(), kUser);
    EXPECT_EQ(mails[0].value("subject").toString(), "Personel Günlük Yoklama Listesi");
    EXPECT_EQ(mails[0].value("body").toString().trimmed(), "Personel Günlük Yoklama Listesi ektedir. Bilginize. ÇAĞRI İNŞAAT A.Ş.");
    EXPECT_TRUE(mails[0].value("to").toString().contains("ÇAĞRI İNŞAAT A.Ş."));
    EXPECT_EQ(attachmentNames(mails[0]), pageNames(3));

    EXPECT_TRUE(QFile::exists(paths::emailFolder() + "/YOKLAMA_3.jpg"));
    EXPECT_FALSE(QFile::exists(paths::emailFolder() + "/YOKLAMA_7.jpg"));
    EXPECT_TRUE(QFile::exists(paths::emailFolder() + "/not.txt"));
    // When the variable names a folder, the first page is copied there to be looked at.
    // QFile::copy does not overwrite, so a picture from an earlier run stays until it is removed.
    if (const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        QFile::copy(paths::emailFolder() + "/YOKLAMA_1.jpg", dir + "/YOKLAMA_1.jpg");
    }
}

TEST_F(DailyMailSmtp, TwelvePagesAreTwelveAttachmentsAndAnEmptyListNone)
{
    ASSERT_TRUE(startServer());
    // Sent before any card exists. An empty list is still a successful mail, with no pages and no
    // attachments.
    const dailymail::SendOutcome empty = dailymail::sendListMail(MailKind::DailyList, smtp_);
    ASSERT_TRUE(empty.ok) << empty.error.toStdString();
    EXPECT_EQ(empty.pages, 0);

    addCards(cardsForPages(12));
    const dailymail::SendOutcome o = dailymail::sendListMail(MailKind::DailyList, smtp_);
    ASSERT_TRUE(o.ok) << o.error.toStdString();
    const auto mails = server_.events("mail");
    // The server keeps its events for the whole test, so the empty mail is at index 0 and the
    // twelve-page one at index 1.
    ASSERT_EQ(mails.size(), 2);
    EXPECT_TRUE(attachmentNames(mails[0]).isEmpty());
    EXPECT_EQ(attachmentNames(mails[1]), pageNames(12));
}

TEST_F(DailyMailSmtp, TheAbsentListRunsTodaysRollCallAndMailsItsRows)
{
    ASSERT_TRUE(startServer());
    addCards(3);
    // Gives the first of the three cards an entry for today, which leaves two people absent.
    dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, SAAT) VALUES (1, 1, ?, 'Giriş', '08:00', '08:00')",
             {QDate::currentDate()});
    // The rows of an earlier roll call are not what goes out.
    dm->exec("INSERT INTO PERSONELDURUM (ADI, DURUM) VALUES ('ESKİ SATIR', 'Tam Gün Gelmedi')");
    dm->commit();
    const dailymail::SendOutcome o = dailymail::sendListMail(MailKind::AbsentList, smtp_);
    ASSERT_TRUE(o.ok) << o.error.toStdString();
    EXPECT_EQ(o.pages, 1);
    // The earlier row carries the same DURUM, so the count would be 3 had it survived. Two shows
    // that the roll call replaced the old rows before the list was made.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELDURUM WHERE DURUM = 'Tam Gün Gelmedi'").toInt(), 2);
    const auto mails = server_.events("mail");
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].value("subject").toString(), "Tam Gün Gelmeyen Personellerin Listesi");
    EXPECT_EQ(mails[0].value("body").toString().trimmed(), "Tam Gün Gelmeyen Personellerin Listesi ektedir. Bilginize. ÇAĞRI İNŞAAT A.Ş.");
}

TEST_F(DailyMailSmtp, AnUntrustedCertificateOrNoStartTlsSendsNoPasswordAndNoSuccess)
{
    struct Case {
        const char* name;
        bool startTls;
        bool trusted;
    };
    // Each row has one defect only: the first offers STARTTLS but its certificate is not the
    // trusted one, the second trusts the certificate but has no STARTTLS.
    const Case cases[] = {{"untrusted certificate", true, false}, {"no STARTTLS", false, true}};
    addCards(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case keeps its event lists free of the previous case.
        SmtpFake server;
        ASSERT_TRUE(server.start(root(), cert_, key_, c.startTls, kUser, kPassword));
        QString otherCert, otherKey;
        ASSERT_TRUE(SmtpFake::makeCertificate(root(), "other", &otherCert, &otherKey));
        Config::instance().set("mail/smtpHost", "127.0.0.1");
        Config::instance().set("mail/smtpPort", server.port());
        Config::instance().set("mail/caFile", c.trusted ? cert_ : otherCert);
        testing_support::messages().clear();
        dailymail::DailyMail mail;   // the real send, with the configuration's server
        mail.command(MailKind::DailyList, nullptr);
        EXPECT_TRUE(server.events("auth").isEmpty());
        EXPECT_TRUE(server.events("mail").isEmpty());
        EXPECT_FALSE(testing_support::messages().contains("Gönderilmiştir"));
        // A command answers the person who gave it, so its failure appears as exactly one error
        // box, unlike a failure of the timer, which goes to the status text.
        ASSERT_EQ(testing_support::messages().kinds.size(), 1u);
        EXPECT_EQ(testing_support::messages().kinds[0], msg::Kind::Error);
        EXPECT_FALSE(testing_support::messages().contains(kPassword));
    }
}

TEST_F(DailyMailSmtp, ASetTimeThatHasComeBringsOneMailToTheConfiguredServer)
{
    ASSERT_TRUE(startServer());
    addCards(5);
    Config::instance().set("mail/smtpHost", "127.0.0.1");
    Config::instance().set("mail/smtpPort", server_.port());
    Config::instance().set("mail/caFile", cert_);
    const QTime soon = QTime::currentTime().addSecs(60);
    // QTime wraps at midnight: 23:59:30 plus 60 seconds is 00:00:30, which is earlier than now.
    // The set time would then lie in the past of the same date, so the test is skipped in the last
    // minute of the day.
    if (soon < QTime::currentTime()) GTEST_SKIP() << "the minute ahead falls on the next day";
    dm->exec("UPDATE KOOPERATIF SET MAILSAAT = ?", {soon});
    dm->commit();
    dailymail::DailyMail mail;   // the real send; only the clock is moved on
    QDateTime now = QDateTime(QDate::currentDate(), soon.addSecs(-2));
    mail.clock = [&] { return now; };
    // Five ticks from two seconds before the set time to two seconds after it. They cross the
    // moment once, and the ticks after the send must not bring a second mail.
    for (int i = 0; i < 5; ++i, now = now.addSecs(1)) mail.tick(nullptr);
    const auto mails = server_.events("mail");
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(attachmentNames(mails[0]), pageNames(1));
    EXPECT_EQ(dailymail::lastSentDate(), QDate::currentDate());
    EXPECT_TRUE(testing_support::messages().contains("Personel Günlük Yoklama Listesi E-Mail Adresi Gönderilmiştir!"));
}

TEST_F(DailyMailSmtp, EveryFailureOfTheMailIsSaidInTurkishNamingWhatIsAtFault)
{
    // Through the menu command and the timer's status text, as the person meets them.
    ASSERT_TRUE(startServer());
    // Both work apart from one point: plain offers no STARTTLS, and distrusted is used with a CA
    // file that does not match its certificate. The fixture's own server has no defect and serves
    // the cases where the settings row is at fault.
    SmtpFake plain, distrusted;
    ASSERT_TRUE(plain.start(root(), cert_, key_, false, kUser, kPassword));
    ASSERT_TRUE(distrusted.start(root(), cert_, key_, true, kUser, kPassword));
    QString otherCert, otherKey;
    ASSERT_TRUE(SmtpFake::makeCertificate(root(), "other", &otherCert, &otherKey));
    addCards(2);
    const int closed = FakeGateway::refusingPort();
    struct Case {
        const char* name;
        QString sql;          // a change to the settings row
        QVariant value;
        int port;             // 0: no server set
        QString ca;
        QString said;         // what is said, up to the technical text in parentheses
    };
    // The expected texts stop at the opening parenthesis where technical detail follows, because
    // that part comes from the connection and is not fixed. Ports are filled in at run time, as
    // the servers choose them.
    const Case cases[] = {
        {"no server", {}, {}, 0, cert_,
         QStringLiteral("E-posta sunucusu ayarlanmamış: %1 dosyasının [mail] bölümüne smtpHost= satırıyla sunucunun adresi "
                        "yazılmalıdır.").arg(Config::filePath())},
        {"closed port", {}, {}, closed, cert_,
         QStringLiteral("E-posta sunucusu yanıt vermiyor: 127.0.0.1:%1 adresine bağlanılamadı. (").arg(closed)},
        {"no STARTTLS", {}, {}, plain.port(), cert_,
         QStringLiteral("E-posta sunucusu (127.0.0.1:%1) güvenli bağlantı (STARTTLS) sunmuyor; parola gönderilmedi. (")
             .arg(plain.port())},
        {"untrusted certificate", {}, {}, distrusted.port(), otherCert,
         QStringLiteral("E-posta sunucusunun (127.0.0.1:%1) güvenlik sertifikası doğrulanamadı; parola gönderilmedi. (")
             .arg(distrusted.port())},
        {"line break in the title", "UPDATE KOOPERATIF SET UNVANI = ?", QStringLiteral("ÇAĞRI\nİNŞAAT"), server_.port(),
         cert_, QStringLiteral("Firma Tanim ekranındaki \"Firma Adi\" bir satır sonu içeriyor; e-posta gönderilemedi.")},
        {"no sender", "UPDATE KOOPERATIF SET KULLANICI = ?", QString(), server_.port(), cert_,
         QStringLiteral("Firma Tanim ekranındaki \"Kullanici\" (gönderen e-posta adresi) boş; e-posta gönderilemedi.")},
        {"recipient not an address", "UPDATE KOOPERATIF SET GONADRES2 = ?", QStringLiteral("ik cagri.example"),
         server_.port(), cert_,
         QStringLiteral("Firma Tanim ekranındaki \"Gönderilecek Adres 2\" geçerli bir e-posta adresi değil (\"ik cagri.example\"); "
                        "e-posta gönderilemedi.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the changed columns back to good values first, or the line break of one case would
        // still be there in the next and be reported instead of its own fault.
        dm->exec("UPDATE KOOPERATIF SET UNVANI = 'ÇAĞRI İNŞAAT A.Ş.', KULLANICI = ?, PAROLA = ?, GONADRES2 = 'ik@cagri.example'",
                 {kUser, Config::instance().encryptSecret(kPassword)});
        if (!c.sql.isEmpty()) dm->exec(c.sql, {c.value});
        dm->commit();
        dm->IBkoop.open();
        // Port 0 stands for no server: the host is left empty and the port becomes 587, so the
        // missing host is the only thing to complain about.
        Config::instance().set("mail/smtpHost", c.port ? QStringLiteral("127.0.0.1") : QString());
        Config::instance().set("mail/smtpPort", c.port ? c.port : 587);
        Config::instance().set("mail/caFile", c.ca);
        testing_support::messages().clear();
        // A new object for each case, so that the retry time set by the previous case's failed
        // tick cannot hold back this one.
        dailymail::DailyMail mail;
        mail.command(MailKind::DailyList, nullptr);
        ASSERT_EQ(testing_support::messages().texts.size(), 1);
        EXPECT_TRUE(testing_support::messages().texts[0].startsWith(c.said)) << testing_support::messages().texts[0].toStdString();
        EXPECT_FALSE(testing_support::messages().contains(kPassword));

        QString status;
        mail.statusText = [&](QWidget*, const QString& text) { status = text; };
        // One second after the 17:30:00 that SetUp stored and the updates above leave alone, so
        // the tick is due and has to try the send.
        mail.clock = [] { return QDateTime(QDate::currentDate(), QTime(17, 30, 1)); };
        mail.tick(nullptr);
        // The timer must use the same wording as the command, only with its own introduction in
        // front.
        EXPECT_TRUE(status.startsWith(QStringLiteral("Günlük yoklama e-postası gönderilemedi (15 dakika sonra yeniden "
                                                     "denenecek): ") + c.said))
            << status.toStdString();
    }
    // The last three cases point at this working server, so an empty list shows that a faulty
    // settings row stops the mail before it is delivered.
    EXPECT_TRUE(server_.events("mail").isEmpty());
}
