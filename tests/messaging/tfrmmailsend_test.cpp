/*
 * Tests the mail screen up to the command line it hands to the desktop's mail program. The fixture
 * puts a small script named xdg-email first on PATH, which records its arguments in a file beside
 * it and can be told to fail; no mail is sent. The tests fill in the screen, call send() and
 * compare the recorded arguments with the messages shown to the user.
 */
#include "data/tdm.h"
#include "messaging/mailclient.h"
#include "messaging/tfrmmailsend.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTextEdit>

using testing_support::messages;
using testing_support::TempDatabase;

namespace {

// A recording xdg-email on PATH: it writes each argument on a line of its own and answers
// with the exit code in its folder's "exit" file (0 when there is none).
class MailSendTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        bin_ = root() + "/bin";
        QDir().mkpath(bin_);
        QFile script(bin_ + "/xdg-email");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
                     "[ -f \"$(dirname \"$0\")/exit\" ] && exit \"$(cat \"$(dirname \"$0\")/exit\")\"\nexit 0\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        oldPath_ = qgetenv("PATH");
        // In front of the old PATH, so that the recording script is found before a real xdg-email,
        // while sh, dirname and cat are still found behind it. The variable belongs to the whole
        // process, so TearDown puts the old value back.
        qputenv("PATH", QFile::encodeName(bin_) + ":" + oldPath_);
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, EMAIL) VALUES (1, 'Okul', 'idare@x.test')");
        int no = 0;
        for (const char* mail : {"a@x.test", "b@x.test", "", "c@x.test"})
            dm->exec("INSERT INTO KART (SIRA, CARIKODU, ADI, SOYADI, EMAIL) VALUES (?, ?, 'A', 'B', ?)",
                     {dm->nextRowNumber("KART", "SIRA"), ++no, QString::fromLatin1(mail)});
    }
    void TearDown() override
    {
        qputenv("PATH", oldPath_);
        TempDatabase::TearDown();
    }
    QStringList recorded() const
    {
        QFile f(bin_ + "/args");
        // No file means that the script has not run, which is how a test sees that nothing was
        // handed over.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QString bin_;
    QByteArray oldPath_;
};

} // namespace

TEST_F(MailSendTest, TickedAddressesSubjectTextAndFilesReachTheMailClientAsArguments)
{
    Tfrmmailsend screen;
    EXPECT_EQ(screen.fromField()->text(), "idare@x.test");
    ASSERT_EQ(screen.addresses()->count(), 3);
    EXPECT_EQ(screen.addresses()->item(0)->text(), "a@x.test;");
    EXPECT_EQ(screen.total()->text(), QStringLiteral("Toplam : ( 3 )"));
    screen.addresses()->item(1)->setCheckState(Qt::Unchecked);
    screen.subjectField()->setText("Duyuru");
    screen.textEditor()->setPlainText("Merhaba");
    const QString f1 = root() + "/liste 1.pdf", f2 = root() + "/not.txt";
    screen.addFiles({f1, f2});
    screen.send();
    EXPECT_EQ(recorded(), QStringList({"--subject", "Duyuru", "--body", "Merhaba", "--attach", f1, "--attach", f2, "a@x.test",
                                       "c@x.test"}));
    EXPECT_TRUE(messages().texts.isEmpty());

    // From here on the script ends with code 3; the screen has to report that instead of taking
    // the mail as handed over.
    QFile exitFile(bin_ + "/exit");
    ASSERT_TRUE(exitFile.open(QIODevice::WriteOnly));
    exitFile.write("3");
    exitFile.close();
    screen.send();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("E-posta programı açılamadı."));
}

TEST_F(MailSendTest, ChecksSenderRecipientsAndSubjectInOrderAndRefusesAnOptionLikeAddress)
{
    Tfrmmailsend screen;
    // Each send() stops at its first failed check and shows one message. One fault is mended
    // between the calls, so the four messages show the order: sender (blanks count as none),
    // recipients, subject, and last the form of the addresses.
    screen.fromField()->setText("  ");
    screen.removeAll();
    screen.send();
    screen.fromField()->setText("idare@x.test");
    screen.send();
    // An address starting with "-" would be read by xdg-email as an option.
    screen.addAddress("-x@y");
    screen.send();
    screen.subjectField()->setText("Duyuru");
    screen.send();
    EXPECT_EQ(messages().texts, QStringList({QStringLiteral("Gönderenin Mail Adresi Girilmeli !..."),
                                             QStringLiteral("E-Postanın Kime Gideceği Girilmeli !..."),
                                             QStringLiteral("E-Postanın Konusu Girilmeli !..."),
                                             QStringLiteral("Bu adres e-posta programına verilemez: \"-x@y\"; e-posta hazırlanmadı.")}));
    EXPECT_TRUE(recorded().isEmpty());
    // A blank or a line break in an address is refused as well; a line break could start another
    // header such as Bcc. The address returned is the offending one, not the first in the list.
    for (const char* bad : {"a b@x", "a@x\nBcc: c@x", "a@x\r"})
        EXPECT_EQ(mailclient::refusedAddress({"ok@x.test", QString::fromLatin1(bad)}), QString::fromLatin1(bad));
    EXPECT_FALSE(mailclient::refusedAddress({"ok@x.test"}));
}

TEST_F(MailSendTest, TheScreenPlacesItselfInTheBottomRightCornerOfTheDisplay)
{
    Tfrmmailsend screen;
    screen.resize(500, 400);   // smaller than the test display, so that the corner can be reached
    screen.show();
    const QRect area = screen.screen()->availableGeometry();
    // frameGeometry() includes the window's frame, so the frame's corner and not just the content
    // has to meet the corner of the usable area, which leaves out panels.
    EXPECT_EQ(screen.frameGeometry().bottomRight(), area.bottomRight());
}
