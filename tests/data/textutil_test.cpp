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

TEST(TurkishCase, SearchesIgnoreCaseTheTurkishWay)
{
    struct Case {
        const char* text;
        const char* typed;
        bool found;
    } cases[] = {
        {"GİRİŞ", "giriş", true},   {"KAPI-1", "kapı", true},    {"ışık", "IŞIK", true},   {"İZMİR", "izmir", true},
        {"Çıkış Kapısı", "ÇIKIŞ", true}, {"ÖĞRENCİ", "öğrenci", true}, {"Şube", "ŞUBE", true}, {"", "", true},
        {"GİRİŞ", "", true},
        // The dotted and the dotless i are two letters.
        {"KAPI-1", "kapi", false},  {"GİRİŞ", "gırış", false},   {"ışık", "ISIK", false}, {"İZMİR", "ızmır", false},
        {"IŞIK", "i", false},       {"kapı", "İ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(containsIgnoringCase(QString::fromUtf8(c.text), QString::fromUtf8(c.typed)), c.found) << c.text << " / " << c.typed;
}

TEST(TurkishOrder, NamesSortByTheTurkishAlphabet)
{
    // Each list in order; every earlier text sorts before every later one.
    const std::vector<std::vector<const char*>> orders = {
        {"CAN", "ÇETİN", "DENİZ", "GÜL", "ĞA", "HAKAN", "IŞIK", "İBRAHİM", "OSMAN", "ÖZLEM", "SEDA", "ŞEVKET", "UĞUR", "ÜMİT", "ZEKİ"},
        {"A", "AB", "ABC", "B"},
        {"1", "9", "A"},
        {"can", "Can", "CAN", "CANAN"},
        {"ALI", "ALİ"},
        {"ali", "ALİ", "ALİM"},
        {"ışık", "IŞIK", "İŞ"},
        {"KAR", "KÂR", "KARA"},
    };
    for (const auto& order : orders)
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t j = 0; j < order.size(); ++j) {
                const int expected = i < j ? -1 : (i > j ? 1 : 0);
                const int got = compareTurkish(QString::fromUtf8(order[i]), QString::fromUtf8(order[j]));
                EXPECT_EQ((got > 0) - (got < 0), expected) << order[i] << " <> " << order[j];
            }
}
