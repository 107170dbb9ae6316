/*
 * Checks that opening the same database file again keeps the payroll table usable, whether its AS
 * column is already there or has been dropped. The fixture closes and reopens the file and looks
 * the column up in the system tables. The tests write rows before or after that to see what
 * survives.
 */
#include "data/tdm.h"
#include "testdatabase.h"

using testing_support::TempDatabase;

class PayrollSchema : public TempDatabase {
protected:
    void reopen()
    {
        tdm_->close();
        tdm_->open(dbPath_, false);
    }
    bool hasAdvanceHours()
    {
        return dm->scalar("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PUANTAJHESAPLA' "
                          "AND RDB$FIELD_NAME = 'AS'")
                   .toInt() == 1;
    }
};

TEST_F(PayrollSchema, ADatabaseOpensTwiceWithTheQuotedAdvanceColumn)
{
    ASSERT_TRUE(hasAdvanceHours());
    EXPECT_NO_THROW(reopen());
    EXPECT_NO_THROW(reopen());
    // AS is a reserved word in SQL, so statements must quote it, while the catalogue lookup above
    // uses the bare name.
    dm->exec("INSERT INTO PUANTAJHESAPLA (SIRA, \"AS\", NETMAAS) VALUES (1, '8:00', 1234.5678)");
    EXPECT_EQ(dm->scalar("SELECT \"AS\" FROM PUANTAJHESAPLA").toString(), "8:00");
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT NETMAAS FROM PUANTAJHESAPLA").toDouble(), 1234.5678);
}

TEST_F(PayrollSchema, AnOlderStatementTableWithoutTheAdvanceColumnGetsIt)
{
    dm->exec("INSERT INTO PUANTAJHESAPLA (SIRA, KARTNO) VALUES (1, '21')");
    dm->commit();
    dm->exec("ALTER TABLE PUANTAJHESAPLA DROP \"AS\"");
    dm->commit();
    ASSERT_FALSE(hasAdvanceHours());
    EXPECT_NO_THROW(reopen());
    EXPECT_TRUE(hasAdvanceHours());
    EXPECT_EQ(dm->scalar("SELECT KARTNO FROM PUANTAJHESAPLA WHERE SIRA = 1").toString(), "21") << "the rows stay";
    EXPECT_NO_THROW(reopen()) << "and the next opening finds it";
}
