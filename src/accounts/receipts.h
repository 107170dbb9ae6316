#pragma once
// Receipts of payments, accrual receipts and the note print of debts: the rows they print,
// the month text and collector they carry, and their layouts. Payments are joined with their
// type by TURAD (as the payment screen stores it) and untyped payments are kept.

#include "data/money.h"
#include "reports/reportdocument.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <vector>

class QMenu;
class Tfrmodeme;

namespace accounts {

// The receipt commands of the payment screen's "Makbuz Bas" drop-down.
void addReceiptCommands(QMenu* menu, Tfrmodeme* screen);

// The collector printed on receipts: UserLogin, else UserDisplayName.
QString collectorName();

// One payment with its card and type name, as the receipts print it. Keys: the payment's
// columns, ADI, SOYADI, CARIKODU, GRUBU, OZEL_KODU3 of the card, TYPENAME of the type.
using ReceiptRow = QVariantMap;
// The payments under `where` (conditions on O. payment and K. card columns, ? placeholders),
// in `order`.
std::vector<ReceiptRow> receiptRows(const QString& where, const QVariantList& params, const QString& order);

enum class ReceiptLayout {
    Collection,       // "TAHSİLAT MAKBUZU", one to a page
    ThreeToAPage,     // "ÖDEME MAKBUZU", three to a page
    Special,          // "ÖDEME MAKBUZU" with "… TL tahsil edilmiştir."
    TypeTitled,       // type name + " MAKBUZU", "Sayın … alınmıştır."
    English,          // "PAYMENT RECİPT"
    EnglishNumber,    // "Number : " … "MANAGMENT"
    Board,            // "ÖDEME MAKBUZU" with "Yönetim", the logo (print mode 1)
    Member,           // "ÖDEME MAKBUZU" with "Yönetim Kurulu", "Üye ", "Daire No", "Blok No ", "Grubu" (mode 2)
    TypeMonth,        // type name + " MAKBUZU", "… ayı … bedelini aldım." (mode 4)
};
// One receipt per payment, each copy with the month text and the collector.
report::ReportDocument receiptDocument(ReceiptLayout layout, const std::vector<ReceiptRow>& rows);
// Print mode 3: one receipt per student with a line per payment and their sum.
report::ReportDocument studentReceiptDocument(const std::vector<ReceiptRow>& rows);

// An accrual receipt's figures: the lines (name, amount, currency, date) by name, the sum, and
// one total per currency: "$", "YTL" and "€" always (empty when none), then every other present.
struct AccrualLine {
    QString name;
    Money amount;
    QString currency;
    QDate date;   // ISLEMTARIHI
};
struct AccrualSummary {
    std::vector<AccrualLine> lines;
    Money total;
    std::vector<std::pair<QString, QString>> currencyTotals;   // currency, amount text or empty
};
AccrualSummary accrualSummary(std::vector<AccrualLine> lines);
// The accrual rows of the card that are no "Borç" row, within the dates when both are set.
std::vector<AccrualLine> accrualLines(qint64 cardId, const QDate& from, const QDate& to);
// Both copies carry the student's card fields and the date of the first line, as printed.
report::ReportDocument accrualDocument(qint64 cardId, const AccrualSummary& summary);

// One promissory note per debt of the card, within the dates on ISLEMTAR when both are set.
report::ReportDocument debtNotesDocument(qint64 cardId, const QDate& from, const QDate& to);

} // namespace accounts
