// Every line of the menu table, run from the main window: which screen it opens, whether
// polling is paused while the screen is open and in which mode it resumes, what the live list
// does afterwards, and the presets the screen finds.
#include "mainwindow/menucommands.h"
#include "mainwindow/movementlistmodel.h"
#include "mainwindow/tfrmmain.h"

#include "accounts/tfrmodatanim.h"
#include "accounts/tfrmturtanim.h"
#include "accounts/tfrmyatak.h"
#include "data/config.h"
#include "data/programend.h"
#include "devices/tfrmayar.h"
#include "forms/screenopeners.h"
#include "messaging/tfrmgelsms.h"
#include "messaging/tfrmmailsend.h"
#include "messaging/tfrmsmshesaptanim.h"
#include "messaging/tfrmteksms.h"
#include "messaging/tfrmtoplusms.h"
#include "personnel/bulkscreens.h"
#include "personnel/cardstatusscreen.h"
#include "personnel/moneyitemscreen.h"
#include "personnel/tfrmaktarim.h"
#include "personnel/tfrmbilgiesitle.h"
#include "personnel/tfrmbilgigetir.h"
#include "personnel/tfrmbilgisil.h"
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
#include "settings/codelist.h"
#include "settings/tfrmclient.h"
#include "settings/tfrmkoop.h"
#include "settings/tfrmpersonel.h"
#include "settings/tfrmsql.h"
#include "testdatabase.h"
#include "timekeeping/tfrmaylikpuantaj.h"
#include "timekeeping/tfrmaylikyoklama.h"
#include "timekeeping/tfrmbordrotanimlari.h"
#include "timekeeping/tfrmmesaihesaptanim.h"
#include "timekeeping/tfrmmolatanim.h"
#include "timekeeping/tfrmperaylikrapor.h"
#include "timekeeping/tfrmperharrapor.h"
#include "timekeeping/tfrmperizinsorgula.h"
#include "timekeeping/tfrmpuantajhesapla.h"
#include "timekeeping/tfrmpuantajolustur.h"
#include "timekeeping/tfrmpuantajparametre.h"
#include "timekeeping/tfrmpuantajraporlari.h"
#include "timekeeping/tfrmraporsaat.h"
#include "timekeeping/tfrmsorgula.h"
#include "timekeeping/tfrmsorgum.h"
#include "timekeeping/tfrmvardiyagrup.h"
#include "timekeeping/tfrmvardiyatanim.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace {

using testing_support::messages;

// Each instance is an ordinary function, so its address fits the isScreen pointer below.
// dynamic_cast needs the full class, which is why the headers of all the screens are included. A
// null widget gives false, and a class derived from T matches as well.
template <class T>
bool is(QWidget* w)
{
    return dynamic_cast<T*>(w) != nullptr;
}

// Each screen of the menu by its registered name, with its class.
struct MenuScreen {
    // The name must equal the one the opener is registered under, since standIns() replaces
    // openers by it, and the screen column of expectedLines() refers to it.
    const char* name;
    bool (*isScreen)(QWidget*);
};

const std::vector<MenuScreen>& menuScreens()
{
    static const std::vector<MenuScreen> all = {
        {"Tfrmkart", is<Tfrmkart>}, {"Tfrmperizin", is<Tfrmperizin>}, {"Tfrmprim", is<Tfrmprim>}, {"Tfrmkesinti", is<Tfrmkesinti>},
        {"Tfrmperayril", is<Tfrmperayril>}, {"Tfrmperbasla", is<Tfrmperbasla>}, {"Tfrmperhareket", is<Tfrmperhareket>},
        {"Tfrmpuantajparametre", is<Tfrmpuantajparametre>}, {"Tfrmbordrotanimlari", is<Tfrmbordrotanimlari>},
        {"Tfrmpuantajolustur", is<Tfrmpuantajolustur>}, {"Tfrmmesaihesaptanim", is<Tfrmmesaihesaptanim>},
        {"Tfrmtopluhareket", is<Tfrmtopluhareket>}, {"Tfrmtopluizin", is<Tfrmtopluizin>}, {"Tfrmtopluavans", is<Tfrmtopluavans>},
        {"Tfrmtoplumaas", is<Tfrmtoplumaas>}, {"Tfrmtoplupirim", is<Tfrmtoplupirim>}, {"Tfrmayar", is<Tfrmayar>},
        {"Tfrmteksms", is<Tfrmteksms>}, {"Tfrmtoplusms", is<Tfrmtoplusms>}, {"Tfrmgelsms", is<Tfrmgelsms>},
        {"Tfrmmailsend", is<Tfrmmailsend>}, {"Tfrmraporfihrist", is<Tfrmraporfihrist>}, {"Tfrmperharrapor", is<Tfrmperharrapor>},
        {"Tfrmperaylikrapor", is<Tfrmperaylikrapor>}, {"Tfrmaylikyoklama", is<Tfrmaylikyoklama>},
        {"Tfrmaylikpuantaj", is<Tfrmaylikpuantaj>}, {"Tfrmsorgum", is<Tfrmsorgum>}, {"Tfrmpuantajraporlari", is<Tfrmpuantajraporlari>},
        {"Tfrmpuantajhesapla", is<Tfrmpuantajhesapla>}, {"Tfrmperizinsorgula", is<Tfrmperizinsorgula>},
        {"TFrmIzinDilekce", is<TFrmIzinDilekce>}, {"Tfrmsorgula", is<Tfrmsorgula>}, {"Tfrmraporsaat", is<Tfrmraporsaat>},
        {"Tfrmkoop", is<Tfrmkoop>}, {"Tfrmtatiltanim", is<Tfrmtatiltanim>}, {"Tfrmkurumtanim", is<Tfrmkurumtanim>},
        {"Tfrmbolumtanim", is<Tfrmbolumtanim>}, {"Tfrmgruptanim", is<Tfrmgruptanim>}, {"Tfrmdepartman", is<Tfrmdepartman>},
        {"Tfrmmolatanim", is<Tfrmmolatanim>}, {"Tfrmpersonel", is<Tfrmpersonel>}, {"Tfrmclient", is<Tfrmclient>},
        {"Tfrmsmshesaptanim", is<Tfrmsmshesaptanim>}, {"Tfrmvardiyatanim", is<Tfrmvardiyatanim>},
        {"Tfrmvardiyagrup", is<Tfrmvardiyagrup>}, {"Tfrmturtanim", is<Tfrmturtanim>}, {"Tfrmodatanim", is<Tfrmodatanim>},
        {"Tfrmyatak", is<Tfrmyatak>}, {"Tfrmsql", is<Tfrmsql>}, {"Tfrmveriaktar", is<Tfrmveriaktar>},
        {"Tfrmbilgiesitle", is<Tfrmbilgiesitle>}, {"Tfrmbilgigetir", is<Tfrmbilgigetir>}, {"Tfrmbilgisil", is<Tfrmbilgisil>},
        {"Tfrmtumbilgisil", is<Tfrmtumbilgisil>}, {"Tfrmyoneticikaldir", is<Tfrmyoneticikaldir>}, {"Tfrmaktarim", is<Tfrmaktarim>},
    };
    return all;
}

// What each command is to do: the screen it opens (none: nullptr), whether it pauses polling
// (P) or lets it run (Runs), and what the live list does afterwards.
struct Line {
    // Captions are UTF-8 and go through QString::fromUtf8() wherever they are compared. A caption
    // alone does not identify a line, because two of them occur twice.
    const char* caption;
    const char* screen;
    bool pauses;
    AfterScreen after;
};
// Short names that keep the pause column of the table below readable; they stand for the plain
// values of Line::pauses.
constexpr bool P = true, Runs = false;
using A = AfterScreen;

// Written out by hand and not derived from menuCommands(), so that an accidental change in the
// program's table shows up as a difference. A new or changed menu command needs its line here too,
// and a new screen also an entry in menuScreens().
const std::vector<Line>& expectedLines()
{
    static const std::vector<Line> all = {
        {"Personel Kayıt İşlemi", "Tfrmkart", P, A::Newest},
        {"Personel İzin Girişi", "Tfrmperizin", P, A::Newest},
        {"Prim ve Ek Kazançlar", "Tfrmprim", P, A::Nothing},
        {"Avans ve Kesintiler", "Tfrmkesinti", P, A::Refresh},
        {"Personel İşden Çıkarma", "Tfrmperayril", P, A::Nothing},
        {"Personel İşe Geri Alma", "Tfrmperbasla", P, A::Newest},
        {"Personel Hareket Giriş", "Tfrmperhareket", P, A::RefreshNewest},
        {"Puantaj ve Vardiya Parametre Tanımları", "Tfrmpuantajparametre", Runs, A::Nothing},
        {"Bordro Alanı Tanımlamaları", "Tfrmbordrotanimlari", Runs, A::Nothing},
        {"Puantaj ve Vardiya Toplu Plan Oluştur", "Tfrmpuantajolustur", Runs, A::Nothing},
        {"Toplu Mesai Tablosu Oluşturma", "Tfrmmesaihesaptanim", Runs, A::Nothing},
        {"Toplu Hareket İşlemi", "Tfrmtopluhareket", P, A::Reopen},
        {"Toplu İzin İşlemi", "Tfrmtopluizin", P, A::Newest},
        {"Toplu Avans İşlemi", "Tfrmtopluavans", P, A::Nothing},
        {"Toplu Maaş Artırımı", "Tfrmtoplumaas", P, A::Newest},
        {"Toplu Pirim İşlemi", "Tfrmtoplupirim", P, A::Newest},
        // The terminal list is reopened; the mode comes from its first row.
        {"Cihaz Bağlantı Ayarı", "Tfrmayar", P, A::TerminalsNewest},
        {"Personel Sms Gönder", "Tfrmteksms", P, A::Newest},   // once a card is chosen in the search
        {"Personellere Toplu Sms Gönder", "Tfrmtoplusms", P, A::Newest},
        {"Tam Gün Devamsızlık Yapanlara SMS Gönder", "Tfrmgelsms", P, A::Nothing},
        {"Personellere Toplu E-Mail Gönder", "Tfrmmailsend", P, A::Nothing},
        {"Personel Günlük Yoklama Listesi E Mail Gönder", nullptr, Runs, A::Nothing},
        {"Tam Gün Gelmeyen Personelleri E Mail Gönder", nullptr, Runs, A::Nothing},

        {"Personel Kart Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel Detay Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel Parmak İzi Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel Adres Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel Telefon Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel E Mail Listesi", "Tfrmraporfihrist", P, A::Nothing},
        {"Personel Kurum Listesi", "Tfrmraporfihrist", P, A::Nothing},
        {"Personel Departman Listesi", "Tfrmraporfihrist", P, A::Nothing},
        {"Personel Bölüm Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel Grup Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel Servis Listesi", "Tfrmraporfihrist", P, A::Newest},
        {"Personel İşe Başlama - Çıkış Listesi", "Tfrmraporfihrist", P, A::Nothing},
        {"Personel Maaş Listesi", "Tfrmraporfihrist", P, A::Nothing},

        {"Günlük Personel Detay Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Günlük Detaylı Personel Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Personel Bazında Giriş Çıkış Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Personel Bazında Hareket Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Günlük Personel Yoklama Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Günlük Personel Durum Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Günlük Personel Cihaz Durum Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Tam Gün Gelmeyen Personellerin Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Geç Kalan Personellerin Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Erken Çıkan Personellerin Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Mesaiye Kalan Personellerin Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Şuan İçeride Olan Personellerin Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Şu An Dışarıda Olan Personellerin Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Kimler İçeride Kimler Dışarıda", "Tfrmperharrapor", Runs, A::Nothing},
        {"Günlük Personel Vardiya Maaş Listesi", "Tfrmperharrapor", Runs, A::Nothing},
        {"Personel Bazında Vardiya Maaş Listesi", "Tfrmperharrapor", Runs, A::Nothing},

        {"Personel Bazında Aylık Hareket Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Tarih Bazında Personel Mesai Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Aylık Tam Gün Gelmeyen Personel Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Aylık Geç Kalan Personel Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Aylık Erken Çıkan Personellerin Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Aylık Mesaiye Kalan Personellerin Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Aylık Personel Yoklama Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Aylık Personel Vardiya Maaş Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Personel Bazında Aylık Vardiya Maaş Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Personel Maaş ve Mesai Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Personel Bazında Maaş ve Mesai Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Tarih Bazında Personel Maaş Listesi", "Tfrmperaylikrapor", Runs, A::Nothing},
        {"Aylık Personel Devam Listesi", "Tfrmaylikyoklama", P, A::Nothing},
        {"Aylık Personel Fazla Mesai Listesi", "Tfrmaylikyoklama", P, A::Newest},
        {"Personel Maaş Ekstresi", "Tfrmaylikyoklama", P, A::Newest},
        {"Aylık Puantaj Listesi", "Tfrmaylikpuantaj", P, A::Newest},
        {"Aylık Puantaj Detay Listesi", "Tfrmaylikpuantaj", P, A::Newest},
        {"Aylık Personel Bazında  Devam Detay Listesi", "Tfrmsorgum", P, A::Nothing},

        {"Genel Bazda Maaş Ekstresi", "Tfrmpuantajraporlari", P, A::Nothing},
        {"Kişi Bazında Maaş Ekstresi", "Tfrmpuantajraporlari", P, A::Nothing},
        {"Grup Bazında Maaş Ekstresi", "Tfrmpuantajraporlari", P, A::Nothing},
        {"Puantaj Hesaplama", "Tfrmpuantajhesapla", P, A::Nothing},

        {"Personel Giriş Çıkış Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Personel Bazında Giriş Çıkış Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Erken Çıkan Personel Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Mesaiye Kalanların Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Günlük Yoklama Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Günlük Personel Detay Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Günlük Personel Detay Giriş Çıkış Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Gelmeyen Personel Listesi", "Tfrmperizinsorgula", P, A::Nothing},
        {"Şuan İçeridekilerin Listesi", "Tfrmperizinsorgula", P, A::Nothing},
        {"Şuan Dışarıda Olan Personellerin Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Geç Giriş Yapan Personel Listesi", "Tfrmperizinsorgula", P, A::Nothing},
        {"Personel Bazında Geç Kalan Listesi", "Tfrmperizinsorgula", P, A::Nothing},
        {"Genel Bazda Geç Kalan Listesi", "Tfrmperizinsorgula", P, A::Newest},
        {"Kişi Bazında Giriş Çıkış Listesi", "Tfrmperizinsorgula", P, A::Newest},

        {"Personel İzin Listesi", "TFrmIzinDilekce", Runs, A::Nothing},
        {"Personel Sorgulama", "Tfrmsorgula", P, A::Newest},
        {"Öğrenci Sorgulama", "Tfrmsorgula", P, A::Newest},
        {"Günlük Personel Saatlik Maaş Listesi", "Tfrmraporsaat", Runs, A::Nothing},

        {"Şirket Tanım", "Tfrmkoop", P, A::SettingsRow},
        {"İzin Tanımlamaları", "Tfrmtatiltanim", Runs, A::Nothing},
        {"Kurum Tanım", "Tfrmkurumtanim", Runs, A::Nothing},
        {"Bölüm Tanımı", "Tfrmbolumtanim", Runs, A::Nothing},
        {"Grup Tanım", "Tfrmgruptanim", Runs, A::Nothing},
        {"Departman Tanımı", "Tfrmdepartman", Runs, A::Nothing},
        {"Mola Tanım", "Tfrmmolatanim", P, A::Nothing},
        {"Kullanıcı Tanım", "Tfrmpersonel", P, A::Nothing},
        {"Ana Makina Bağlantısı", "Tfrmclient", Runs, A::SettingsRow},
        {"Sms Hesap Tanım", "Tfrmsmshesaptanim", P, A::Nothing},
        {"Vardiya Tanımları", "Tfrmvardiyatanim", P, A::Nothing},
        {"Vardiya Grup Tanım", "Tfrmvardiyagrup", P, A::Nothing},
        {"Ödeme Tür Tanımları", "Tfrmturtanim", Runs, A::Nothing},
        {"Kat Sınıf Tanım", "Tfrmodatanim", Runs, A::Nothing},
        {"Yatak Tanım", "Tfrmyatak", Runs, A::Nothing},
        {"Sql Ekranı", "Tfrmsql", P, A::RefreshNewest},
        {"Yedek Al", nullptr, P, A::Nothing},
        {"İndex Düzeltme", nullptr, Runs, A::Nothing},
        {"Eğitim Video", nullptr, Runs, A::Nothing},

        // The terminal modules reconnect the terminals after their screen.
        {"Bir Cihazdan Diğer Cihaza Veri Aktarım Modülü", "Tfrmveriaktar", P, A::ReconnectNewest},
        {"Programdaki Bilgileri Cihaz İle Eşitleme Modülü", "Tfrmbilgiesitle", P, A::ReconnectNewest},
        {"Cihazdaki Bilgileri Programa Aktarma Modülü", "Tfrmbilgigetir", P, A::ReconnectNewest},
        {"Cihazdaki Personel Bilgisini Sil", "Tfrmbilgisil", P, A::Reconnect},
        {"Cihazdaki Tüm Bilgileri Sil", "Tfrmtumbilgisil", P, A::Reconnect},
        {"Cihazdaki Yöneticiyi Kaldır", "Tfrmyoneticikaldir", P, A::Reconnect},
        {"Excel'den Veri Aktarım Modülü", "Tfrmaktarim", P, A::Nothing},

        {"Çıkış", nullptr, Runs, A::Nothing},
    };
    return all;
}

// Tells whether a caption belongs to a line without a screen, such as "Yedek Al" or "Çıkış". The
// test that opens the real screens uses it to skip those commands.
bool screenless(const QString& caption)
{
    const auto& all = expectedLines();
    return std::any_of(all.begin(), all.end(), [&](const Line& l) { return !l.screen && QString::fromUtf8(l.caption) == caption; });
}

// The classes a caption's screen may be of (two captions stand in two submenus each).
std::vector<const MenuScreen*> screensOf(const QString& caption)
{
    // Holds one entry per matching line. "Günlük Personel Detay Listesi" yields both
    // Tfrmperharrapor and Tfrmperizinsorgula, as the caption alone does not say which submenu was
    // meant.
    std::vector<const MenuScreen*> out;
    for (const Line& l : expectedLines()) {
        if (!l.screen || QString::fromUtf8(l.caption) != caption) continue;
        // The QByteArray makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        for (const MenuScreen& s : menuScreens())
            if (QByteArray(s.name) == l.screen) out.push_back(&s);
    }
    return out;
}

// A line as text, for comparing the table with what is expected.
std::string describe(const QString& caption, bool pauses, AfterScreen after)
{
    // The value of after is printed as its enum number. Two lines with the same caption but
    // different behaviour give different texts, so both can be told apart in a set.
    return QStringLiteral("%1: %2, afterwards %3").arg(caption, pauses ? QStringLiteral("P") : QStringLiteral("-")).arg(int(after)).toStdString();
}
std::string describe(const QString& caption, const QString& screen)
{
    // An empty name and a null one both become "no screen". A line whose screen is nullptr and a
    // run that opened nothing therefore produce the same text.
    return QStringLiteral("%1 -> %2").arg(caption, screen.isEmpty() ? QStringLiteral("no screen") : screen).toStdString();
}

// The elements of a that b lacks, one a line.
std::string missing(const std::multiset<std::string>& a, const std::multiset<std::string>& b)
{
    std::vector<std::string> out;
    // Needs both ranges sorted, which a multiset guarantees. Duplicates are counted: a line held
    // twice in a and once in b comes out once.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    std::string text;
    for (const std::string& line : out) text += "\n  " + line;
    return text;
}

// Stored in the configuration by SetUp() and queued as the typed answer by run(), so commands that
// ask for the operator code get past the question. Both uses must keep the same value.
const QString kOperatorCode = QStringLiteral("4321");

// Gives each test a database with one card and five movements, and the tools to run a menu command
// without a person at the screen. openWindow() builds the main window, standIns() replaces the
// screens by recorders, and run() executes one command and deals with the dialogs that open
// meanwhile.
class MenuCommandsTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        // Comes first because the base class sets up dm, which the statements below use.
        TempDatabase::SetUp();
        // Counts the requests to end the program instead of obeying them, as "Çıkış" is run like
        // the other commands. The handler holds this fixture's address, so TearDown() has to
        // remove it again.
        setProgramEndHandler([this](int) { ++programEnds; });
        Config::instance().setOperatorCode(kOperatorCode);
        dm->UserLogin = QStringLiteral("TEST");
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, TEL3) VALUES (1, 'Firma', 'Ofline', 'Türkçe')"));
        // The only card, and therefore row 0 of the card search that chooseTheCard() picks. The
        // mobile number stored here is the one the SmsPhone case expects to find.
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, CEPTEL) VALUES (1, 101, 'Ayşe', 'Yılmaz', '05321112233')"));
        // Five movements give the list enough rows for the tests to stand on row 2 or 3 and see
        // whether the position changes.
        for (int k = 1; k <= 5; ++k) addMovement(k);
        dm->commit();
        // Opened only after the settings row has been inserted and committed.
        dm->IBkoop.open();
    }
    void TearDown() override
    {
        // The real openers back in place of the stand-ins.
        registerMenuScreens();
        // Must happen before the fixture goes away, since the handler set in SetUp() writes to its
        // counter.
        setProgramEndHandler({});
        TempDatabase::TearDown();
    }
    void addMovement(qint64 key)
    {
        // The seconds come from key % 60 because QTime accepts nothing above 59. The time thus
        // wraps: key 119 gets 08:00:59 and key 120 gets 08:00:00, so it is the key and not SAAT
        // that tells which movement is newer.
        dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, TARIH, SAAT, ISLEMTIPI, PERSIRA, PERADSOYAD) VALUES (?, ?, ?, 'Giriş', 1, 'Ayşe Yılmaz')"),
                 {key, QDate(2026, 12, 1), QTime(8, 0, int(key % 60))});
    }
    void addTerminal(int sira, const QString& brand, const QString& reader)
    {
        // The brand is kept in PASSWORD and the reader kind in PORTNO, whatever those column names
        // suggest. These two values decide the mode in which polling resumes: ZKSOFTWARE with a
        // card reader gives 4, SMACKBIO gives 2.
        dm->exec(QStringLiteral("INSERT INTO BAGLANTI (SIRA, CIHAZADI, PASSWORD, PORTNO, IPADRES) VALUES (?, ?, ?, ?, '10.0.0.1')"),
                 {sira, QStringLiteral("T%1").arg(sira), brand, reader});
    }
    std::unique_ptr<Tfrmmain> openWindow()
    {
        auto w = std::make_unique<Tfrmmain>(nullptr, true);
        // Called directly, so the window does its first-show work without being put on the screen.
        // Rows a test wants the window to start with, such as terminals, must be inserted before
        // openWindow().
        w->firstShow();
        // Connect-all and the closing of links touch no terminal here.
        w->hooks.connectAll = [](Tfrmmain&) {};
        w->hooks.closeSmackbioLinks = [](Tfrmmain&, int, int) {};
        return w;
    }
    // Replaces every screen of the menu by a stand-in that notes its name and calls seen().
    void standIns(std::function<void(const QString& screen)> seen)
    {
        for (const MenuScreen& s : menuScreens()) {
            const QString name = QString::fromLatin1(s.name);
            // The name and the callback are copied into the opener, which outlives this function.
            // What the callback itself refers to is not copied: a test that captures its locals by
            // reference must not trigger an opener after they are gone.
            screens::registerOpener(name, [seen, name](QWidget*) { seen(name); });
        }
    }
    // Runs the command as its menu entry would. A real dialog that opens meanwhile (the card
    // search, a real screen) is handed to onDialog and, if still open, rejected.
    void run(Tfrmmain& w, const MenuCommand& c, std::function<void(QDialog*)> onDialog = {})
    {
        // A modal dialog blocks runMenuCommand() in its own event loop. A timer with interval 0
        // fires whenever that loop is idle, which is the only way to get control back while the
        // dialog is open.
        QTimer guard;
        guard.setInterval(0);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            // Looked up anew at each tick, so a second dialog is found as well, such as the SMS
            // screen that follows the card search.
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (onDialog) onDialog(d);
            // The callback may already have closed the dialog by choosing a row; rejecting it then
            // would be a second answer. A dialog still open has to be rejected, or the command
            // would never return.
            if (d->isVisible()) d->reject();
        });
        guard.start();
        // Clears what the previous command left, so the messages printed on a failure belong to
        // this one. The answer is queued afterwards so that the clearing cannot remove it.
        messages().clear();
        messages().textAnswers = {kOperatorCode};
        w.runMenuCommand(c);
        // Stopped before returning, so that no dialog is closed outside a command that run()
        // started.
        guard.stop();
    }
    // The card search answers with the first card.
    static void chooseTheCard(QDialog* d)
    {
        // Any other dialog fails the cast and is left alone here; run() then rejects it.
        if (auto* search = dynamic_cast<Tfrmkartarama*>(d)) search->chooseRow(0);
    }
    // Raised by the handler from SetUp() each time a command asks for the end of the program.
    int programEnds = 0;
};

} // namespace

// Compares the program's table with expectedLines() as text, without running a command. The second
// loop takes the part of the menu path before the first slash: "Raporlar{Dökümler}/Personel
// Sorgula" has to lie under "Raporlar{Dökümler}". An empty path means that the command itself is a
// top-level entry, so its caption is looked up instead.
TEST_F(MenuCommandsTest, TheTableHoldsEveryCommandWithItsPauseAndAfterwards)
{
    // Multisets, because a plain set would hide a line that is entered twice, and the order of the
    // entries does not matter here.
    std::multiset<std::string> expected, table;
    for (const Line& l : expectedLines()) expected.insert(describe(QString::fromUtf8(l.caption), l.pauses, l.after));
    for (const MenuCommand& c : menuCommands()) table.insert(describe(c.caption, c.pauses, c.after));
    // The verdict is the equality; the two differences only make the failure readable, one listing
    // what the program lacks and the other what it has in excess.
    EXPECT_TRUE(table == expected) << "missing or different:" << missing(expected, table) << "\nnot expected:" << missing(table, expected);
    // Each command stands under a top-level menu of the bar, or is one.
    for (const MenuCommand& c : menuCommands())
        EXPECT_TRUE(topLevelMenus().contains(c.menu.isEmpty() ? c.caption : c.menu.section(QLatin1Char('/'), 0, 0)))
            << c.caption.toStdString();
}

TEST_F(MenuCommandsTest, EachCommandPausesExactlyWhenItsLineSaysAndResumesInTheModeOfTheTerminalRow)
{
    // Row 0 resumes in mode 4 and row 1 in mode 2, so the expected mode shows which terminal row
    // was used.
    addTerminal(1, QStringLiteral("ZKSOFTWARE"), QStringLiteral("Kart Okuyucu"));
    addTerminal(2, QStringLiteral("SMACKBIO"), QString());
    dm->commit();
    auto w = openWindow();
    int insideMode = -1;
    QStringList opened;
    standIns([&](const QString& screen) {
        opened << screen;
        insideMode = dm->DeviceKind;
    });
    w->hooks.mailCommand1 = w->hooks.mailCommand2 = [&](Tfrmmain&) { insideMode = dm->DeviceKind; };

    // The terminal row the list stands on, and the mode a paused command resumes in.
    const struct {
        const char* setting;
        // The row that empties the table has to stay last, because the deleted terminals are not
        // put back for a later setting.
        int terminalRow;   // -1: the terminal table is emptied
        int mode;
    } settings[] = {{"ZK card reader", 0, 4}, {"SMACKBIO", 1, 2}, {"no terminals", -1, 0}};
    std::multiset<std::string> opens;   // each command with the screen it opened
    for (const auto& s : settings) {
        SCOPED_TRACE(s.setting);
        if (s.terminalRow < 0) {
            dm->exec(QStringLiteral("DELETE FROM BAGLANTI"));
            // The window has its own list of terminals, so it has to read the table again after
            // the deletion.
            w->reopenTerminals();
        }
        for (const MenuCommand& c : menuCommands()) {
            SCOPED_TRACE(c.caption.toStdString());
            // Set before each command, since "Cihaz Bağlantı Ayarı" reopens the terminal list and
            // so leaves it on its first row.
            if (s.terminalRow >= 0) w->setCurrentTerminalRow(s.terminalRow);
            // 1 is neither the paused mode 0 nor one of the modes expected on resuming, 4, 2 and
            // 0. A command that leaves the mode alone can therefore be told from one that pauses
            // and resumes.
            dm->DeviceKind = 1;
            insideMode = -1;
            opened.clear();
            int modeAtOpen = -1;
            // A copy of the command with its open step wrapped. This records the mode at the
            // moment the step begins, which also covers commands that open no screen, and then
            // runs the original step.
            MenuCommand spied = c;
            spied.open = [&](QWidget* p) {
                modeAtOpen = dm->DeviceKind;
                c.open(p);
            };
            run(*w, spied, chooseTheCard);
            // Also catches a command whose open step was never called, because the value would
            // then still be -1.
            EXPECT_EQ(modeAtOpen, c.pauses ? 0 : 1);
            if (insideMode >= 0) EXPECT_EQ(insideMode, c.pauses ? 0 : 1);
            // "Cihaz Bağlantı Ayarı" reopens the terminal list: the mode is that of its first row.
            const int resumed = c.after == AfterScreen::TerminalsNewest && s.terminalRow >= 0 ? 4 : s.mode;
            // With SMACKBIO as the current row a paused command resumes in 2, but "Cihaz Bağlantı
            // Ayarı" resumes in 4, because the reopened list stands on the ZK terminal. With no
            // terminals both give 0.
            EXPECT_EQ(dm->DeviceKind, c.pauses ? resumed : 1);
            ASSERT_LE(opened.size(), 1);
            // Collected under the first setting only, or each command would be counted three
            // times. value(0) of an empty list is an empty string, which describe() turns into "no
            // screen".
            if (s.terminalRow == 0) opens.insert(describe(c.caption, opened.value(0)));
        }
    }
    // Each command opened its own screen.
    std::multiset<std::string> expected;
    // fromLatin1() of a null pointer gives a null string, so lines without a screen are described
    // in the same way as commands that opened nothing.
    for (const Line& l : expectedLines()) expected.insert(describe(QString::fromUtf8(l.caption), QString::fromLatin1(l.screen)));
    EXPECT_TRUE(opens == expected) << "missing or different:" << missing(expected, opens) << "\nnot expected:" << missing(opens, expected);
    EXPECT_EQ(programEnds, 3);   // "Çıkış", once per setting
}

TEST_F(MenuCommandsTest, TheLiveListFollowsWhatEachLineSaysAfterTheScreen)
{
    auto w = openWindow();
    standIns([](const QString&) {});
    w->hooks.mailCommand1 = w->hooks.mailCommand2 = [](Tfrmmain&) {};
    // The first arrival gets key 101, well above the keys 1 to 5 from SetUp(), so each new
    // movement is the newest in the table.
    qint64 next = 100;
    for (const MenuCommand& c : menuCommands()) {
        SCOPED_TRACE(c.caption.toStdString());
        // Loads the arrivals of the commands before, so each command starts with a list that is up
        // to date and lacks only the movement added next.
        w->reopenMovements();
        // Neither the top row nor the last one, so staying in place and jumping to the newest give
        // different results.
        w->setCurrentMovementRow(2);
        const qint64 top = w->movements()->keyAt(0);
        // The position is remembered by key. On the first pass the rows hold 5, 4, 3, so the
        // current key is 3; after a refresh the new movement is on top and key 3 has moved to row
        // 3.
        const qint64 current = w->movements()->keyAt(2);
        // A movement arrives while the screen is open; only a refresh or a reopen shows it.
        const qint64 arrived = ++next;
        addMovement(arrived);
        run(*w, c, chooseTheCard);
        const qint64 nowTop = w->movements()->keyAt(0);
        const qint64 nowCurrent = w->movements()->keyAt(w->currentMovementRow());
        // Four outcomes are possible, from two questions: whether the list was read again, and
        // whether it jumped to the first row. The terminal part of the Reconnect values is
        // replaced by a hook and does not show here.
        switch (c.after) {
        case AfterScreen::Nothing:
        case AfterScreen::Reconnect:
        case AfterScreen::SettingsRow:
            // The arrived movement is not shown, since the list was neither read again nor moved.
            EXPECT_EQ(nowTop, top);
            EXPECT_EQ(nowCurrent, current);
            break;
        case AfterScreen::Newest:
        case AfterScreen::ReconnectNewest:
        case AfterScreen::TerminalsNewest:
            // Jumping to the newest means the first row of the list as it stands; the arrived
            // movement stays unseen because nothing is read again.
            EXPECT_EQ(nowTop, top);
            EXPECT_EQ(w->currentMovementRow(), 0);
            break;
        case AfterScreen::Refresh:
            // The list is read again, so the arrival appears on top while the selection stays on
            // the same movement, now one row lower.
            EXPECT_EQ(nowTop, arrived);
            EXPECT_EQ(nowCurrent, current);
            break;
        case AfterScreen::RefreshNewest:
        case AfterScreen::Reopen:
            // A refresh with a jump and a complete reopening look alike from outside: the arrival
            // is on top and selected.
            EXPECT_EQ(nowTop, arrived);
            EXPECT_EQ(w->currentMovementRow(), 0);
            break;
        }
    }
}

TEST_F(MenuCommandsTest, TheScreensFindTheirPresetsAndTheTablesTheyRefillEmpty)
{
    // What a screen finds in the data module and in the scratch tables when it opens, and what
    // is left once it has closed.
    const QStringList scratch = {QStringLiteral("AYLIKMESAI"), QStringLiteral("AYLIKYOKLAMA"), QStringLiteral("PERSONELMAASDURUM"),
                                 QStringLiteral("PUANTAJDETAY"), QStringLiteral("TEMPSMS")};
    // Reads a preset by the name used in the cases. For a scratch table the value is its number of
    // rows. It is called once while the screen is open and once after the command, so one case
    // describes both moments.
    auto field = [&](const QString& name) -> QVariant {
        if (scratch.contains(name)) return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + name).toInt();
        if (name == QLatin1String("DeviceKind")) return dm->DeviceKind;
        if (name == QLatin1String("ReportKind")) return dm->ReportKind;
        if (name == QLatin1String("ListKind")) return dm->ListKind;
        if (name == QLatin1String("StatementKind")) return dm->StatementKind;
        if (name == QLatin1String("AbsentSmsOpen")) return dm->AbsentSmsOpen;
        if (name == QLatin1String("RollCallMode")) return dm->RollCallMode;
        if (name == QLatin1String("CurrentCardId")) return dm->CurrentCardId;
        if (name == QLatin1String("PlanEnrollNo")) return dm->PlanEnrollNo;
        if (name == QLatin1String("SmsPhone")) return dm->SmsPhone;
        if (name == QLatin1String("SmsCaption")) return dm->SmsCaption;
        // Without this a misspelled name would return an invalid value, which reads as empty text
        // and would satisfy the cases that expect an empty preset.
        ADD_FAILURE() << "no field " << name.toStdString();
        return {};
    };
    // Each case watches one field during one command, so a command that sets several presets has
    // several cases. A null menu means that the caption alone is enough to find the command.
    struct Case {
        const char* menu;      // the submenu, where the caption stands in two
        const char* caption;
        const char* field;
        QVariant inside;       // what the screen finds
        QVariant after;        // what is left after it
    };
    // A text no command writes. Where a case expects it, the command must have left the field
    // alone.
    const QVariant before = QStringLiteral("önceki");   // a text field's value before the command
    // For a scratch table 0 means emptied and 1 means that the seeded row is still there: "Aylık
    // Puantaj Listesi" empties AYLIKMESAI and PERSONELMAASDURUM but keeps PUANTAJDETAY. The number
    // 99 likewise means untouched, as with ListKind for "Aylık Personel Devam Listesi".
    const Case cases[] = {
        // A daily report: its kind; the roll-call mode and the polling mode untouched.
        {nullptr, "Geç Kalan Personellerin Listesi", "ReportKind", 2, 2},
        {nullptr, "Geç Kalan Personellerin Listesi", "RollCallMode", before, before},
        {nullptr, "Geç Kalan Personellerin Listesi", "DeviceKind", 4, 4},
        {"Raporlar{Dökümler}/Günlük Personel Raporları", "Günlük Personel Detay Listesi", "ReportKind", 1, 1},
        {"Raporlar{Dökümler}/Günlük Personel Raporları", "Günlük Personel Detay Listesi", "RollCallMode", before, before},
        {nullptr, "Günlük Personel Vardiya Maaş Listesi", "ReportKind", 15, 15},
        {nullptr, "Personel Bazında Aylık Vardiya Maaş Listesi", "ReportKind", 14, 14},
        {nullptr, "Tarih Bazında Personel Maaş Listesi", "ReportKind", 10, 10},
        {nullptr, "Personel Detay Listesi", "ListKind", 15, 15},
        {nullptr, "Personel Maaş Listesi", "ListKind", 13, 13},
        {nullptr, "Grup Bazında Maaş Ekstresi", "StatementKind", 3, 3},
        // The monthly lists: their presets, and the tables their screens refill emptied first.
        {nullptr, "Aylık Personel Fazla Mesai Listesi", "RollCallMode", QStringLiteral("2"), QStringLiteral("2")},
        {nullptr, "Aylık Personel Fazla Mesai Listesi", "ListKind", 1, 1},
        {nullptr, "Aylık Personel Fazla Mesai Listesi", "AYLIKMESAI", 0, 0},
        {nullptr, "Aylık Personel Fazla Mesai Listesi", "DeviceKind", 0, 4},
        {nullptr, "Aylık Personel Devam Listesi", "RollCallMode", QStringLiteral("1"), QStringLiteral("1")},
        {nullptr, "Aylık Personel Devam Listesi", "ListKind", 99, 99},
        {nullptr, "Aylık Personel Devam Listesi", "AYLIKYOKLAMA", 0, 0},
        {nullptr, "Aylık Personel Devam Listesi", "AYLIKMESAI", 1, 1},
        {nullptr, "Personel Maaş Ekstresi", "ListKind", 2, 2},
        {nullptr, "Personel Maaş Ekstresi", "AYLIKMESAI", 0, 0},
        {nullptr, "Aylık Puantaj Listesi", "ListKind", 1, 1},
        {nullptr, "Aylık Puantaj Listesi", "RollCallMode", before, before},
        {nullptr, "Aylık Puantaj Listesi", "AYLIKMESAI", 0, 0},
        {nullptr, "Aylık Puantaj Listesi", "PERSONELMAASDURUM", 0, 0},
        {nullptr, "Aylık Puantaj Listesi", "PUANTAJDETAY", 1, 1},
        {nullptr, "Aylık Puantaj Detay Listesi", "ListKind", 2, 2},
        {nullptr, "Aylık Puantaj Detay Listesi", "PUANTAJDETAY", 0, 0},
        {nullptr, "Aylık Puantaj Detay Listesi", "PERSONELMAASDURUM", 1, 1},
        // The roll-call modes that are emptied again when the screen closes, and one that stays.
        {nullptr, "Mesaiye Kalanların Listesi", "RollCallMode", QStringLiteral("Yoklama"), QString()},
        {"Raporlar{Dökümler}/Personel Sorgula", "Günlük Personel Detay Listesi", "RollCallMode", QStringLiteral("Yoklama5"), QString()},
        {nullptr, "Erken Çıkan Personel Listesi", "RollCallMode", QStringLiteral("Erken"), QStringLiteral("Erken")},
        // The absence SMS: open while its screen is, its scratch table emptied.
        {nullptr, "Tam Gün Devamsızlık Yapanlara SMS Gönder", "AbsentSmsOpen", 1, 0},
        {nullptr, "Tam Gün Devamsızlık Yapanlara SMS Gönder", "TEMPSMS", 0, 0},
        // Empty presets are written as the empty text.
        {nullptr, "Puantaj ve Vardiya Parametre Tanımları", "CurrentCardId", QString(), QString()},
        {nullptr, "Bordro Alanı Tanımlamaları", "CurrentCardId", QString(), QString()},
        {nullptr, "Toplu Mesai Tablosu Oluşturma", "CurrentCardId", QString(), QString()},
        {nullptr, "İzin Tanımlamaları", "CurrentCardId", QString(), QString()},
        {nullptr, "Puantaj ve Vardiya Toplu Plan Oluştur", "PlanEnrollNo", QString(), QString()},
        // The single SMS for the card chosen in the search.
        {nullptr, "Personel Sms Gönder", "SmsCaption", QStringLiteral("Personele Sms Gönder"), QStringLiteral("Personele Sms Gönder")},
        {nullptr, "Personel Sms Gönder", "SmsPhone", QStringLiteral("05321112233"), QStringLiteral("05321112233")},
    };
    // This terminal makes 4 the resume mode. A DeviceKind of 4 inside the screen thus means that
    // polling kept running, and 0 inside with 4 afterwards that it was paused and resumed.
    addTerminal(1, QStringLiteral("ZKSOFTWARE"), QStringLiteral("Kart Okuyucu"));
    dm->commit();
    auto w = openWindow();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.caption) + " " + k.field);
        const auto& all = menuCommands();
        // The menu path is compared only where the case gives one, which picks the right entry for
        // a caption that stands in two submenus.
        auto it = std::find_if(all.begin(), all.end(), [&](const MenuCommand& m) {
            return m.caption == QString::fromUtf8(k.caption) && (!k.menu || m.menu == QString::fromUtf8(k.menu));
        });
        // Has to be an ASSERT, because the iterator is dereferenced below.
        ASSERT_NE(it, all.end());
        for (const QString& t : scratch) {
            // Each table is emptied and given exactly one row, so what an earlier case left cannot
            // influence the count. The table name is joined into the text because SQL parameters
            // can stand for values only.
            dm->exec(QStringLiteral("DELETE FROM ") + t);
            dm->exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (SIRA) VALUES (1)"));
        }
        // Reset for each case, as many presets stay behind once their screen has closed and would
        // otherwise be taken for the work of the next command.
        dm->RollCallMode = dm->CurrentCardId = dm->PlanEnrollNo = dm->SmsPhone = dm->SmsCaption = before.toString();
        dm->ReportKind = dm->ListKind = dm->StatementKind = 99;
        dm->AbsentSmsOpen = 0;
        dm->DeviceKind = 4;
        QVariant inside;
        int screens = 0;
        // Registered anew in each round, because the callback refers to this round's inside and
        // screens, and the previous pair no longer exists.
        standIns([&](const QString&) {
            ++screens;
            inside = field(QString::fromUtf8(k.field));
        });
        run(*w, *it, chooseTheCard);
        // If no screen opened, inside would be invalid and read as empty text, which would wrongly
        // meet the cases that expect an empty preset.
        ASSERT_EQ(screens, 1);
        // Comparing as text lets number and text presets share one table; a null and an empty text
        // count as equal.
        EXPECT_EQ(inside.toString(), k.inside.toString());
        EXPECT_EQ(field(QString::fromUtf8(k.field)).toString(), k.after.toString());
    }
}

TEST_F(MenuCommandsTest, SmsToAPersonWithNoCardChosenOpensNoScreenAndStillResumes)
{
    addTerminal(1, QStringLiteral("ZKSOFTWARE"), QStringLiteral("Kart Okuyucu"));
    dm->commit();
    auto w = openWindow();
    int screens = 0;
    standIns([&](const QString&) { ++screens; });
    const auto& all = menuCommands();
    auto it = std::find_if(all.begin(), all.end(), [](const MenuCommand& m) { return m.caption == QStringLiteral("Personel Sms Gönder"); });
    ASSERT_NE(it, all.end());
    // Away from the top, so the jump to the newest movement can be seen at the end.
    w->setCurrentMovementRow(3);
    dm->DeviceKind = 1;
    bool searched = false;
    // The timer in run() may call this more than once, so the flag keeps a match once found.
    // Nothing is chosen here, and run() then rejects the search.
    run(*w, *it, [&](QDialog* d) { searched = searched || is<Tfrmkartarama>(d); });   // the search is closed without a choice
    EXPECT_TRUE(searched);
    EXPECT_EQ(screens, 0);
    // The command pauses polling before the search opens, so giving up the search must still lead
    // through the resuming step: from 1 to the terminal's mode 4.
    EXPECT_EQ(dm->DeviceKind, 4);
    EXPECT_EQ(w->currentMovementRow(), 0);
}

// The one test that leaves the real openers in place: the screens are built on the temporary
// database, recognised by their class and closed again by run().
TEST_F(MenuCommandsTest, EveryMenuEntryOpensItsOwnScreen)
{
    auto w = openWindow();
    w->hooks.mailCommand1 = w->hooks.mailCommand2 = [](Tfrmmain&) {};
    for (const MenuCommand& c : menuCommands()) {
        if (screenless(c.caption)) continue;
        SCOPED_TRACE(c.caption.toStdString());
        // The entry of the menu bar is there and may be chosen.
        QAction* entry = w->menuAction(c.caption);
        // Stops the test here, as the next check uses the entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        const auto candidates = screensOf(c.caption);
        ASSERT_FALSE(candidates.empty());
        bool shown = false;
        run(*w, c, [&](QDialog* d) {
            // This command shows the card search before its screen. The search is answered and not
            // judged; the SMS screen that follows arrives in a later tick of the timer.
            if (is<Tfrmkartarama>(d) && c.caption == QStringLiteral("Personel Sms Gönder")) {
                chooseTheCard(d);
                return;
            }
            // Stays true once the right screen has been seen, so a further dialog opened after it
            // is not reported as a wrong one.
            for (const MenuScreen* s : candidates) shown = shown || s->isScreen(d);
            if (!shown) ADD_FAILURE() << "opened " << d->metaObject()->className() << " / " << d->windowTitle().toStdString();
        });
        // Covers the command that opened no dialog at all. The messages are printed because a
        // refusal to open would normally be explained there.
        EXPECT_TRUE(shown) << "no screen opened; messages: " << messages().texts.join(QStringLiteral(" | ")).toStdString();
    }
}
