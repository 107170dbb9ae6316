#include "data/database.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

using testing_support::TempEnvironment;

namespace {

// Names in the Turkish alphabetical order.
const QStringList kTurkishOrder = {QStringLiteral("CAN"),     QStringLiteral("ÇETİN"), QStringLiteral("DENİZ"),
                                   QStringLiteral("GÜL"),     QStringLiteral("HAKAN"), QStringLiteral("IŞIK"),
                                   QStringLiteral("İBRAHİM"), QStringLiteral("OSMAN"), QStringLiteral("ÖZLEM"),
                                   QStringLiteral("SEDA"),    QStringLiteral("ŞEVKET"), QStringLiteral("UĞUR"),
                                   QStringLiteral("ÜMİT"),    QStringLiteral("ZEKİ")};

QStringList column(Tdm& module, const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    QSqlQuery q = module.exec(sql, params);
    while (q.next()) out << q.value(0).toString();
    return out;
}

// Texts that differ only in case or accents, each pair stored side by side.
struct TwinCase {
    const char* a;
    const char* b;
};
const TwinCase kTwins[] = {
    {"CAN", "can"}, {"ALİ", "ALI"}, {"ALÎ", "ALi"}, {"KAR", "KÂR"}, {"IŞIK", "ışık"}, {"İBRAHİM", "ibrahim"}, {"GÜL", "GUL"},
};

// What the catalogue says about every user table: its columns with their types, lengths,
// collations and null flags, its indexes with their flags and segments, and the number of
// record formats each table has had.
QStringList catalogue(Tdm& module)
{
    QStringList out = column(
        module,
        "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME) || ' ' || TRIM(RF.RDB$FIELD_SOURCE) || ' '"
        " || F.RDB$FIELD_TYPE || ' ' || COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) || ' '"
        " || COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) || ' ' || COALESCE(RF.RDB$NULL_FLAG, 0)"
        " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"
        " ORDER BY 1");
    out += column(module,
                  "SELECT TRIM(I.RDB$INDEX_NAME) || ' ' || TRIM(I.RDB$RELATION_NAME) || ' ' || COALESCE(I.RDB$UNIQUE_FLAG, 0)"
                  " || ' ' || COALESCE(I.RDB$INDEX_INACTIVE, 0) || ' ' || COALESCE(I.RDB$INDEX_TYPE, 0) || ' '"
                  " || TRIM(S.RDB$FIELD_NAME) || ' ' || S.RDB$FIELD_POSITION"
                  " FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME"
                  " WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
    out += column(module,
                  "SELECT TRIM(R.RDB$RELATION_NAME) || ' formats ' || COUNT(*) FROM RDB$FORMATS F"
                  " JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = F.RDB$RELATION_ID"
                  " WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 GROUP BY R.RDB$RELATION_NAME ORDER BY 1");
    out += column(module, "SELECT 'default ' || TRIM(RDB$DEFAULT_COLLATE_NAME) FROM RDB$CHARACTER_SETS"
                          " WHERE RDB$CHARACTER_SET_NAME = 'WIN1254'");
    return out;
}

// The text columns of the user tables that do not collate PXW_TURK.
QStringList binaryTextColumns(Tdm& module)
{
    return column(module,
                  "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME)"
                  " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                  " JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME"
                  " WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND F.RDB$FIELD_TYPE IN (14, 37)"
                  " AND COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) <> (SELECT RDB$COLLATION_ID FROM RDB$COLLATIONS"
                  " WHERE RDB$COLLATION_NAME = 'PXW_TURK') ORDER BY 1");
}

// The index rows (all but the record formats and the default) of a catalogue.
QStringList indexLines(const QStringList& lines, const QStringList& indexNames)
{
    QStringList out;
    for (const QString& l : lines)
        if (indexNames.contains(l.section(QLatin1Char(' '), 0, 0))) out << l;
    return out;
}

// Checks that names sort and compare the Turkish way in the card and code-list columns, and
// that texts differing only in case or accents stay apart.
void expectTurkishText(Tdm& module)
{
    module.exec("DELETE FROM KART");
    module.exec("DELETE FROM GRUPTANIM");
    // Inserted from the end, so that no stored order can pass for the sorted one.
    for (int i = int(kTurkishOrder.size()) - 1; i >= 0; --i) {
        module.exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, ?, 'A', 'NORMAL')",
                    {100 + i, 100 + i, kTurkishOrder[i]});
        module.exec("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (?, ?)", {100 + i, kTurkishOrder[i]});
    }
    EXPECT_EQ(column(module, "SELECT ADI FROM KART ORDER BY ADI"), kTurkishOrder);
    EXPECT_EQ(column(module, "SELECT GRUPAD FROM GRUPTANIM ORDER BY GRUPAD"), kTurkishOrder);
    // A range from C to D holds what begins with C or Ç; from I to İ what begins with I.
    EXPECT_EQ(column(module, "SELECT ADI FROM KART WHERE ADI BETWEEN ? AND ? ORDER BY ADI", {"C", "DZ"}),
              (QStringList{"CAN", "ÇETİN", "DENİZ"}));
    EXPECT_EQ(column(module, "SELECT GRUPAD FROM GRUPTANIM WHERE GRUPAD >= ? AND GRUPAD < ? ORDER BY GRUPAD", {"C", "D"}),
              (QStringList{"CAN", "ÇETİN"}));
    EXPECT_EQ(column(module, "SELECT ADI FROM KART WHERE ADI >= ? AND ADI < ? ORDER BY ADI", {"I", "J"}),
              (QStringList{"IŞIK", "İBRAHİM"}));

    // Case and accents count for "=": no two of these are one value.
    module.exec("DELETE FROM GRUPTANIM");
    int sira = 1;
    for (const TwinCase& t : kTwins) {
        module.exec("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (?, ?)", {sira++, QString::fromUtf8(t.a)});
        module.exec("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (?, ?)", {sira++, QString::fromUtf8(t.b)});
    }
    for (const TwinCase& t : kTwins) {
        EXPECT_EQ(column(module, "SELECT GRUPAD FROM GRUPTANIM WHERE GRUPAD = ?", {QString::fromUtf8(t.a)}),
                  QStringList{QString::fromUtf8(t.a)})
            << t.a;
        EXPECT_EQ(module.scalar("SELECT COUNT(DISTINCT GRUPAD) FROM GRUPTANIM WHERE GRUPAD IN (?, ?)",
                                {QString::fromUtf8(t.a), QString::fromUtf8(t.b)})
                      .toInt(),
                  2)
            << t.a << " / " << t.b;
    }
    // A unique index takes both of every pair.
    QString error;
    try {
        module.exec("CREATE UNIQUE INDEX TEST_GRUPAD_TEKIL ON GRUPTANIM (GRUPAD)");
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(error, QString());

    // UPPER and LOWER in the database fold the dotted and the dotless i apart, as the
    // program's turkishUpper and turkishLower do.
    module.exec("DELETE FROM GRUPTANIM");
    const QStringList words = {"ışık", "ibrahim", "IŞIK İZMİR", "çğöşüâ", "Kapı-1 Giriş"};
    for (int i = 0; i < words.size(); ++i) module.exec("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (?, ?)", {i + 1, words[i]});
    for (int i = 0; i < words.size(); ++i) {
        EXPECT_EQ(module.scalar("SELECT UPPER(GRUPAD) FROM GRUPTANIM WHERE SIRA = ?", {i + 1}).toString(), turkishUpper(words[i]));
        EXPECT_EQ(module.scalar("SELECT LOWER(GRUPAD) FROM GRUPTANIM WHERE SIRA = ?", {i + 1}).toString(), turkishLower(words[i]));
    }
}

} // namespace

class CollationTest : public TempEnvironment {
protected:
    void TearDown() override
    {
        module_.close();
        dm = nullptr;
        TempEnvironment::TearDown();
    }
    Tdm module_;
};

TEST_F(CollationTest, NewDatabaseSortsComparesAndRangesNamesTheTurkishWay)
{
    dm = &module_;
    module_.open(root() + "/yeni/TEMBARO.GDB", true);
    EXPECT_EQ(binaryTextColumns(module_), QStringList());
    EXPECT_EQ(module_.scalar("SELECT TRIM(RDB$DEFAULT_COLLATE_NAME) FROM RDB$CHARACTER_SETS WHERE RDB$CHARACTER_SET_NAME = 'WIN1254'")
                  .toString(),
              QStringLiteral("PXW_TURK"));
    expectTurkishText(module_);

    // The program's own order agrees with the database's.
    QStringList mixed = kTurkishOrder;
    mixed << "can" << "Can" << "çetin" << "ışık" << "ibrahim" << "ali" << "ALİ" << "ALI" << "A1" << "A10" << "A2" << "AB"
          << "a b" << "a-b" << "ÖZ" << "öz" << "UĞUR 2";
    module_.exec("DELETE FROM GRUPTANIM");
    for (int i = 0; i < mixed.size(); ++i) module_.exec("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (?, ?)", {i + 1, mixed[i]});
    std::sort(mixed.begin(), mixed.end(), [](const QString& a, const QString& b) { return compareTurkish(a, b) < 0; });
    EXPECT_EQ(column(module_, "SELECT GRUPAD FROM GRUPTANIM ORDER BY GRUPAD"), mixed);
}

TEST_F(CollationTest, UpgradeBringsAnOldDatabaseToTheTurkishOrderKeepingRowsAndIndexesAndASecondStartChangesNothing)
{
    const QString path = root() + "/ZavKIRU/TEMBARO.GDB";
    testing_support::makeBinaryCollatedDatabase(path);
    dm = &module_;
    {
        // The old database, with its rows, as the previous version left it.
        QSqlDatabase old = database::openConnection("eski", path, "SYSDBA", QString(), false);
        old.transaction();
        QSqlQuery q(old);
        for (int i = 0; i < kTurkishOrder.size(); ++i) {
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, CARIKODU, ISLEM) VALUES "
                                              "(%1, %1, '%2', 'Soyadı %1', %1, 'NORMAL')")
                                   .arg(i + 1)
                                   .arg(kTurkishOrder[i])))
                << q.lastError().text().toStdString();
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO GRUPTANIM (SIRA, GRUPAD, ACIKLAMA) VALUES (%1, '%2', 'açıklama')")
                                   .arg(i + 1)
                                   .arg(kTurkishOrder[i])));
        }
        ASSERT_TRUE(q.exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, ISLEMTIPI, TARIH, SAAT, CIHAZ, PERADSOYAD) VALUES "
                           "(1, 2, 'Giriş', '2024-03-01', '08:00', 'KAPI-1', 'ÇETİN A')"));
        // The binary order the old database sorted by: Ç after Z.
        QStringList sorted;
        ASSERT_TRUE(q.exec("SELECT ADI FROM KART ORDER BY ADI"));
        while (q.next()) sorted << q.value(0).toString();
        EXPECT_GT(sorted.indexOf(QStringLiteral("ÇETİN")), sorted.indexOf(QStringLiteral("ZEKİ")));
        q.finish();
        old.commit();
        old.close();
    }
    QSqlDatabase::removeDatabase("eski");

    // The catalogue of the old database, read with the data module before it upgrades.
    QStringList indexNames, oldIndexes;
    {
        QSqlDatabase look = database::openConnection("bak", path, "SYSDBA", QString(), false);
        QSqlQuery q(look);
        ASSERT_TRUE(q.exec("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        while (q.next()) indexNames << q.value(0).toString();
        ASSERT_TRUE(q.exec("SELECT TRIM(I.RDB$INDEX_NAME) || ' ' || TRIM(I.RDB$RELATION_NAME) || ' ' || COALESCE(I.RDB$UNIQUE_FLAG, 0)"
                           " || ' ' || COALESCE(I.RDB$INDEX_INACTIVE, 0) || ' ' || COALESCE(I.RDB$INDEX_TYPE, 0) || ' '"
                           " || TRIM(S.RDB$FIELD_NAME) || ' ' || S.RDB$FIELD_POSITION"
                           " FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME"
                           " WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
        while (q.next()) oldIndexes << q.value(0).toString();
        q.finish();
        look.commit();
        look.close();
    }
    QSqlDatabase::removeDatabase("bak");
    ASSERT_GT(indexNames.size(), 50);

    module_.open(path, false);
    EXPECT_EQ(binaryTextColumns(module_), QStringList());
    // Every row as it was, every old index still there, active, with its columns.
    EXPECT_EQ(column(module_, "SELECT ADI || '|' || SOYADI || '|' || CARIKODU FROM KART ORDER BY SIRA").size(), kTurkishOrder.size());
    EXPECT_EQ(module_.scalar("SELECT ADI || '|' || SOYADI || '|' || CARIKODU FROM KART WHERE SIRA = 2").toString(),
              QStringLiteral("ÇETİN|Soyadı 2|2"));
    EXPECT_EQ(module_.scalar("SELECT CIHAZ || '|' || PERADSOYAD || '|' || ISLEMTIPI FROM ISLEM").toString(),
              QStringLiteral("KAPI-1|ÇETİN A|Giriş"));
    EXPECT_EQ(column(module_, "SELECT GRUPAD FROM GRUPTANIM ORDER BY GRUPAD"), kTurkishOrder);
    EXPECT_EQ(indexLines(catalogue(module_), indexNames), oldIndexes);
    // The widths stay: a text one letter too long for a column is still refused.
    EXPECT_THROW(module_.exec("UPDATE KART SET ADI = ? WHERE SIRA = 1", {QString(81, QChar(u'A'))}), DbError);

    const QStringList upgraded = catalogue(module_);
    module_.close();
    module_.open(path, false);
    EXPECT_EQ(catalogue(module_), upgraded);

    expectTurkishText(module_);
}
