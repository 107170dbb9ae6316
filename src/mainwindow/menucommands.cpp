#include "mainwindow/menucommands.h"

#include "data/messages.h"

#include "data/config.h"
#include "mainwindow/tfrmmain.h"

#include "accounts/tfrmodatanim.h"
#include "accounts/tfrmturtanim.h"
#include "accounts/tfrmyatak.h"
#include "data/programend.h"
#include "settings/tfrmclient.h"
#include "data/tdm.h"
#include "devices/tfrmayar.h"
#include "messaging/tfrmgelsms.h"
#include "messaging/tfrmmailsend.h"
#include "messaging/tfrmsmshesaptanim.h"
#include "messaging/tfrmteksms.h"
#include "messaging/tfrmtoplusms.h"
#include "forms/screenopeners.h"
#include "mainwindow/tfrmmain.h"
#include "personnel/tfrmbilgiesitle.h"
#include "personnel/tfrmbilgigetir.h"
#include "personnel/tfrmbilgisil.h"
#include "personnel/bulkscreens.h"
#include "personnel/cardstatusscreen.h"
#include "personnel/moneyitemscreen.h"
#include "personnel/tfrmaktarim.h"
#include "personnel/tfrmdurum.h"
#include "personnel/tfrmizindilekce.h"
#include "personnel/tfrmkart.h"
#include "personnel/tfrmkartarama.h"
#include "personnel/tfrmperhareket.h"
#include "personnel/tfrmperizin.h"
#include "personnel/tfrmraporfihrist.h"
#include "personnel/tfrmtatiltanim.h"
#include "personnel/tfrmtumbilgisil.h"
#include "personnel/tfrmveriaktar.h"
#include "personnel/tfrmyoneticikaldir.h"
#include "timekeeping/tfrmperaylikrapor.h"
#include "timekeeping/tfrmperharrapor.h"
#include "timekeeping/tfrmperizinsorgula.h"
#include "timekeeping/tfrmraporsaat.h"
#include "timekeeping/tfrmsorgula.h"
#include "timekeeping/tfrmsorgum.h"
#include "settings/codelist.h"
#include "settings/maintenance.h"
#include "settings/tfrmkoop.h"
#include "settings/tfrmpersonel.h"
#include "settings/tfrmsql.h"
#include "timekeeping/tfrmbordrotanimlari.h"
#include "timekeeping/tfrmaylikpuantaj.h"
#include "timekeeping/tfrmaylikyoklama.h"
#include "timekeeping/tfrmmesaihesaptanim.h"
#include "timekeeping/tfrmpuantajhesapla.h"
#include "timekeeping/tfrmpuantajraporlari.h"
#include "timekeeping/tfrmmolatanim.h"
#include "timekeeping/tfrmpuantajolustur.h"
#include "timekeeping/tfrmpuantajparametre.h"
#include "timekeeping/tfrmvardiyagrup.h"
#include "timekeeping/tfrmvardiyatanim.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace {

// Every screen a menu command opens, with the opener the registry keeps under its name.
template <class Screen>
void add(const char* name)
{
    screens::registerOpener(QString::fromLatin1(name), [](QWidget* parent) {
        Screen screen(parent);
        screen.exec();
    });
}

// Opens the screen registered under name: shown modally and released when it closes.
void openScreen(const QString& name, QWidget* parent)
{
    if (!screens::open(name, parent)) msg::warning(parent, QStringLiteral("Bu ekran programda bulunmuyor: ") + name);
}

std::function<void(QWidget*)> screen(const char* name)
{
    return [n = QString::fromLatin1(name)](QWidget* p) { openScreen(n, p); };
}

// The same, after writing the preset (an empty preset is the empty text).
std::function<void(QWidget*)> withEmptyCard(const char* name)
{
    return [n = QString::fromLatin1(name)](QWidget* p) {
        dm->CurrentCardId = QString();
        openScreen(n, p);
    };
}

std::function<void(QWidget*)> listKind(const char* name, int kind)
{
    return [n = QString::fromLatin1(name), kind](QWidget* p) {
        dm->ListKind = kind;
        openScreen(n, p);
    };
}

std::function<void(QWidget*)> reportKind(const char* name, int kind)
{
    return [n = QString::fromLatin1(name), kind](QWidget* p) {
        dm->ReportKind = kind;
        openScreen(n, p);
    };
}

// The roll call after its presets; RollCallMode is emptied again when the screen closes
// where the command says so.
std::function<void(QWidget*)> rollCall(std::function<void()> presets, bool clearModeAfter = false)
{
    return [presets, clearModeAfter](QWidget* p) {
        presets();
        openScreen(QStringLiteral("Tfrmperizinsorgula"), p);
        if (clearModeAfter) dm->RollCallMode = QString();
    };
}

// StatusFilter, RollCallMode and LateFilter empty, and the entry list's layout.
std::function<void(QWidget*)> entryRollCall(int layout)
{
    return rollCall([layout] {
        dm->StatusFilter = dm->RollCallMode = dm->LateFilter = QString();
        dm->EntryListLayout = layout;
    });
}

// StatusFilter and LateFilter empty and a roll-call mode, emptied again afterwards.
std::function<void(QWidget*)> modeRollCall(const QString& mode)
{
    return rollCall(
        [mode] {
            dm->StatusFilter = dm->LateFilter = QString();
            dm->RollCallMode = mode;
        },
        true);
}

// A terminal maintenance screen: the main window's SMACKBIO links first to last are closed
// before it, so that the screen's own links do not contend with them.
std::function<void(QWidget*)> closingSmackbio(const char* name, int first, int last)
{
    return [n = QString::fromLatin1(name), first, last](QWidget* p) {
        if (auto* w = qobject_cast<Tfrmmain*>(p); w && w->hooks.closeSmackbioLinks) w->hooks.closeSmackbioLinks(*w, first, last);
        openScreen(n, p);
    };
}

// "Personel Sms Gönder": the card search, then the single SMS screen for the chosen card.
void personSms(QWidget* p)
{
    const int sira = ShowCardSearch();
    if (sira <= 0) return;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT CEPTEL, ADI, SOYADI FROM KART WHERE SIRA = ?"), {sira});
    if (!q.next()) return;
    dm->SmsCaption = QStringLiteral("Personele Sms Gönder");
    dm->SmsPhone = q.value(0).toString();
    dm->PersonFirstName = q.value(1).toString();
    dm->PersonLastName = q.value(2).toString();
    openScreen(QStringLiteral("Tfrmteksms"), p);
}

// "Tam Gün Devamsızlık Yapanlara SMS Gönder": the timed e-mail waits while the screen is open.
void absentSms(QWidget* p)
{
    struct Open {
        Open() { dm->AbsentSmsOpen = 1; }
        ~Open() { dm->AbsentSmsOpen = 0; }
    } open;
    dm->exec(QStringLiteral("DELETE FROM TEMPSMS"));
    openScreen(QStringLiteral("Tfrmgelsms"), p);
}

} // namespace

namespace {

// "Eğitim Video": the training video's web address from the configuration ([help] trainingVideo),
// opened with the system's own handler; only a web address is opened.
void openTrainingVideo(QWidget* parent)
{
    const QUrl url(Config::instance().get(QStringLiteral("help/trainingVideo")).toString().trimmed());
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        msg::warning(parent, QStringLiteral("Eğitim videosunun adresi ayarlanmamış (kiru.conf, [help] trainingVideo)."));
        return;
    }
    if (!QDesktopServices::openUrl(url)) msg::warning(parent, QStringLiteral("Eğitim videosu açılamadı: ") + url.toString());
}

// The monthly payroll lists: their presets, then the scratch tables the screen refills are
// emptied in the shared transaction (the screen's run commits).
std::function<void(QWidget*)> payrollList(const char* name, const QString& rollCallMode, std::optional<int> listKind,
                                          QStringList tables)
{
    return [=, n = QString::fromLatin1(name)](QWidget* p) {
        if (!rollCallMode.isNull()) dm->RollCallMode = rollCallMode;
        if (listKind) dm->ListKind = *listKind;
        if (!runCommand(p, [&] {
                for (const QString& t : tables) dm->exec(QStringLiteral("DELETE FROM ") + t);
            }))
            return;
        openScreen(n, p);
    };
}

std::function<void(QWidget*)> statementKind(int kind)
{
    return [kind](QWidget* p) {
        dm->StatementKind = kind;
        openScreen(QStringLiteral("Tfrmpuantajraporlari"), p);
    };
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

// One line per command: submenu, caption, opener (presets, then the screen by its registered
// name), whether polling pauses, what the live list does afterwards.
const std::vector<MenuCommand>& menuCommands()
{
    const QString staff = QStringLiteral("Personel İşlemleri");
    const QString params = QStringLiteral("Hesap Parametreleri");
    const QString bulk = QStringLiteral("Toplu İşlemler");
    const QString lists = QStringLiteral("Raporlar{Dökümler}/Personel Raporları");
    const QString daily = QStringLiteral("Raporlar{Dökümler}/Günlük Personel Raporları");
    const QString monthly = QStringLiteral("Raporlar{Dökümler}/Aylık Personel Raporları");
    const QString salary = QStringLiteral("Raporlar{Dökümler}/Personel Maaş Listeleri");
    const QString payrollMenu = QStringLiteral("Raporlar{Dökümler}/Puantaj-Bordro İşlemi");
    const QString general = QStringLiteral("Genel Tanımlar");
    const QString rollCalls = QStringLiteral("Raporlar{Dökümler}/Personel Sorgula");
    const QString transfer = QStringLiteral("Aktarım Modülü");
    const QString messages = QStringLiteral("Toplu Sms-Mail Gönder");
    using A = AfterScreen;
    static const std::vector<MenuCommand> commands = {
        {staff, QStringLiteral("Personel Kayıt İşlemi"), screen("Tfrmkart"), true, A::Newest},
        {staff, QStringLiteral("Personel İzin Girişi"), screen("Tfrmperizin"), true, A::Newest},
        {staff, QStringLiteral("Prim ve Ek Kazançlar"), screen("Tfrmprim"), true, A::Nothing},
        {staff, QStringLiteral("Avans ve Kesintiler"), screen("Tfrmkesinti"), true, A::Refresh},
        {staff, QStringLiteral("Personel İşden Çıkarma"), screen("Tfrmperayril"), true, A::Nothing},
        {staff, QStringLiteral("Personel İşe Geri Alma"), screen("Tfrmperbasla"), true, A::Newest},
        {QString(), QStringLiteral("Personel Hareket Giriş"), screen("Tfrmperhareket"), true, A::RefreshNewest},
        {params, QStringLiteral("Puantaj ve Vardiya Parametre Tanımları"), withEmptyCard("Tfrmpuantajparametre"), false, A::Nothing},
        {params, QStringLiteral("Bordro Alanı Tanımlamaları"), withEmptyCard("Tfrmbordrotanimlari"), false, A::Nothing},
        {bulk, QStringLiteral("Puantaj ve Vardiya Toplu Plan Oluştur"),
         [](QWidget* p) {
             dm->PlanEnrollNo = QString();
             openScreen(QStringLiteral("Tfrmpuantajolustur"), p);
         },
         false, A::Nothing},
        {bulk, QStringLiteral("Toplu Mesai Tablosu Oluşturma"), withEmptyCard("Tfrmmesaihesaptanim"), false, A::Nothing},
        {bulk, QStringLiteral("Toplu Hareket İşlemi"), screen("Tfrmtopluhareket"), true, A::Reopen},
        {bulk, QStringLiteral("Toplu İzin İşlemi"), screen("Tfrmtopluizin"), true, A::Newest},
        {bulk, QStringLiteral("Toplu Avans İşlemi"), screen("Tfrmtopluavans"), true, A::Nothing},
        {bulk, QStringLiteral("Toplu Maaş Artırımı"), screen("Tfrmtoplumaas"), true, A::Newest},
        {bulk, QStringLiteral("Toplu Pirim İşlemi"), screen("Tfrmtoplupirim"), true, A::Newest},
        {QString(), QStringLiteral("Cihaz Bağlantı Ayarı"), screen("Tfrmayar"), true, A::TerminalsNewest},
        {messages, QStringLiteral("Personel Sms Gönder"), personSms, true, A::Newest},
        {messages, QStringLiteral("Personellere Toplu Sms Gönder"), screen("Tfrmtoplusms"), true, A::Newest},
        {messages, QStringLiteral("Tam Gün Devamsızlık Yapanlara SMS Gönder"), absentSms, true, A::Nothing},
        {messages, QStringLiteral("Personellere Toplu E-Mail Gönder"), screen("Tfrmmailsend"), true, A::Nothing},

        // The main window's two e-mail commands; polling goes on while they send.
        {messages, QStringLiteral("Personel Günlük Yoklama Listesi E Mail Gönder"),
         [](QWidget* p) {
             if (auto* w = qobject_cast<Tfrmmain*>(p)) w->mailCommand1();
         },
         false, A::Nothing},
        {messages, QStringLiteral("Tam Gün Gelmeyen Personelleri E Mail Gönder"),
         [](QWidget* p) {
             if (auto* w = qobject_cast<Tfrmmain*>(p)) w->mailCommand2();
         },
         false, A::Nothing},

        {lists, QStringLiteral("Personel Kart Listesi"), listKind("Tfrmraporfihrist", 14), true, A::Newest},
        {lists, QStringLiteral("Personel Detay Listesi"), listKind("Tfrmraporfihrist", 15), true, A::Newest},
        {lists, QStringLiteral("Personel Parmak İzi Listesi"), listKind("Tfrmraporfihrist", 3), true, A::Newest},
        {lists, QStringLiteral("Personel Adres Listesi"), listKind("Tfrmraporfihrist", 4), true, A::Newest},
        {lists, QStringLiteral("Personel Telefon Listesi"), listKind("Tfrmraporfihrist", 5), true, A::Newest},
        {lists, QStringLiteral("Personel E Mail Listesi"), listKind("Tfrmraporfihrist", 6), true, A::Nothing},
        {lists, QStringLiteral("Personel Kurum Listesi"), listKind("Tfrmraporfihrist", 7), true, A::Nothing},
        {lists, QStringLiteral("Personel Departman Listesi"), listKind("Tfrmraporfihrist", 8), true, A::Nothing},
        {lists, QStringLiteral("Personel Bölüm Listesi"), listKind("Tfrmraporfihrist", 9), true, A::Newest},
        {lists, QStringLiteral("Personel Grup Listesi"), listKind("Tfrmraporfihrist", 10), true, A::Newest},
        {lists, QStringLiteral("Personel Servis Listesi"), listKind("Tfrmraporfihrist", 11), true, A::Newest},
        {lists, QStringLiteral("Personel İşe Başlama - Çıkış Listesi"), listKind("Tfrmraporfihrist", 12), true, A::Nothing},
        {lists, QStringLiteral("Personel Maaş Listesi"), listKind("Tfrmraporfihrist", 13), true, A::Nothing},

        {daily, QStringLiteral("Günlük Personel Detay Listesi"), reportKind("Tfrmperharrapor", 1), false, A::Nothing},
        {daily, QStringLiteral("Günlük Detaylı Personel Listesi"), reportKind("Tfrmperharrapor", 12), false, A::Nothing},
        {daily, QStringLiteral("Personel Bazında Giriş Çıkış Listesi"), reportKind("Tfrmperharrapor", 6), false, A::Nothing},
        {daily, QStringLiteral("Personel Bazında Hareket Listesi"), reportKind("Tfrmperharrapor", 14), false, A::Nothing},
        {daily, QStringLiteral("Günlük Personel Yoklama Listesi"), reportKind("Tfrmperharrapor", 7), false, A::Nothing},
        {daily, QStringLiteral("Günlük Personel Durum Listesi"), reportKind("Tfrmperharrapor", 5), false, A::Nothing},
        {daily, QStringLiteral("Günlük Personel Cihaz Durum Listesi"), reportKind("Tfrmperharrapor", 13), false, A::Nothing},
        {daily, QStringLiteral("Tam Gün Gelmeyen Personellerin Listesi"), reportKind("Tfrmperharrapor", 11), false, A::Nothing},
        {daily, QStringLiteral("Geç Kalan Personellerin Listesi"), reportKind("Tfrmperharrapor", 2), false, A::Nothing},
        {daily, QStringLiteral("Erken Çıkan Personellerin Listesi"), reportKind("Tfrmperharrapor", 3), false, A::Nothing},
        {daily, QStringLiteral("Mesaiye Kalan Personellerin Listesi"), reportKind("Tfrmperharrapor", 4), false, A::Nothing},
        {daily, QStringLiteral("Şuan İçeride Olan Personellerin Listesi"), reportKind("Tfrmperharrapor", 8), false, A::Nothing},
        {daily, QStringLiteral("Şu An Dışarıda Olan Personellerin Listesi"), reportKind("Tfrmperharrapor", 9), false, A::Nothing},
        {daily, QStringLiteral("Kimler İçeride Kimler Dışarıda"), reportKind("Tfrmperharrapor", 10), false, A::Nothing},
        // The shift pay lists stand in no menu of their own; they go with the other daily lists.
        {daily, QStringLiteral("Günlük Personel Vardiya Maaş Listesi"), reportKind("Tfrmperharrapor", 15), false, A::Nothing},
        {daily, QStringLiteral("Personel Bazında Vardiya Maaş Listesi"), reportKind("Tfrmperharrapor", 16), false, A::Nothing},

        {monthly, QStringLiteral("Personel Bazında Aylık Hareket Listesi"), reportKind("Tfrmperaylikrapor", 1), false, A::Nothing},
        {monthly, QStringLiteral("Tarih Bazında Personel Mesai Listesi"), reportKind("Tfrmperaylikrapor", 12), false, A::Nothing},
        {monthly, QStringLiteral("Aylık Tam Gün Gelmeyen Personel Listesi"), reportKind("Tfrmperaylikrapor", 11), false, A::Nothing},
        {monthly, QStringLiteral("Aylık Geç Kalan Personel Listesi"), reportKind("Tfrmperaylikrapor", 2), false, A::Nothing},
        {monthly, QStringLiteral("Aylık Erken Çıkan Personellerin Listesi"), reportKind("Tfrmperaylikrapor", 3), false, A::Nothing},
        {monthly, QStringLiteral("Aylık Mesaiye Kalan Personellerin Listesi"), reportKind("Tfrmperaylikrapor", 4), false, A::Nothing},
        {monthly, QStringLiteral("Aylık Personel Yoklama Listesi"), reportKind("Tfrmperaylikrapor", 7), false, A::Nothing},
        {monthly, QStringLiteral("Aylık Personel Devam Listesi"),
         payrollList("Tfrmaylikyoklama", QStringLiteral("1"), std::nullopt, {QStringLiteral("AYLIKYOKLAMA")}), true, A::Nothing},
        // The monthly shift pay lists, likewise with the other monthly lists.
        {monthly, QStringLiteral("Aylık Personel Vardiya Maaş Listesi"), reportKind("Tfrmperaylikrapor", 13), false, A::Nothing},
        {monthly, QStringLiteral("Personel Bazında Aylık Vardiya Maaş Listesi"), reportKind("Tfrmperaylikrapor", 14), false, A::Nothing},
        // The per-person detail stands in no menu of its own; it is offered beside the monthly lists.
        {monthly, QStringLiteral("Aylık Personel Bazında  Devam Detay Listesi"), screen("Tfrmsorgum"), true, A::Nothing},

        {salary, QStringLiteral("Personel Maaş ve Mesai Listesi"), reportKind("Tfrmperaylikrapor", 8), false, A::Nothing},
        {salary, QStringLiteral("Personel Bazında Maaş ve Mesai Listesi"), reportKind("Tfrmperaylikrapor", 9), false, A::Nothing},
        {salary, QStringLiteral("Tarih Bazında Personel Maaş Listesi"), reportKind("Tfrmperaylikrapor", 10), false, A::Nothing},
        {salary, QStringLiteral("Aylık Personel Fazla Mesai Listesi"),
         payrollList("Tfrmaylikyoklama", QStringLiteral("2"), 1, {QStringLiteral("AYLIKMESAI")}), true, A::Newest},
        {salary, QStringLiteral("Personel Maaş Ekstresi"),
         payrollList("Tfrmaylikyoklama", QStringLiteral("2"), 2, {QStringLiteral("AYLIKMESAI")}), true, A::Newest},
        {salary, QStringLiteral("Aylık Puantaj Listesi"),
         payrollList("Tfrmaylikpuantaj", QString(), 1, {QStringLiteral("AYLIKMESAI"), QStringLiteral("PERSONELMAASDURUM")}), true,
         A::Newest},
        {salary, QStringLiteral("Aylık Puantaj Detay Listesi"),
         payrollList("Tfrmaylikpuantaj", QString(), 2, {QStringLiteral("AYLIKMESAI"), QStringLiteral("PUANTAJDETAY")}), true,
         A::Newest},

        {payrollMenu, QStringLiteral("Genel Bazda Maaş Ekstresi"), statementKind(1), true, A::Nothing},
        {payrollMenu, QStringLiteral("Kişi Bazında Maaş Ekstresi"), statementKind(2), true, A::Nothing},
        {payrollMenu, QStringLiteral("Grup Bazında Maaş Ekstresi"), statementKind(3), true, A::Nothing},
        {payrollMenu, QStringLiteral("Puantaj Hesaplama"), screen("Tfrmpuantajhesapla"), true, A::Nothing},

        {rollCalls, QStringLiteral("Personel Giriş Çıkış Listesi"), entryRollCall(0), true, A::Newest},
        {rollCalls, QStringLiteral("Personel Bazında Giriş Çıkış Listesi"), entryRollCall(1), true, A::Newest},
        {rollCalls, QStringLiteral("Erken Çıkan Personel Listesi"),
         rollCall([] {
             dm->StatusFilter = dm->LateFilter = QString();
             dm->RollCallMode = QStringLiteral("Erken");
             dm->EntryListLayout = 0;
         }),
         true, A::Newest},
        {rollCalls, QStringLiteral("Mesaiye Kalanların Listesi"), modeRollCall(QStringLiteral("Yoklama")), true, A::Newest},
        {rollCalls, QStringLiteral("Günlük Yoklama Listesi"), modeRollCall(QStringLiteral("Yoklama2")), true, A::Newest},
        {rollCalls, QStringLiteral("Günlük Personel Detay Listesi"), modeRollCall(QStringLiteral("Yoklama5")), true, A::Newest},
        {rollCalls, QStringLiteral("Günlük Personel Detay Giriş Çıkış Listesi"), modeRollCall(QStringLiteral("Yoklama18")), true,
         A::Newest},
        {rollCalls, QStringLiteral("Gelmeyen Personel Listesi"),
         rollCall([] {
             dm->LateFilter = QString();
             dm->StatusFilter = QStringLiteral("Tam Gün Gelmedi");
         }),
         true, A::Nothing},
        {rollCalls, QStringLiteral("Şuan İçeridekilerin Listesi"),
         rollCall([] {
             dm->LateFilter = QString();
             dm->StatusFilter = QStringLiteral("Var");
         }),
         true, A::Nothing},
        {rollCalls, QStringLiteral("Şuan Dışarıda Olan Personellerin Listesi"),
         rollCall([] {
             dm->LateFilter = QString();
             dm->StatusFilter = QStringLiteral("Yok");
         }),
         true, A::Newest},
        {rollCalls, QStringLiteral("Geç Giriş Yapan Personel Listesi"),
         rollCall([] {
             dm->StatusFilter = QString();
             dm->LateFilter = QStringLiteral("Geç Geldi");
         }),
         true, A::Nothing},
        {rollCalls, QStringLiteral("Personel Bazında Geç Kalan Listesi"), rollCall([] { dm->StatusFilter = QString(); }), true,
         A::Nothing},
        {rollCalls, QStringLiteral("Genel Bazda Geç Kalan Listesi"),
         rollCall([] {
             dm->LateFilter = QString();
             dm->StatusFilter = QStringLiteral("Personel İzinli");
         }),
         true, A::Newest},
        {rollCalls, QStringLiteral("Kişi Bazında Giriş Çıkış Listesi"),
         rollCall([] {
             dm->StatusFilter = QString();
             dm->LateFilter = QStringLiteral("Personel Geç Geldi");
         }),
         true, A::Newest},

        {QStringLiteral("Raporlar{Dökümler}/Personel İzin Raporları"), QStringLiteral("Personel İzin Listesi"), screen("TFrmIzinDilekce"),
         false, A::Nothing},
        // The movement query stands in no menu of its own; both of its items are offered here.
        {QStringLiteral("Raporlar{Dökümler}"), QStringLiteral("Personel Sorgulama"), screen("Tfrmsorgula"), true, A::Newest},
        {QStringLiteral("Raporlar{Dökümler}"), QStringLiteral("Öğrenci Sorgulama"), screen("Tfrmsorgula"), true, A::Newest},
        {QStringLiteral("Raporlar{Dökümler}/Personel Saatlik Çalışma Raporları"),
         QStringLiteral("Günlük Personel Saatlik Maaş Listesi"), screen("Tfrmraporsaat"), false, A::Nothing},

        {general, QStringLiteral("Şirket Tanım"), screen("Tfrmkoop"), true, A::SettingsRow},
        {general, QStringLiteral("İzin Tanımlamaları"), withEmptyCard("Tfrmtatiltanim"), false, A::Nothing},
        {general, QStringLiteral("Kurum Tanım"), screen("Tfrmkurumtanim"), false, A::Nothing},
        {general, QStringLiteral("Bölüm Tanımı"), screen("Tfrmbolumtanim"), false, A::Nothing},
        {general, QStringLiteral("Grup Tanım"), screen("Tfrmgruptanim"), false, A::Nothing},
        {general, QStringLiteral("Departman Tanımı"), screen("Tfrmdepartman"), false, A::Nothing},
        {general, QStringLiteral("Mola Tanım"), screen("Tfrmmolatanim"), true, A::Nothing},
        {general, QStringLiteral("Kullanıcı Tanım"), screen("Tfrmpersonel"), true, A::Nothing},
        // Points this installation at a database server; reached only once signed in.
        {general, QStringLiteral("Ana Makina Bağlantısı"), screen("Tfrmclient"), false, A::SettingsRow},
        {general, QStringLiteral("Sms Hesap Tanım"), screen("Tfrmsmshesaptanim"), true, A::Nothing},
        {general, QStringLiteral("Vardiya Tanımları"), screen("Tfrmvardiyatanim"), true, A::Nothing},
        {general, QStringLiteral("Vardiya Grup Tanım"), screen("Tfrmvardiyagrup"), true, A::Nothing},
        {general, QStringLiteral("Ödeme Tür Tanımları"), screen("Tfrmturtanim"), false, A::Nothing},
        {general, QStringLiteral("Kat Sınıf Tanım"), screen("Tfrmodatanim"), false, A::Nothing},
        {general, QStringLiteral("Yatak Tanım"), screen("Tfrmyatak"), false, A::Nothing},
        {general, QStringLiteral("Sql Ekranı"),
         [](QWidget* p) {
             if (Tfrmsql::mayOpen(p)) openScreen(QStringLiteral("Tfrmsql"), p);
         },
         true, A::RefreshNewest},
        {general, QStringLiteral("Yedek Al"), maintenance::runBackup, true, A::Nothing},
        {general, QStringLiteral("İndex Düzeltme"), maintenance::runKeyRepair, false, A::Nothing},
        {general, QStringLiteral("Eğitim Video"), openTrainingVideo, false, A::Nothing},

        {transfer, QStringLiteral("Bir Cihazdan Diğer Cihaza Veri Aktarım Modülü"), closingSmackbio("Tfrmveriaktar", 1, 8), true,
         A::ReconnectNewest},
        {transfer, QStringLiteral("Programdaki Bilgileri Cihaz İle Eşitleme Modülü"), screen("Tfrmbilgiesitle"), true, A::ReconnectNewest},
        {transfer, QStringLiteral("Cihazdaki Bilgileri Programa Aktarma Modülü"), screen("Tfrmbilgigetir"), true, A::ReconnectNewest},
        {transfer, QStringLiteral("Cihazdaki Personel Bilgisini Sil"), closingSmackbio("Tfrmbilgisil", 1, 2), true, A::Reconnect},
        {transfer, QStringLiteral("Cihazdaki Tüm Bilgileri Sil"), closingSmackbio("Tfrmtumbilgisil", 1, 2), true, A::Reconnect},
        {transfer, QStringLiteral("Cihazdaki Yöneticiyi Kaldır"), closingSmackbio("Tfrmyoneticikaldir", 1, 2), true, A::Reconnect},
        {transfer, QStringLiteral("Excel'den Veri Aktarım Modülü"),
         [](QWidget* p) {
             if (Tfrmaktarim::admit(p)) openScreen(QStringLiteral("Tfrmaktarim"), p);
         },
         true, A::Nothing},

        {QString(), QStringLiteral("Çıkış"), [](QWidget*) { EndProgram(0); }, false, A::Nothing},
    };
    return commands;
}

void registerMenuScreens()
{
    add<TFrmIzinDilekce>("TFrmIzinDilekce");
    add<Tfrmaktarim>("Tfrmaktarim");
    add<Tfrmayar>("Tfrmayar");
    add<Tfrmaylikpuantaj>("Tfrmaylikpuantaj");
    add<Tfrmaylikyoklama>("Tfrmaylikyoklama");
    add<Tfrmbilgiesitle>("Tfrmbilgiesitle");
    add<Tfrmbilgigetir>("Tfrmbilgigetir");
    add<Tfrmbilgisil>("Tfrmbilgisil");
    add<Tfrmbolumtanim>("Tfrmbolumtanim");
    add<Tfrmbordrotanimlari>("Tfrmbordrotanimlari");
    add<Tfrmclient>("Tfrmclient");
    add<Tfrmdepartman>("Tfrmdepartman");
    add<Tfrmgelsms>("Tfrmgelsms");
    add<Tfrmgruptanim>("Tfrmgruptanim");
    add<Tfrmkart>("Tfrmkart");
    add<Tfrmkesinti>("Tfrmkesinti");
    add<Tfrmkoop>("Tfrmkoop");
    add<Tfrmkurumtanim>("Tfrmkurumtanim");
    add<Tfrmmailsend>("Tfrmmailsend");
    add<Tfrmmesaihesaptanim>("Tfrmmesaihesaptanim");
    add<Tfrmmolatanim>("Tfrmmolatanim");
    add<Tfrmodatanim>("Tfrmodatanim");
    add<Tfrmperaylikrapor>("Tfrmperaylikrapor");
    add<Tfrmperayril>("Tfrmperayril");
    add<Tfrmperbasla>("Tfrmperbasla");
    add<Tfrmperhareket>("Tfrmperhareket");
    add<Tfrmperharrapor>("Tfrmperharrapor");
    add<Tfrmperizin>("Tfrmperizin");
    add<Tfrmperizinsorgula>("Tfrmperizinsorgula");
    add<Tfrmpersonel>("Tfrmpersonel");
    add<Tfrmprim>("Tfrmprim");
    add<Tfrmpuantajhesapla>("Tfrmpuantajhesapla");
    add<Tfrmpuantajolustur>("Tfrmpuantajolustur");
    add<Tfrmpuantajparametre>("Tfrmpuantajparametre");
    add<Tfrmpuantajraporlari>("Tfrmpuantajraporlari");
    add<Tfrmraporfihrist>("Tfrmraporfihrist");
    add<Tfrmraporsaat>("Tfrmraporsaat");
    add<Tfrmservis>("Tfrmservis");
    add<Tfrmsmshesaptanim>("Tfrmsmshesaptanim");
    add<Tfrmsorgula>("Tfrmsorgula");
    add<Tfrmsorgum>("Tfrmsorgum");
    add<Tfrmsql>("Tfrmsql");
    add<Tfrmtatiltanim>("Tfrmtatiltanim");
    add<Tfrmteksms>("Tfrmteksms");
    add<Tfrmtopluavans>("Tfrmtopluavans");
    add<Tfrmtopluhareket>("Tfrmtopluhareket");
    add<Tfrmtopluizin>("Tfrmtopluizin");
    add<Tfrmtoplumaas>("Tfrmtoplumaas");
    add<Tfrmtoplupirim>("Tfrmtoplupirim");
    add<Tfrmtoplusms>("Tfrmtoplusms");
    add<Tfrmtumbilgisil>("Tfrmtumbilgisil");
    add<Tfrmturtanim>("Tfrmturtanim");
    add<Tfrmvardiyagrup>("Tfrmvardiyagrup");
    add<Tfrmvardiyatanim>("Tfrmvardiyatanim");
    add<Tfrmveriaktar>("Tfrmveriaktar");
    add<Tfrmyatak>("Tfrmyatak");
    add<Tfrmyoneticikaldir>("Tfrmyoneticikaldir");
}

void openPresenceScreen(QWidget* parent)
{
    Tfrmdurum screen(parent);
    screen.exec();
}
