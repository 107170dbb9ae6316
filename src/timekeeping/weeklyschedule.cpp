/*
 * Writes the weekly schedule rows of one card or of all cards. The old rows are deleted, then one
 * INSERT runs per ticked line, where a line's index is its day number minus one and
 * scheduleDayName supplies the stored day name.
 */
#include "weeklyschedule.h"

#include "data/tdm.h"

namespace weeklyschedule {

QString scheduleDayName(int number)
{
    static const char* const names[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    if (number < 1 || number > 7) return {};
    return QString::fromUtf8(names[number - 1]);
}

WeekLines defaultLines()
{
    WeekLines lines{};
    lines[6].ticked = false;   // Pazar
    return lines;
}

int buildWeeklySchedule(const std::optional<int>& card, const WeekLines& lines)
{
    // The command's own savepoint: a failure anywhere undoes the deletion and the rows written.
    CommandScope scope;
    if (card) dm->exec(QStringLiteral("DELETE FROM MESAITANIM WHERE KARTID = ?"), {*card});
    else dm->exec(QStringLiteral("DELETE FROM MESAITANIM"));

    // One statement per ticked weekday, for the one card or for every card at once.
    const QString columns = QStringLiteral(
        "SIRA, KARTID, GUNLER, BASTIME, BITTIME, OBASTIME, OBITTIME, MESAITOLERANS, MESAIUCRETI, "
        "GECGELMETOLERANS, ERKENCIKMATOLERANS, GUNDONUMSAATI");
    const QString values = QStringLiteral("CAST(? AS TIME), CAST(? AS TIME), CAST(? AS TIME), CAST(? AS TIME), "
                                          "CAST(? AS TIME), CAST(? AS NUMERIC(18,4)), CAST(? AS TIME), CAST(? AS TIME), "
                                          "CAST(? AS TIME)");
    // The parameters must follow the column order. For one card there are 3 + 9 = 12 of them; for
    // all cards KARTID comes from KART's SIRA, which leaves 2 + 9 = 11.
    const QString sql =
        card ? QStringLiteral("INSERT INTO MESAITANIM (%1) VALUES (?, ?, ?, %2)").arg(columns, values)
             : QStringLiteral("INSERT INTO MESAITANIM (%1) SELECT CAST(? AS INTEGER), SIRA, CAST(? AS VARCHAR(30)), %2 "
                              "FROM KART ORDER BY SIRA")
                   .arg(columns, values);
    int rows = 0;
    for (int day = 1; day <= 7; ++day) {
        const WeekdayLine& l = lines[size_t(day - 1)];
        if (!l.ticked) continue;
        QVariantList params{day};
        if (card) params << *card;
        params << scheduleDayName(day) << l.start << l.end << l.lunchStart << l.lunchEnd << l.overtimeTolerance
               << l.overtimeWage << l.lateTolerance << l.earlyTolerance << l.dayTurn;
        // Counts rows, not days: six ticked days over 50 cards give 6 × 50 = 300.
        rows += dm->exec(sql, params).numRowsAffected();
    }
    dm->commit();
    // Reached only after the commit has succeeded; an exception before this leaves the scope not
    // marked as done.
    scope.done();
    return rows;
}

} // namespace weeklyschedule
