/*
 * Maps a kind of money item to its table and to the ISLEMTIPI text of its rows, and holds one
 * shared list of payroll names.
 */
#include "moneyitems.h"

namespace moneyitems {

// Only Deduction is tested, so a further Kind would get PRIM here and the bonus text in
// recordKind.
QString tableName(Kind kind)
{
    return kind == Kind::Deduction ? QStringLiteral("KESINTI") : QStringLiteral("PRIM");
}

QString recordKind(Kind kind)
{
    return kind == Kind::Deduction ? QStringLiteral("Personel Avans ve Kesintiler")
                                   : QStringLiteral("Personel Prim ve Ek Kazançlar");
}

const QStringList& payrollFieldNames()
{
    static const QStringList names = {
        QStringLiteral("NORMAL ÇALISMA"), QStringLiteral("FAZLA MESAI %50"), QStringLiteral("FAZLA MESAI %100"),
        QStringLiteral("DEVAMSIZLIK"),    QStringLiteral("ÜCRETLI IZIN"),    QStringLiteral("ÜCRETSIZ IZIN"),
        QStringLiteral("AVANS"),          QStringLiteral("HAFTA TATILI"),    QStringLiteral("PIRIM"),
        QStringLiteral("YOL PARASI"),     QStringLiteral("CEZA"),            QStringLiteral("DEVREDILEN"),
    };
    return names;
}

} // namespace moneyitems
