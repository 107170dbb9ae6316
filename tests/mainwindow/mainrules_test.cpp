/*
 * Pins down the main window's decision rules, which are plain functions from texts, numbers and
 * flags to a result, so neither a window nor a database is needed. Most tests run a table of
 * inputs through one rule and print the failing input. The texts compared are the literal Turkish
 * values the rules match, so their exact spelling is part of the contract.
 */
#include "mainwindow/mainrules.h"

#include <gtest/gtest.h>

using namespace mainrules;

TEST(MainRules, OnlyTheTwoEnglishSpellingsSwitchTheCaptions)
{
    // The comparison is exact, including case: "ingilizce" with a small first letter leaves the
    // captions as they are.
    const struct {
        const char* language;
        bool english;
    } cases[] = {{"İngilizce", true}, {"Ingilizce", true}, {"Türkçe", false}, {"ingilizce", false}, {"English", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(isEnglish(QString::fromUtf8(c.language)), c.english) << c.language;
}

TEST(MainRules, PausedModeIsDerivedFromBrandAndReaderKindInOrder)
{
    // Both texts count for ZKSOFTWARE: a fingerprint reader gives 1, a card reader 4 and an empty
    // reader 0. SMACKBIO gives 2 with or without a reader, and another brand gives 0 even with a
    // known reader.
    const struct {
        const char* brand;
        const char* reader;
        int mode;
    } cases[] = {
        {"ZKSOFTWARE", "Parmak İzi Okuyucu", 1}, {"SMACKBIO", "Kart Okuyucu", 2}, {"SMACKBIO", "", 2},
        {"ZKSOFTWARE", "Kart Okuyucu", 4},       {"ZKSOFTWARE", "", 0},           {"MAGICPASS", "Parmak İzi Okuyucu", 0},
        {"", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deriveDeviceKind(QString::fromUtf8(c.brand), QString::fromUtf8(c.reader)), c.mode) << c.brand << " " << c.reader;
}

TEST(MainRules, TimersActOnlyOnTheServer)
{
    EXPECT_TRUE(pollingMayRun(QStringLiteral("server"), QStringLiteral("Online")));
    // Polling needs the server role and "Online" together, while mail below asks for the role
    // alone.
    EXPECT_FALSE(pollingMayRun(QStringLiteral("server"), QStringLiteral("Ofline")));
    EXPECT_FALSE(pollingMayRun(QStringLiteral("server"), QString()));
    EXPECT_FALSE(pollingMayRun(QStringLiteral("client"), QStringLiteral("Online")));
    EXPECT_FALSE(pollingMayRun(QString(), QStringLiteral("Online")));
    EXPECT_TRUE(mailMayRun(QStringLiteral("server")));
    EXPECT_FALSE(mailMayRun(QStringLiteral("client")));
}

TEST(MainRules, PhotoOfTheCurrentMovement)
{
    const struct {
        const char* personRow;
        bool folder;
        const char* enrol;
        const char* found;
        PhotoAction action;
    } cases[] = {
        {"", true, "1234", "/f/1234.jpg", PhotoAction::Keep},          // no person: the picture stays
        {"  ", true, "1234", "/f/1234.jpg", PhotoAction::Keep},
        {"5", false, "1234", "", PhotoAction::CreateFolderAndKeep},    // folder missing: made, nothing else
        {"5", true, "", "", PhotoAction::Clear},                       // no enrol number
        {"5", true, "1234", "", PhotoAction::Clear},                   // no file
        {"5", true, "1234", "/f/1234.jpg", PhotoAction::Show},
    };
    for (const auto& c : cases) {
        const PhotoDecision d = decidePhoto(QString::fromUtf8(c.personRow), c.folder, QString::fromUtf8(c.enrol), QString::fromUtf8(c.found));
        EXPECT_EQ(int(d.action), int(c.action)) << c.personRow << "/" << c.enrol;
        // The file is compared for Show only; the table makes no promise about it for the other
        // actions.
        if (c.action == PhotoAction::Show) EXPECT_EQ(d.file, QString::fromUtf8(c.found));
    }
}

TEST(MainRules, ColoursAndIcons)
{
    EXPECT_EQ(movementRowColour(7), QColor(0xEB, 0xEB, 0xEB));
    EXPECT_EQ(movementRowColour(8), QColor(Qt::white));
    // In C++ -3 % 2 is -1, so an odd test written as "== 1" would colour this row white.
    EXPECT_EQ(movementRowColour(-3), QColor(0xEB, 0xEB, 0xEB));
    EXPECT_EQ(terminalStatusColour(QStringLiteral("Bağlandı")), QColor(0, 255, 0));
    EXPECT_EQ(terminalStatusColour(QString()), QColor(255, 0, 0));
    // A trailing space already breaks the match and gives red, as the status is not trimmed.
    EXPECT_EQ(terminalStatusColour(QStringLiteral("Bağlandı ")), QColor(255, 0, 0));
    EXPECT_EQ(statusIcon(QStringLiteral("Personel Geç Geldi")), MovementIcon::Late);
    EXPECT_EQ(statusIcon(QStringLiteral("Personel Geldi Teşekkürler")), MovementIcon::Entry);
    EXPECT_EQ(statusIcon(QStringLiteral("Personel Çıktı Teşekkürler")), MovementIcon::Exit);
    EXPECT_EQ(typeIcon(QStringLiteral("Çıkış")), MovementIcon::Exit);
    EXPECT_EQ(typeIcon(QStringLiteral("Manuel")), MovementIcon::None);
    EXPECT_EQ(headingText(QString()), QStringLiteral("VELMORA PERSONEL DEVAM KONTROL PROGRAMI -  "));
}
