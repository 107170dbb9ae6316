#include "data/blockinserter.h"
#include "data/tdm.h"
#include "testdatabase.h"

using testing_support::TempDatabase;

class BlockInserterTest : public TempDatabase {};

// The engine refuses a statement with more than 255 table references, so a larger block is
// taken as the largest one it accepts; the rows all arrive, in full blocks and one last block.
TEST_F(BlockInserterTest, ABlockLargerThanTheEngineTakesIsWrittenInTheLargestBlocks)
{
    for (const int asked : {1000, 255, 7}) {
        SCOPED_TRACE(asked);
        dm->exec("DELETE FROM PERSONEL");
        BlockInserter rows(QStringLiteral("PERSONEL"), {{"SIRA", "INTEGER"}, {"AD", "VARCHAR(60)"}}, asked);
        for (int i = 1; i <= 600; ++i) rows.add({i, QStringLiteral("Ayşe %1").arg(i)});
        rows.flush();
        rows.reset();
        const int block = std::min(asked, BlockInserter::kMaxRowsPerBlock);
        EXPECT_EQ(rows.rowsPerBlock(), block);
        EXPECT_EQ(rows.statementsRun(), (600 + block - 1) / block);
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONEL").toInt(), 600);
        EXPECT_EQ(dm->scalar("SELECT AD FROM PERSONEL WHERE SIRA = 600").toString(), "Ayşe 600");
    }
}
