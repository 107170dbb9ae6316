#include "data/textutil.h"

#include <gtest/gtest.h>

TEST(FoldTurkishLetters, FoldsOnlyTheSevenLetters)
{
    EXPECT_EQ(FoldTurkishLetters(QStringLiteral("İşçi Ğüç")), QStringLiteral("Isçi Güç"));
    EXPECT_EQ(FoldTurkishLetters(QStringLiteral("ğışĞÜİŞ çÇöÖü")), QStringLiteral("gisGUIS çÇöÖü"));
}

TEST(SubstituteAll, ReplacesEveryOccurrenceAsIfSearchingFromTheStart)
{
    struct Case { const char* s; const char* find; const char* replace; const char* expected; };
    const Case cases[] = {
        {"Ağustos", "ğ", "g", "Agustos"},
        {"Mart", "ğ", "g", "Mart"},
        {"ağağa", "ğ", "g", "agaga"},
        // A new occurrence formed with the text before the replacement is replaced too.
        {"aabb", "ab", "a", "aa"},
        {"", "x", "y", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteAll(QString::fromUtf8(c.s), QString::fromUtf8(c.find), QString::fromUtf8(c.replace)),
                  QString::fromUtf8(c.expected))
            << c.s;
}

TEST(TurkishCase, DottedAndDotlessI)
{
    EXPECT_EQ(turkishUpper(QStringLiteral("işçi ılık")), QStringLiteral("İŞÇİ ILIK"));
    EXPECT_EQ(turkishLower(QStringLiteral("IŞIK İZMİR")), QStringLiteral("ışık izmir"));
}

TEST(Cp1254, RoundTripsTurkishLetters)
{
    const QString text = QStringLiteral("Giriş,Çıkış,ĞÜŞİÖÇğüşıöç €");
    const QByteArray bytes = toCp1254(text);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0xFE);    // ş
    EXPECT_EQ(fromCp1254(bytes), text);
    EXPECT_EQ(toCp1254(QStringLiteral("日")), QByteArray("?"));
}
