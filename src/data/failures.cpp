/*
 * Turns an exception or a raw database text into the Turkish sentence a person reads. failureText
 * chooses by the exception's dynamic type and passes only refused statements to
 * databaseFailureText, which looks for known phrases in the text and lets the first match win.
 * Neither function keeps any state.
 */
#include "failures.h"

#include "database.h"

#include <new>

QString databaseFailureText(const QString& databaseText)
{
    // toLower does not follow the system locale, so "UNIQUE" becomes "unique" on a Turkish system
    // too, and the lower-case phrases below match.
    const QString t = databaseText.toLower();
    QString why;
    if (t.contains(QLatin1String("primary or unique key")) || t.contains(QLatin1String("duplicate value")))
        why = QStringLiteral("Bu kayıt zaten var: aynı anahtarla ikinci bir kayıt yazılamaz.");
    else if (t.contains(QLatin1String("foreign key")))
        why = QStringLiteral("Bu kayda başka kayıtlar bağlı; kayıt değiştirilemedi veya silinemedi.");
    // "arithmetic exception, numeric overflow, or string truncation" heads both: the next line
    // says which.
    else if (t.contains(QLatin1String("right truncation")))
        why = QStringLiteral("Yazılan metin, kaydedileceği alana sığmıyor.");
    else if (t.contains(QLatin1String("out of range")) || t.contains(QLatin1String("overflow")))
        why = QStringLiteral("Girilen sayı, kaydedileceği alanın sınırlarını aşıyor.");
    else if (t.contains(QLatin1String("conversion error")))
        why = QStringLiteral("Girilen değer, kaydedileceği alanın türüne çevrilemedi.");
    else if (t.contains(QLatin1String("validation error")) && t.contains(QLatin1String("null")))
        why = QStringLiteral("Boş bırakılamayan bir alan boş.");
    else if (t.contains(QLatin1String("lock conflict")) || t.contains(QLatin1String("deadlock")) ||
             t.contains(QLatin1String("update conflicts")))
        why = QStringLiteral("Kayıt şu anda başka bir kullanıcı tarafından değiştiriliyor; biraz sonra yeniden deneyiniz.");
    else
        why = QStringLiteral("Veritabanı işlemi yapılamadı.");
    // simplified() turns line breaks and runs of spaces into single spaces; a blank text leaves
    // the general sentence standing without parentheses.
    const QString detail = databaseText.simplified();
    return detail.isEmpty() ? why : why + QStringLiteral(" (") + detail + QLatin1Char(')');
}

QString failureText(const std::exception& e)
{
    // DbConnectionLost is a sibling of DbStatementError, so this cast gives null for it and its
    // own text is returned unchanged at the end.
    if (dynamic_cast<const DbStatementError*>(&e)) return databaseFailureText(QString::fromUtf8(e.what()));
    if (dynamic_cast<const std::bad_alloc*>(&e)) return QStringLiteral("Bellek yetmedi; işlem tamamlanamadı.");
    return QString::fromUtf8(e.what());
}
