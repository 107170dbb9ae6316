/*
 * Imports persons into KART from five text boxes that hold one value a line. The entry check admit
 * is separate from the constructor, so the opener has to call it first and make the dialog only
 * when it returns true. runImport splits the boxes into lines, has them checked against the
 * enrolment numbers already in KART, inserts the accepted persons within one command and commits
 * in a second one. Refused lines are listed at the bottom.
 */
#include "tfrmaktarim.h"

#include "data/captions.h"
#include "data/blockinserter.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "personnel/importrules.h"
#include "forms/columnlimits.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>

bool Tfrmaktarim::admit(QWidget* parent)
{
    // With no operator code set the module stays closed, but the program goes on.
    if (!msg::operatorCodeIsSet(parent, QStringLiteral("Aktarım Modülü açılamaz"))) return false;
    const auto code = msg::askText(parent, QStringLiteral("Programa Giriş"),
                                   QStringLiteral("Data Alma Modülüne girmek için şifreyi Giriniz:"), true);
    // Cancelling the question gives no value and is treated like a wrong code.
    if (!code || !Config::instance().checkOperatorCode(*code)) {
        // A wrong code ends the program; what is pending is kept.
        try {
            // A commit that throws is swallowed, so it cannot keep the program from ending.
            dm->commit();
        } catch (...) {
        }
        EndProgram(0);
        return false;
    }
    msg::congratulate(parent, QStringLiteral("Data Alma Modülüne Girişiniz Onaylandı.Tebrikler ..!"));
    return true;
}

Tfrmaktarim::Tfrmaktarim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmaktarim"));
    setWindowTitle(QStringLiteral("Aktarım Modülü"));
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Veri Aktarımı Başlat"), [this] { runImport(); }},
                                   {QStringLiteral("Kapat"), [this] { reject(); }}});
    auto* heading = new QLabel(QStringLiteral("Data Aktarma Modülü"), this);
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    heading->setFont(f);
    auto* grid = new QGridLayout;
    const QStringList& labels = importrules::fieldLabels();
    // Box i, label i and lines[i] in runImport share one index, so the order of fieldLabels
    // decides what each box means.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(labels[i], this), 0, i);
        fields_[i] = new QPlainTextEdit(this);
        // Without wrapping, one value takes one visible line and the boxes can be compared side by
        // side.
        fields_[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        // One value a line: the import rules hold each line to its column's width.
        columnlimits::markUnbound(fields_[i]);
        grid->addWidget(fields_[i], 1, i);
    }
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    refused_ = new QPlainTextEdit(this);
    refused_->setReadOnly(true);
    refused_->setMaximumHeight(130);
    refused_->setPlaceholderText(QStringLiteral("Yazılmayan satırlar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(heading);
    layout->addLayout(grid, 1);
    layout->addWidget(progress_);
    layout->addWidget(refused_);
    resize(900, 560);
}

void Tfrmaktarim::runImport()
{
    std::array<QStringList, 5> lines;
    for (int i = 0; i < 5; ++i) lines[i] = importrules::linesOf(fields_[i]->toPlainText());
    progress_->setValue(0);
    refused_->clear();
    importrules::Checked checked;
    int written = 0;
    const bool ok = runCommand(this, [&] {
        QSet<qint64> inUse;
        QSqlQuery q = dm->exec(QStringLiteral("SELECT PARMAKIZINO FROM KART WHERE PARMAKIZINO IS NOT NULL"));
        while (q.next()) inUse.insert(q.value(0).toLongLong());
        // Releases the finished SELECT before the inserts begin.
        q = QSqlQuery();
        checked = importrules::check(lines, inUse);
        const int n = int(checked.good.size());
        // Nothing to write is not a failure: no row numbers are reserved, and the refused lines
        // are still shown.
        if (n == 0) return;
        // The values passed to add below must follow this column order: p.number goes into
        // CARIKODU and p.cardNo into VERGIDAIRESI.
        BlockInserter cards(QStringLiteral("KART"),
                            {{QStringLiteral("SIRA"), QStringLiteral("INTEGER")},
                             {QStringLiteral("ISLEM"), QStringLiteral("VARCHAR(30)")},
                             {QStringLiteral("ADI"), QStringLiteral("VARCHAR(80)")},
                             {QStringLiteral("SOYADI"), QStringLiteral("VARCHAR(80)")},
                             {QStringLiteral("CARIKODU"), QStringLiteral("INTEGER")},
                             {QStringLiteral("PARMAKIZINO"), QStringLiteral("INTEGER")},
                             {QStringLiteral("VERGIDAIRESI"), QStringLiteral("VARCHAR(100)")}},
                            50);
        // Reserves n numbers in one call. If the first is 101 and n is 3, the cards get 101, 102
        // and 103.
        qint64 sira = dm->reserveRowNumbers(QStringLiteral("KART"), QStringLiteral("SIRA"), n);
        for (int i = 0; i < n; ++i) {
            const importrules::Person& p = checked.good[size_t(i)];
            cards.add({sira++, QStringLiteral("NORMAL"), p.name, p.surname, p.number, p.enrolNo, p.cardNo});
            // Counts from 1 so that the last card gives 100: with n = 8 the first gives 12.
            progress_->setValue((i + 1) * 100 / n);
            // Repaints the bar now and then, but holds back clicks and keys, so the import cannot
            // be started twice or closed midway.
            if ((i + 1) % 200 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        // Sends the rows still waiting in the last, partly filled block; written is set only after
        // that.
        cards.flush();
        written = n;
        statements_ = cards.statementsRun();
    });
    if (!ok) {
        progress_->setValue(0);
        return;   // the command's message said why; nothing of the run was kept
    }
    runCommand(this, [] { dm->commit(); });
    refused_->setPlainText(checked.refused.join(QLatin1Char('\n')));
    msg::info(this, QStringLiteral("Veri Aktarım Tamamlandı\n%1 kart yazıldı, %2 satır yazılmadı.")
                        .arg(written)
                        .arg(checked.refused.size()));
    // With refused lines the dialog stays open so that they can be read.
    if (checked.refused.isEmpty()) accept();
}
