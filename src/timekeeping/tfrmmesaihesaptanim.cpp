/*
 * Lets the user set seven weekday lines and writes them as the weekly schedule of one card or of
 * every card. The constructor fills a grid from the default lines, lines() reads the same edits
 * back, and build() checks the fields, settles which cards are meant and passes both to
 * buildWeeklySchedule(). The position of a time in the times array is its meaning, so the grid
 * columns, the default values and lines() have to keep one common order.
 */
#include "tfrmmesaihesaptanim.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "forms/columnlimits.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Column of each time edit in the grid (the wage stands between the overtime and the late
// tolerance).
constexpr int kTimeColumns[8] = {2, 3, 4, 5, 6, 8, 9, 10};
constexpr int kWageColumn = 7;
} // namespace

Tfrmmesaihesaptanim::Tfrmmesaihesaptanim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmmesaihesaptanim"));
    setWindowTitle(QStringLiteral("Mesai Hesap Tanım"));

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    connect(bar->addAction(QStringLiteral("Mesai Tablosu Oluştur")), &QAction::triggered, this, &Tfrmmesaihesaptanim::build);
    connect(bar->addAction(QStringLiteral("Kapat")), &QAction::triggered, this, &QDialog::close);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Mesai Hesap Tanımı"));
    auto* grid = new QGridLayout(page);

    // Headings: each column's caption on two lines of its own (a wrapped label would be cut to
    // the row's height over the narrow time fields); a group caption stands over its columns.
    auto heading = [&](int row, int column, const QString& text, int span = 1) {
        auto* l = new QLabel(text);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, row, column, 1, span);
        return l;
    };
    heading(1, 2, QStringLiteral("İş Başlangıç\nSaati"));
    heading(1, 3, QStringLiteral("İş Bitiş\nSaati"));
    heading(0, 4, QStringLiteral("Öğle"), 2);
    heading(1, 4, QStringLiteral("Başlangıç\nSaati"));
    heading(1, 5, QStringLiteral("Bitiş\nSaati"));
    heading(1, 6, QStringLiteral("Mesai\nTolerans (dk)"));
    heading(1, 7, QStringLiteral("Mesai Saat\nÜcreti"));
    heading(1, 8, QStringLiteral("Geç Gelme\n&Tolerans (dk)"));
    heading(1, 9, QStringLiteral("Erken Çıkma\nTolerans (dk)"));
    heading(0, 10, QStringLiteral("Gün Dönüm"));
    heading(1, 10, QStringLiteral("Saati"));

    const weeklyschedule::WeekLines defaults = weeklyschedule::defaultLines();
    for (int i = 0; i < 7; ++i) {
        const weeklyschedule::WeekdayLine& d = defaults[size_t(i)];
        Row& r = rows_[size_t(i)];
        // Grid rows 0 and 1 hold the headings, so Pazartesi (i = 0) stands in row 2 and Pazar (i =
        // 6) in row 8.
        const int row = i + 2;
        r.box = new QCheckBox;
        r.box->setChecked(d.ticked);
        grid->addWidget(r.box, row, 0);
        grid->addWidget(new QLabel(weeklyschedule::scheduleDayName(i + 1)), row, 1);
        // Listed in the order of Row::times, which lines() relies on when it reads them back. The
        // index is not the grid column: k = 5, the late tolerance, goes to column 8, since the
        // wage takes column 7. A new time needs a place here, in kTimeColumns and in lines().
        const QTime values[8] = {d.start, d.end, d.lunchStart, d.lunchEnd, d.overtimeTolerance,
                                 d.lateTolerance, d.earlyTolerance, d.dayTurn};
        for (int k = 0; k < 8; ++k) {
            auto* t = new recordkit::TimeField;
            // Makes an empty time count as invalid in build(), so no line can be sent with a time
            // left out.
            t->setRequired(true);
            t->setTime(values[k]);
            r.times[size_t(k)] = t;
            grid->addWidget(t, row, kTimeColumns[k]);
        }
        // A currency edit with two decimals, read by the program's amount rule.
        r.wage = new recordkit::AmountField;
        r.wage->setDecimals(2);
        r.wage->setMaximumWidth(110);
        // Gives the field a name that includes the weekday, since seven wage boxes share the same
        // heading and a message about one of them must tell which.
        r.wage->setFieldName(QStringLiteral("Mesai Saat Ücreti (%1)").arg(weeklyschedule::scheduleDayName(i + 1)));
        r.wage->setValue(d.overtimeWage);
        // Ties the box to the MESAIUCRETI column of MESAITANIM, the table the schedule is written
        // to, so that the column's limits apply while typing.
        columnlimits::bindEditor(r.wage, QStringLiteral("MESAITANIM"), QStringLiteral("MESAIUCRETI"));
        grid->addWidget(r.wage, row, kWageColumn);
    }
    // The "&Tolerans" accelerator moves to the first line's late tolerance.
    if (auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(1, 8)->widget()))
        label->setBuddy(rows_[0].times[5]);

    auto* layout = new QVBoxLayout(this);
    // Setting the toolbar as the layout's menu bar keeps it at the top edge, outside the margins
    // of the layout.
    layout->setMenuBar(bar);
    layout->addWidget(tabs);
    Tdm::enableEnterToNext(this);
}

// The reverse of the filling loop in the constructor: index 0 to 7 must name the same times as
// there. Unticked lines are returned too, with their times and wage, and ticked tells them apart.
weeklyschedule::WeekLines Tfrmmesaihesaptanim::lines() const
{
    weeklyschedule::WeekLines out;
    for (size_t i = 0; i < 7; ++i) {
        const Row& r = rows_[i];
        weeklyschedule::WeekdayLine& l = out[i];
        l.ticked = r.box->isChecked();
        l.start = r.times[0]->time();
        l.end = r.times[1]->time();
        l.lunchStart = r.times[2]->time();
        l.lunchEnd = r.times[3]->time();
        l.overtimeTolerance = r.times[4]->time();
        l.lateTolerance = r.times[5]->time();
        l.earlyTolerance = r.times[6]->time();
        l.dayTurn = r.times[7]->time();
        l.overtimeWage = r.wage->value();
    }
    return out;
}

void Tfrmmesaihesaptanim::build()
{
    // Collects the fields of all seven lines, ticked or not, so a bad time in an unticked line
    // also stops the build. That makes 56 times and 7 wages.
    QList<QWidget*> typed;
    for (const Row& r : rows_) {
        for (recordkit::TimeField* t : r.times) typed << t;
        typed << r.wage;
    }
    if (!recordkit::acceptTypedFields(this, typed)) return;
    // Stays empty when no card is chosen, and buildWeeklySchedule() takes that as every card.
    std::optional<int> card;
    // Trimmed first, so " 12 " gives card 12, while an id made only of blanks counts as empty and
    // leads to the question for every card.
    const QString id = dm->CurrentCardId.trimmed();
    if (!id.isEmpty()) {
        bool ok = false;
        const int sira = id.toInt(&ok);
        // Without this test a text such as "12a" would go on as card 0, because toInt() returns 0
        // when it fails.
        if (!ok) {
            msg::warning(this, QStringLiteral("Geçersiz personel kartı: %1").arg(id));
            return;
        }
        card = sira;
    } else if (!msg::warningQuestion(this, QStringLiteral("Tüm Personeller için Mesai Tablosu Baştan Oluşacaktır.\n"
                                                   "Devam Etmek İsiyor musunuz ?"))) {
        return;
    }
    const weeklyschedule::WeekLines l = lines();
    // written_ is assigned only when the build returns, so after a failure it keeps its earlier
    // value and the screen stays open.
    if (runCommand(this, [&] { written_ = weeklyschedule::buildWeeklySchedule(card, l); })) accept();
}
