#include "terminalrows.h"

#include "data/tdm.h"

namespace {

const QString kColumns = QStringLiteral(
    "SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE, ACIKLAMA, DURUMU,"
    " PASSWORD, KAPIADI");

TerminalRow rowOf(const QSqlQuery& q)
{
    TerminalRow r;
    r.sira = q.value(0).toInt();
    r.cihazNo = q.value(1).toInt();
    r.cihazAdi = q.value(2).toString();
    r.bagTip = q.value(3).toString();
    r.ipAdres = q.value(4).toString();
    r.ipPort = q.value(5).toString();
    r.makineNo = q.value(6);
    r.portNo = q.value(7).toString();
    r.baudRate = q.value(8);
    r.aciklama = q.value(9).toString();
    r.durumu = q.value(10).toString();
    r.password = q.value(11).toString();
    r.kapiAdi = q.value(12).toString();
    return r;
}

} // namespace

std::vector<TerminalRow> readTerminalRows()
{
    std::vector<TerminalRow> rows;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT %1 FROM BAGLANTI ORDER BY SIRA").arg(kColumns));
    while (q.next()) rows.push_back(rowOf(q));
    return rows;
}

std::optional<TerminalRow> terminalRowOfSlot(int sira)
{
    QSqlQuery q = dm->exec(QStringLiteral("SELECT FIRST 1 %1 FROM BAGLANTI WHERE SIRA = ?").arg(kColumns), {sira});
    if (!q.next()) return std::nullopt;
    return rowOf(q);
}
