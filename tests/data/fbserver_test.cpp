/*
 * Runs the data module against a Firebird server. The fixture starts the server, opens the program
 * database on it and lets the tests work through dm; teardown goes the other way. One test reads a
 * committed row over a second connection, the other stops the server and brings it back.
 */
#include "data/config.h"
#include "data/database.h"
#include "data/tdm.h"
#include "fbserver.h"
#include "testdatabase.h"

#include <QSqlQuery>

namespace {

// The program's data module on a database of a Firebird server, as the server installation of
// several seats opens it.
class ServerDatabaseTest : public testing_support::TempEnvironment {
protected:
    void SetUp() override
    {
        TempEnvironment::SetUp();
        ASSERT_TRUE(server_.start()) << server_.error().toStdString();
        path_ = server_.databasePath(QStringLiteral("TEMBARO.GDB"));
        tdm_ = server_.openProgramDatabase(QStringLiteral("TEMBARO.GDB"));
    }
    void TearDown() override
    {
        // Connections go before the server does: the module first, then the second seat if a test
        // opened one, and stop() last.
        tdm_.reset();
        dm = nullptr;
        if (QSqlDatabase::contains(QStringLiteral("seat2"))) {
            // A false second argument fetches the connection without opening it, and the temporary
            // handle is gone before removeDatabase() runs.
            QSqlDatabase::database(QStringLiteral("seat2"), false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("seat2"));
        }
        server_.stop();
        TempEnvironment::TearDown();
    }
    testing_support::FirebirdServer server_;
    std::unique_ptr<Tdm> tdm_;
    QString path_;
};

TEST_F(ServerDatabaseTest, SchemaIsMadeOnTheServerAndACommitIsSeenByAnotherSeat)
{
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (?, 'ALİ')"), {dm->nextRowNumber(QStringLiteral("KART"), QStringLiteral("SIRA"))});
    dm->commit();
    QSqlDatabase seat2 = database::openConnection(QStringLiteral("seat2"), path_, server_.user(), server_.password(), false);
    QSqlQuery q(seat2);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ADI FROM KART")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ALİ"));
}

TEST_F(ServerDatabaseTest, AStoppedServerIsADatabaseErrorAndTheServerComesBackOnItsPort)
{
    const quint16 port = server_.port();
    server_.stop();
    EXPECT_THROW(dm->exec(QStringLiteral("SELECT COUNT(*) FROM KART")), DbError);
    ASSERT_TRUE(server_.start()) << server_.error().toStdString();
    // path_ dates from the first start and is used again below, so the port has to be the same.
    EXPECT_EQ(server_.port(), port);
    tdm_->open(path_, false);
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KART")).toInt(), 0);
}

} // namespace
