#include "mainwindow/menucommands.h"

#include "app/programend.h"
#include "messaging/tfrmsmshesaptanim.h"
#include "settings/codelist.h"
#include "settings/tfrmkoop.h"
#include "settings/tfrmpersonel.h"

#include <QWidget>

namespace {

// Creates the screen, shows it modally and releases it.
template <class Screen>
void show(QWidget* parent)
{
    Screen screen(parent);
    screen.exec();
}

} // namespace

const QStringList& topLevelMenus()
{
    static const QStringList menus = {
        QStringLiteral("Personel İşlemleri"),     QStringLiteral("Personel Hareket Giriş"),
        QStringLiteral("Hesap Parametreleri"),    QStringLiteral("Toplu İşlemler"),
        QStringLiteral("Cihaz Bağlantı Ayarı"),   QStringLiteral("Toplu Sms-Mail Gönder"),
        QStringLiteral("Raporlar{Dökümler}"),     QStringLiteral("Genel Tanımlar"),
        QStringLiteral("Aktarım Modülü"),         QStringLiteral("Çıkış")};
    return menus;
}

// One line per command: submenu, caption, opener, whether polling pauses, what the live
// list does afterwards. A command whose screen is not in the program yet is left out.
const std::vector<MenuCommand>& menuCommands()
{
    const QString general = QStringLiteral("Genel Tanımlar");
    static const std::vector<MenuCommand> commands = {
        {general, QStringLiteral("Şirket Tanım"), show<Tfrmkoop>, true, AfterScreen::SettingsRow},
        {general, QStringLiteral("Kurum Tanım"), show<Tfrmkurumtanim>, false, AfterScreen::Nothing},
        {general, QStringLiteral("Bölüm Tanımı"), show<Tfrmbolumtanim>, false, AfterScreen::Nothing},
        {general, QStringLiteral("Grup Tanım"), show<Tfrmgruptanim>, false, AfterScreen::Nothing},
        {general, QStringLiteral("Departman Tanımı"), show<Tfrmdepartman>, false, AfterScreen::Nothing},
        {general, QStringLiteral("Kullanıcı Tanım"), show<Tfrmpersonel>, true, AfterScreen::Nothing},
        {general, QStringLiteral("Sms Hesap Tanım"), show<Tfrmsmshesaptanim>, true, AfterScreen::Nothing},
        {QString(), QStringLiteral("Çıkış"), [](QWidget*) { EndProgram(0); }, false, AfterScreen::Nothing},
    };
    return commands;
}
