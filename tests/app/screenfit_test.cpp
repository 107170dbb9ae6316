// Every screen at the size it opens in, in Turkish, draws its captions, tabs, headings and values
// whole: nothing a person reads is cut off, elided or pushed out of its bar, and the drop-down
// lists keep the tops of the Turkish capitals.
#include "accounts/tfrmbankaislemi.h"
#include "accounts/tfrmborcislemi.h"
#include "accounts/tfrmbosoda.h"
#include "accounts/tfrmbosyatak.h"
#include "accounts/tfrmcekislemi.h"
#include "accounts/tfrmodatanim.h"
#include "accounts/tfrmodeme.h"
#include "accounts/tfrmrapormakbuz.h"
#include "accounts/tfrmsenetbas.h"
#include "accounts/tfrmsenetislemi.h"
#include "accounts/tfrmtahakkukmakbuzu.h"
#include "accounts/tfrmtaksit.h"
#include "accounts/tfrmturtanim.h"
#include "accounts/tfrmyatak.h"
#include "app/tfrmkoopsec.h"
#include "app/tlogo.h"
#include "devices/tfrmayar.h"
#include "devices/tfrmcihazarama.h"
#include "mainwindow/tfrmmain.h"
#include "personnel/terminalpages.h"
#include "messaging/tfrmgelsms.h"
#include "messaging/tfrmmailsend.h"
#include "messaging/tfrmsmshesaptanim.h"
#include "messaging/tfrmteksms.h"
#include "messaging/tfrmtoplusms.h"
#include "personnel/bulkscreens.h"
#include "personnel/cardstatusscreen.h"
#include "personnel/moneyitemscreen.h"
#include "personnel/tform_main.h"
#include "personnel/tfrmaile.h"
#include "personnel/tfrmaktarim.h"
#include "personnel/tfrmbelge.h"
#include "personnel/tfrmbilgiesitle.h"
#include "personnel/tfrmbilgigetir.h"
#include "personnel/tfrmbilgisil.h"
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
#include "settings/codelist.h"
#include "settings/tfrmclient.h"
#include "settings/tfrmkoop.h"
#include "settings/tfrmkoopcopy.h"
#include "settings/tfrmpersonel.h"
#include "settings/tfrmsql.h"
#include "timekeeping/tfrmaylikpuantaj.h"
#include "timekeeping/tfrmaylikyoklama.h"
#include "timekeeping/tfrmbordrotanimlari.h"
#include "timekeeping/tfrmhareketrapor.h"
#include "timekeeping/tfrmmesaihesaptanim.h"
#include "timekeeping/tfrmmolatanim.h"
#include "timekeeping/tfrmperaylikrapor.h"
#include "timekeeping/tfrmperaylikrapor_layouts.h"
#include "timekeeping/tfrmperharrapor.h"
#include "timekeeping/tfrmperharrapor_layouts.h"
#include "timekeeping/tfrmperizinsorgula.h"
#include "timekeeping/tfrmperizinsorgula_layouts.h"
#include "timekeeping/tfrmpuantajhesapla.h"
#include "timekeeping/tfrmpuantajolustur.h"
#include "timekeeping/tfrmpuantajparametre.h"
#include "timekeeping/tfrmpuantajraporlari.h"
#include "timekeeping/tfrmraporsaat.h"
#include "timekeeping/tfrmsorgula.h"
#include "timekeeping/tfrmsorgum.h"
#include "timekeeping/tfrmvardiyagrup.h"
#include "timekeeping/tfrmvardiyatanim.h"
#include "mainwindow/tfrmmain.h"
#include "personnel/terminalpages.h"
#include "data/programend.h"
#include "screenfit.h"
#include "screenlist.h"
#include "testdatabase.h"

#include <QApplication>

#include <functional>
#include <memory>

namespace {

const std::vector<Screen>& everyScreen()
{
    static const std::vector<Screen> all = {
        {"Tfrmmain", [] { return std::unique_ptr<QWidget>(new Tfrmmain(nullptr, true)); }},
        screen<Tfrmkoopsec>("Tfrmkoopsec"),
        screen<Tfrmkoop>("Tfrmkoop"),
        screen<Tfrmkurumtanim>("Tfrmkurumtanim"),
        screen<Tfrmdepartman>("Tfrmdepartman"),
        screen<Tfrmbolumtanim>("Tfrmbolumtanim"),
        screen<Tfrmgruptanim>("Tfrmgruptanim"),
        screen<Tfrmservis>("Tfrmservis"),
        screen<Tfrmsql>("Tfrmsql"),
        screen<Tfrmclient>("Tfrmclient"),
        screen<Tfrmpersonel>("Tfrmpersonel"),
        screen<Tfrmkart>("Tfrmkart"),
        screen<Tfrmkartarama>("Tfrmkartarama"),
        screen<Tfrmtatiltanim>("Tfrmtatiltanim"),
        screen<Tfrmperizin>("Tfrmperizin"),
        screen<TFrmIzinDilekce>("TFrmIzinDilekce"),
        screen<Tfrmperhareket>("Tfrmperhareket"),
        screen<Tfrmkesinti>("Tfrmkesinti"),
        screen<Tfrmprim>("Tfrmprim"),
        screen<Tfrmperayril>("Tfrmperayril"),
        screen<Tfrmperbasla>("Tfrmperbasla"),
        screen<Tfrmtopluhareket>("Tfrmtopluhareket"),
        screen<Tfrmtopluizin>("Tfrmtopluizin"),
        screen<Tfrmtopluavans>("Tfrmtopluavans"),
        screen<Tfrmtoplupirim>("Tfrmtoplupirim"),
        screen<Tfrmtoplumaas>("Tfrmtoplumaas"),
        screen<Tfrmaile>("Tfrmaile"),
        screen<Tfrmbelge>("Tfrmbelge"),
        screen<Tfrmaktarim>("Tfrmaktarim"),
        screen<Tfrmraporfihrist>("Tfrmraporfihrist"),
        screen<Tfrmbilgisil>("Tfrmbilgisil"),
        screen<Tfrmtumbilgisil>("Tfrmtumbilgisil"),
        screen<Tfrmyoneticikaldir>("Tfrmyoneticikaldir"),
        screen<Tfrmbilgigetir>("Tfrmbilgigetir"),
        screen<Tfrmbilgiesitle>("Tfrmbilgiesitle"),
        screen<Tfrmveriaktar>("Tfrmveriaktar"),
        screen<TForm_Main>("TForm_Main"),
        screen<Tfrmayar>("Tfrmayar"),
        {"Tfrmcihazarama", [] { return std::unique_ptr<QWidget>(new Tfrmcihazarama(1, nullptr)); }},
        screen<Tfrmmolatanim>("Tfrmmolatanim"),
        screen<Tfrmvardiyagrup>("Tfrmvardiyagrup"),
        screen<Tfrmvardiyatanim>("Tfrmvardiyatanim"),
        screen<Tfrmpuantajparametre>("Tfrmpuantajparametre"),
        screen<Tfrmbordrotanimlari>("Tfrmbordrotanimlari"),
        screen<Tfrmpuantajolustur>("Tfrmpuantajolustur"),
        screen<Tfrmperharrapor>("Tfrmperharrapor"),
        screen<Tfrmperaylikrapor>("Tfrmperaylikrapor"),
        screen<Tfrmraporsaat>("Tfrmraporsaat"),
        screen<Tfrmperizinsorgula>("Tfrmperizinsorgula"),
        screen<Tfrmaylikyoklama>("Tfrmaylikyoklama"),
        screen<Tfrmaylikpuantaj>("Tfrmaylikpuantaj"),
        screen<Tfrmpuantajraporlari>("Tfrmpuantajraporlari"),
        screen<Tfrmpuantajhesapla>("Tfrmpuantajhesapla"),
        screen<Tfrmsorgula>("Tfrmsorgula"),
        screen<Tfrmsorgum>("Tfrmsorgum"),
        screen<Tfrmhareketrapor>("Tfrmhareketrapor"),
        screen<Tfrmmesaihesaptanim>("Tfrmmesaihesaptanim"),
        screen<Tfrmsmshesaptanim>("Tfrmsmshesaptanim"),
        screen<Tfrmteksms>("Tfrmteksms"),
        screen<Tfrmtoplusms>("Tfrmtoplusms"),
        screen<Tfrmgelsms>("Tfrmgelsms"),
        screen<Tfrmmailsend>("Tfrmmailsend"),
        screen<Tfrmodeme>("Tfrmodeme"),
        screen<Tfrmborcislemi>("Tfrmborcislemi"),
        screen<Tfrmtaksit>("Tfrmtaksit"),
        screen<Tfrmbankaislemi>("Tfrmbankaislemi"),
        screen<Tfrmcekislemi>("Tfrmcekislemi"),
        screen<Tfrmsenetislemi>("Tfrmsenetislemi"),
        screen<Tfrmsenetbas>("Tfrmsenetbas"),
        screen<Tfrmrapormakbuz>("Tfrmrapormakbuz"),
        screen<Tfrmtahakkukmakbuzu>("Tfrmtahakkukmakbuzu"),
        screen<Tfrmturtanim>("Tfrmturtanim"),
        screen<Tfrmodatanim>("Tfrmodatanim"),
        screen<Tfrmyatak>("Tfrmyatak"),
        screen<Tfrmbosoda>("Tfrmbosoda"),
        screen<Tfrmbosyatak>("Tfrmbosyatak"),
        screen<Tfrmdurum>("Tfrmdurum"),
        screen<TLogo>("TLogo"),
    };
    return all;
}

class ScreenFitTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        setProgramEndHandler([](int) {});
        // The card screen's terminal pages, as the program adds them.
        TerminalPages::install();
        // Values as long as the ones people type: a company, the code lists, a card and a shift.
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1) VALUES (1, 'ÇAĞRI İNŞAAT SANAYİ VE TİCARET A.Ş.', 'Ofline')"));
        for (const char* table : {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM", "SERVISTANIM"})
            dm->exec(QStringLiteral("INSERT INTO %1 (SIRA, GRUPAD) VALUES (1, 'ÜRETİM İŞLERİ ÇAĞRI ŞUBESİ')").arg(QString::fromLatin1(table)));
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, DEPARTMAN, ISLEM) "
                                "VALUES (1, 101, 5001, 'İBRAHİM', 'ÖZTÜRKÇÜ', 'ÜRETİM İŞLERİ ÇAĞRI ŞUBESİ', 'NORMAL')"));
        // A movement of the day shift, for the live list of the main window.
        dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERSIRA, ISLEMTIPI, TARIH, SAAT, PERADSOYAD, DEPARTMAN, PERSICIL, CIHAZ, DURUM) "
                                "VALUES (1, 1, 'Giriş', CURRENT_DATE, '08:00', 'İBRAHİM ÖZTÜRKÇÜ', 'ÜRETİM İŞLERİ ÇAĞRI ŞUBESİ', "
                                "'GÜNDÜZ VARDİYASI', 'Ana Giriş', 'Personel Geldi Teşekkürler')"));
        dm->commit();
        dm->IBkoop.open();
        dm->CompanyCode = QStringLiteral("1");
        dm->CurrentCardId = QStringLiteral("1");
    }
    void TearDown() override
    {
        setProgramEndHandler({});
        TempDatabase::TearDown();
    }
};

} // namespace

TEST_F(ScreenFitTest, EveryScreenDrawsWhatItShowsWhole)
{
    for (const Screen& s : everyScreen()) {
        SCOPED_TRACE(s.name);
        std::unique_ptr<QWidget> w = s.make();
        w->show();
        QApplication::processEvents();
        QApplication::processEvents();
        const QStringList cut = testing_support::cutControls(w.get());
        EXPECT_TRUE(cut.isEmpty()) << s.name << " (" << w->width() << "x" << w->height() << "):\n  "
                                   << cut.join(QStringLiteral("\n  ")).toStdString();
        w->close();
    }
}
