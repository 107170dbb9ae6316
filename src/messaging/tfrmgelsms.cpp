#include "tfrmgelsms.h"

#include "absentstudents.h"
#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "forms/screenopeners.h"
#include "smsaccount.h"
#include "smslist.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QToolBar>
#include <QVBoxLayout>

using namespace absentstudents;

namespace {

const QString kNoAccount = QStringLiteral("SMS hesabı tanımlı değil (Genel Tanımlar ▸ Sms Hesap Tanım).");
const QString kSwitchOff = QStringLiteral("Devamsızlık SMS'i şirket ayarlarında açık değil; SMS gönderilmedi.");
const QString kRollCall = QStringLiteral("Tfrmperizinsorgula");

// The latest time per card of a query "SELECT PERSIRA, MAX(...) ... GROUP BY PERSIRA".
QHash<qint64, QTime> latestTimes(const QString& sql, const QVariantList& params)
{
    QHash<qint64, QTime> out;
    QSqlQuery q = dm->exec(sql, params);
    while (q.next())
        if (!q.value(1).isNull()) out.insert(q.value(0).toLongLong(), q.value(1).toTime());
    return out;
}

} // namespace

Tfrmgelsms::Tfrmgelsms(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmgelsms"));
    setWindowTitle(QStringLiteral("Tam Gün Devamsızlık Yapan Öğrencinin Velisine SMS Gönder"));
    resize(1000, 620);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    bar->addAction(QStringLiteral("Velisine SMS Gönder"), this, &Tfrmgelsms::send);
    bar->addAction(QStringLiteral("Tüm Öğrencileri Sil"), this, &Tfrmgelsms::removeAll);
    QAction* absentList = bar->addAction(QStringLiteral("Gelmeyen Öğrencilerin Listesi"), this, &Tfrmgelsms::openAbsentList);
    QAction* presentList = bar->addAction(QStringLiteral("Gelen Öğrencilerin Listesi"), this, &Tfrmgelsms::openPresentList);
    // The lists are the roll call's; without it in the program they stay greyed.
    absentList->setEnabled(screens::hasOpener(kRollCall));
    presentList->setEnabled(screens::hasOpener(kRollCall));
    bar->addAction(QStringLiteral("Kapat"), this, &QDialog::reject);
    top->addWidget(bar);
    auto* fields = new QHBoxLayout;
    date_ = new recordkit::DateField(this);
    date_->setValue(QDate::currentDate());
    time_ = new recordkit::TimeField(this);
    time_->setTime(QTime::currentTime());
    fields->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    fields->addWidget(date_);
    fields->addWidget(new QLabel(QStringLiteral("Saat"), this));
    fields->addWidget(time_);
    fields->addWidget(new QLabel(QStringLiteral("Kimden"), this));
    sender_ = new QLabel(this);
    sender_->setFrameShape(QFrame::StyledPanel);
    fields->addWidget(sender_, 1);
    top->addLayout(fields);
    using smslist::Row;
    grid_ = new SmsListGrid({{QStringLiteral("Öğrenci No"), [](const Row& r) { return r.number; }, 90},
                             {QStringLiteral("Adı"), [](const Row& r) { return r.firstName; }, 180},
                             {QStringLiteral("Veli Cep Tel"), [](const Row& r) { return r.phone; }, 120},
                             {QStringLiteral("Açıklama"), [](const Row& r) { return r.text; }, 500}},
                            this);
    top->addWidget(grid_, 1);
    auto* counts = new QHBoxLayout;
    absent_ = new QLabel(this);
    records_ = new QLabel(this);
    counts->addWidget(absent_);
    counts->addStretch(1);
    counts->addWidget(records_);
    top->addLayout(counts);
    progress_ = new QProgressBar(this);
    progress_->hide();
    top->addWidget(progress_);
    connect(date_, &QLineEdit::textChanged, this, [this] {
        if (computing_ || !recordkit::checkTypedFields({date_, time_}).isEmpty()) return;
        if (const QDate d = date_->value(); d.isValid()) compute(d, time_->time());
    });
    // A day or time left that is no real one is named; the list stays as it was.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{date_, time_})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (const QString refusal = recordkit::checkTypedFields({date_, time_}); !refusal.isEmpty()) msg::error(this, refusal);
        });
    runCommand(this, [this] {
        if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
        sender_->setText(dm->IBkoop.text(QStringLiteral("UNVANI")));
    });
    compute(date_->value(), time_->time());
}

void Tfrmgelsms::compute(const QDate& date, const QTime& time)
{
    computing_ = true;
    date_->setValue(date);
    time_->setTime(time);
    computing_ = false;
    int made = 0;
    runCommand(this, [&] {
        CommandScope scope;
        dm->exec(QStringLiteral("DELETE FROM OGRENCIDURUM"));
        smslist::clear();
        if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
        const Institution kind = institutionOf(dm->IBkoop.text(QStringLiteral("TIPI")));
        const int grace = dm->IBkoop.field(QStringLiteral("GECLG")).toInt();
        std::vector<smslist::Row> texts;
        if (kind != Institution::Other) {
            // Movements and leave of the day in three statements, not one per student.
            const QString entryDay = kind == Institution::School ? QStringLiteral("TARIH = ?") : QStringLiteral("TARIH >= ?");
            const auto entries = latestTimes(
                QStringLiteral("SELECT PERSIRA, MAX(COALESCE(GIRISSAATI, SAAT)) FROM ISLEM WHERE ISLEMTIPI = ? AND %1"
                               " GROUP BY PERSIRA").arg(entryDay),
                {QStringLiteral("Giriş"), date});
            const auto exits = latestTimes(QStringLiteral("SELECT PERSIRA, MAX(COALESCE(CIKISSAATI, SAAT)) FROM ISLEM"
                                                          " WHERE ISLEMTIPI = ? AND TARIH = ? GROUP BY PERSIRA"),
                                           {QStringLiteral("Çıkış"), date});
            QSet<qint64> onLeave;
            QSqlQuery l = dm->exec(QStringLiteral("SELECT PERSONELSIRA FROM IZIN WHERE BASTAR <= ? AND BITTAR >= ?"), {date, date});
            while (l.next()) onLeave.insert(l.value(0).toLongLong());

            QSqlQuery ins = dm->prepare(QStringLiteral(
                "INSERT INTO OGRENCIDURUM (OGRENCINO, TARIH, GELISSAAT, ADI, CIKISSAAT, DURUM, TEL, VELIAD, GEC)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            QSqlQuery cards = dm->exec(QStringLiteral(
                "SELECT SIRA, CARIKODU, ADI, SOYADI, VELICEPTEL, VELIADSOYAD, GIRISSAATI FROM KART ORDER BY CARIKODU, SIRA"));
            while (cards.next()) {
                const qint64 sira = cards.value(0).toLongLong();
                StudentDay day;
                day.expectedEntry = cards.value(6).toTime();
                if (entries.contains(sira)) day.entry = entries.value(sira);
                if (exits.contains(sira)) day.exit = exits.value(sira);
                day.onLeave = onLeave.contains(sira);
                const Status st = statusOf(kind, day, grace);
                const QString name = cards.value(2).toString() + QLatin1Char(' ') + cards.value(3).toString();
                const bool absent = st.durum == kAbsent;
                const QVariantList v = {cards.value(1), date, day.entry ? QVariant(*day.entry) : QVariant(QMetaType(QMetaType::QTime)),
                                        name, day.exit ? QVariant(*day.exit) : QVariant(QMetaType(QMetaType::QTime)), st.durum,
                                        cards.value(4), absent ? cards.value(5) : QVariant(QMetaType(QMetaType::QString)),
                                        st.late ? QVariant(kLate) : QVariant(QMetaType(QMetaType::QString))};
                for (int i = 0; i < v.size(); ++i) ins.bindValue(i, v[i]);
                Tdm::execPrepared(ins);
                if (absent && !name.isEmpty()) {
                    smslist::Row r;
                    r.number = cards.value(1).toString();
                    r.firstName = name;
                    r.phone = cards.value(4).toString();
                    r.text = parentText(kind, name, cards.value(5).toString(), date, time);
                    r.ticked = true;
                    texts.push_back(r);
                }
            }
        }
        smslist::insertRows(texts);
        made = int(texts.size());
        scope.done();
        dm->commit();
    });
    records_->setText(QStringLiteral("Kayıt Sayısı : %1 ").arg(made));
    runCommand(this, [this] {
        grid_->reload();
        const int absent =
            dm->scalar(QStringLiteral("SELECT COUNT(*) FROM OGRENCIDURUM WHERE DURUM = ?"), {kAbsent}).toInt();
        absent_->setText(QStringLiteral("Gelmeyen Öğrenci Sayısı %1").arg(absent));
    });
}

QString Tfrmgelsms::absentCountText() const { return absent_->text(); }
QString Tfrmgelsms::recordCountText() const { return records_->text(); }

void Tfrmgelsms::removeAll()
{
    runCommand(this, [this] {
        dm->exec(QStringLiteral("DELETE FROM OGRENCIDURUM"));
        smslist::clear();
        dm->commit();
        grid_->reload();
        absent_->setText(QStringLiteral("Gelmeyen Öğrenci Sayısı 0"));
    });
    records_->clear();
}

void Tfrmgelsms::send()
{
    QString said;
    bool allWent = false;
    runCommand(this, [&] {
        int ticked = 0;
        for (const smslist::Row& r : grid_->rows()) ticked += r.ticked ? 1 : 0;
        if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
        if (dm->IBkoop.text(QStringLiteral("GELME")) != QStringLiteral("True")) {
            said = smsOutcomeText({0, ticked, {}}, kSwitchOff);
            return;
        }
        // Any account row sends, whatever its kind: the parents' texts always go as the
        // MainmsgBody request to the "Cmfcell" gateway, also under "Kaynak Sms".
        const auto account = firstSmsAccount();
        if (!account) {
            said = smsOutcomeText({0, ticked, {}}, kNoAccount);
            return;
        }
        if (ticked == 0) {
            said = QStringLiteral("Listede işaretli öğrenci yok; SMS gönderilmedi.");
            return;
        }
        // Each student's parent gets that student's own text, brothers and sisters too.
        SmsSender sender(*account);
        const SmsBatchOutcome out = grid_->sendTicked(sender, [](const smslist::Row& r) { return r.text; }, progress_,
                                                      SmsRequestChoice::MainmsgBody);
        said = smsOutcomeText(out);
        allWent = out.failed == 0 && out.sent > 0;
    });
    progress_->hide();
    if (!said.isEmpty()) msg::info(this, said);
    if (allWent) accept();
}

void Tfrmgelsms::openAbsentList()
{
    dm->LateFilter = QString();
    dm->StatusFilter = kAbsent;
    screens::open(kRollCall, this);
}

void Tfrmgelsms::openPresentList()
{
    dm->StatusFilter = kCame;
    screens::open(kRollCall, this);
}
