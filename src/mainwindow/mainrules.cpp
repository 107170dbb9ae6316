#include "mainwindow/mainrules.h"

#include "data/captions.h"

namespace mainrules {

QString windowCaption()
{
    return QStringLiteral("VELMORA PERSONEL DEVAM KONTROL PROGRAMI (PARMAK İZİ - KART - YÜZ OKUMALI TURNİKE GEÇİŞ SİSTEMLİ)");
}

QString headingTitle()
{
    return QStringLiteral("VELMORA PERSONEL DEVAM KONTROL PROGRAMI");
}

QString headingText(const QString& companyTitle)
{
    return headingTitle() + QStringLiteral(" - ") + companyTitle + QLatin1Char(' ');
}

QColor movementRowColour(qint64 key)
{
    return (key % 2 != 0) ? QColor(0xEB, 0xEB, 0xEB) : QColor(Qt::white);
}

QColor movementTextColour()
{
    return QColor(Qt::black);
}

bool isConnectedStatus(const QString& status)
{
    return status == QStringLiteral("Bağlandı");
}

QColor terminalStatusColour(const QString& status)
{
    return isConnectedStatus(status) ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00);
}

MovementIcon typeIcon(const QString& islemTipi)
{
    if (islemTipi == QStringLiteral("Giriş")) return MovementIcon::Entry;
    if (islemTipi == QStringLiteral("Çıkış")) return MovementIcon::Exit;
    return MovementIcon::None;
}

MovementIcon statusIcon(const QString& durum)
{
    if (durum == QStringLiteral("Personel Geldi Teşekkürler")) return MovementIcon::Entry;
    if (durum == QStringLiteral("Personel Çıktı Teşekkürler")) return MovementIcon::Exit;
    if (durum == QStringLiteral("Personel Geç Geldi")) return MovementIcon::Late;
    return MovementIcon::None;
}

int deriveDeviceKind(const QString& brand, const QString& readerKind)
{
    if (brand == QStringLiteral("ZKSOFTWARE") && readerKind == QStringLiteral("Parmak İzi Okuyucu")) return 1;
    if (brand == QStringLiteral("SMACKBIO")) return 2;
    if (brand == QStringLiteral("ZKSOFTWARE") && readerKind == QStringLiteral("Kart Okuyucu")) return 4;
    return 0;
}

bool isEnglish(const QString& language)
{
    return captions::isEnglish(language);
}

bool pollingMayRun(const QString& machineRole, const QString& connectionMode)
{
    return machineRole == QStringLiteral("server") && connectionMode == QStringLiteral("Online");
}

bool mailMayRun(const QString& machineRole)
{
    return machineRole == QStringLiteral("server");
}

PhotoDecision decidePhoto(const QString& personRow, bool folderExists, const QString& enrolNo, const QString& foundFile)
{
    if (personRow.trimmed().isEmpty()) return {PhotoAction::Keep, {}};
    if (!folderExists) return {PhotoAction::CreateFolderAndKeep, {}};
    if (enrolNo.trimmed().isEmpty() || foundFile.isEmpty()) return {PhotoAction::Clear, {}};
    return {PhotoAction::Show, foundFile};
}

} // namespace mainrules
