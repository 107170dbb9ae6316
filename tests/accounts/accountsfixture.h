/*
 * Gives each test a database with one company, a user name and card 12 as the current card. The
 * base SetUp runs before the inserts, and the company row and CompanyCode are in place before
 * IBkoop is opened. Further students come from addCard, numbered by the caller.
 */
#pragma once
#include "data/tdm.h"
#include "testdatabase.h"

#include <QDate>
#include <QString>

// A fresh database with a company and a student card.
class AccountsTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, ADI_SOYADI, FAIZORANI) VALUES (1, 'VELMORA KOLEJİ', 'True', 2.75)");
        dm->CompanyCode = "1";
        dm->IBkoop.open();
        dm->UserDisplayName = "Ayten Kurt";
        addCard(12, "AYŞE", "KAYA");
        dm->CurrentCardId = "12";
    }
    static void addCard(int sira, const QString& first, const QString& last)
    {
        // Reserving the number keeps a later row numbered from the KART sequence from colliding
        // with this card.
        dm->reserveRowNumbers("KART", "SIRA", sira);
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GRUBU, OZEL_KODU3) "
                 "VALUES (?, ?, ?, ?, ?, 'NORMAL', 'LİSE', 'YATILI')",
                 {sira, sira, 1000 + sira, first, last});
    }
    // Moves a row-number sequence so that the next number is largest + 1.
    static void takeNumbersUpTo(const char* table, const char* column, qint64 largest)
    {
        dm->reserveRowNumbers(table, column, largest);
    }
    static QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), "dd.MM.yyyy"); }
};
