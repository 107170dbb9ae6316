/*
 * The personnel card screen: one KART row at a time, edited through fields bound to a
 * RecordController, with pages for movements, leave, money, salary, work plan and search. Moving
 * to another card ends in cardChanged, which refills heading, lists, grids and photo from the
 * current key. The controller's row set is shared with the search grid, so both must hold the same
 * rows in the same order. Other screens are opened by name after their input has been put into dm
 * fields. Database work runs inside runCommand, and changes last only once dm->commit() is called.
 */
#include "tfrmkart.h"

#include "cardrules.h"
#include "data/captions.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "idcards.h"
#include "personneldata.h"
#include "forms/columnlimits.h"
#include "forms/screenopeners.h"
#include "tfrmkartarama.h"
#include "tform_main.h"
#include "data/timeutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using recordkit::FieldBinder;

namespace {

// A function-local static is created at its first use, so a provider can be registered even while
// other files' static objects are still being built.
std::vector<Tfrmkart::PageProvider>& pageProviders()
{
    static std::vector<Tfrmkart::PageProvider> p;
    return p;
}

// A drop-down of fixed texts for a grid column (the salary month keys).
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QStringList choices, QObject* parent) : QStyledItemDelegate(parent), choices_(std::move(choices)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        c->addItems(choices_);
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList choices_;
};

// The pattern drop-down of the plan grid: "No" and "Puantaj - Vardiya Adi"; the cell keeps the
// pattern's SIRA.
class PatternDelegate : public QStyledItemDelegate {
public:
    // Keeps a pointer to the screen's own map and not a copy, so an editor opened after
    // loadPatterns lists the new patterns. The map must outlive the delegate.
    PatternDelegate(const QMap<int, QString>* patterns, QObject* parent) : QStyledItemDelegate(parent), patterns_(patterns) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        // The number is shown in the text and also stored as item data: pattern 3 named "Gece"
        // reads "3 - Gece", and the data 3 is what reaches the cell.
        for (auto it = patterns_->begin(); it != patterns_->end(); ++it)
            c->addItem(QStringLiteral("%1 - %2").arg(it.key()).arg(it.value()), it.key());
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        // A number without a pattern is not found, findData gives -1 and the box opens with
        // nothing chosen.
        c->setCurrentIndex(c->findData(index.data(Qt::EditRole).toInt()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        // With nothing chosen the cell keeps its old number, so opening and leaving the editor on
        // an unknown pattern does not overwrite it.
        if (c->currentIndex() >= 0) model->setData(index, c->currentData().toInt(), Qt::EditRole);
    }

private:
    const QMap<int, QString>* patterns_;
};

// The five code lists: card column, code-list table, its editor, ordered or not.
struct CodeList {
    const char* column;
    const char* label;
    const char* table;
    const char* editor;
    bool ordered;
};
// Both buildPersonPage and loadCodeLists loop over this table, so one row here gives a list its
// field, its "Ekle" button and its refill. Labels hold Turkish letters and are read as UTF-8; the
// other texts are read as Latin-1 and must stay plain.
const CodeList kCodeLists[] = {
    {"KURUM", "Kurum", "KURUMTANIM", "Tfrmkurumtanim", true},
    {"DEPARTMAN", "Departman", "DEPARTMANTANIM", "Tfrmdepartman", true},
    {"BOLUM", "Bölüm", "BOLUMTANIM", "Tfrmbolumtanim", true},
    {"GRUBU", "Grubu", "GRUPTANIM", "Tfrmgruptanim", true},
    {"SERVISI", "Servisi", "SERVISTANIM", "Tfrmservis", false},
};

// A line edit; the binding gives it its column's length.
QLineEdit* lineEdit(QWidget* parent) { return new QLineEdit(parent); }

} // namespace

// Providers run inside the constructor, so one registered after a screen was built takes effect
// only on the next screen.
void Tfrmkart::registerPageProvider(PageProvider provider) { pageProviders().push_back(std::move(provider)); }

// The order matters: the layout creates the widgets that cardChanged writes to, the signal is
// connected after that, and only then are the cards loaded. Page providers come near the end, when
// the pages exist and the first card has been loaded.
Tfrmkart::Tfrmkart(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Personel Kayit Ekrani"));
    setObjectName(QStringLiteral("Tfrmkart"));
    resize(1180, 700);
    card_ = new recordkit::RecordController(this, QStringLiteral("KART"), QStringLiteral("SIRA"), this);
    // Set before the first reload. This order also decides the position of each card in the search
    // grid, because the grid copies the rows of this set.
    card_->set().setOrder(QStringLiteral("PARMAKIZINO, SIRA"));
    // The check gets the texts standing in the fields and not the stored values, so it judges what
    // is about to be saved.
    card_->check = [](const FieldBinder& f) {
        return cardrules::saveProblem(f.text(QStringLiteral("PARMAKIZINO")), f.text(QStringLiteral("ADI")),
                                      f.text(QStringLiteral("SOYADI")));
    };
    buildLayout();
    connect(card_, &recordkit::RecordController::currentChanged, this, &Tfrmkart::cardChanged);

    // Opening: plan period of the current month, the lists, the cards; a new card only when
    // the card table is empty.
    const QDate today = QDate::currentDate();
    // The period must be in place before the cards load, because cardChanged queries the plan only
    // when both dates are valid.
    setPlanPeriod(QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth()));
    runCommand(this, [this] {
        loadPatterns();
        loadCodeLists();
        card_->reload();
        startNewCardIfEmpty();
    });
    // Done after the load, since the grid takes both its rows and its selected line from the card
    // set.
    fillSearchGrid();
    pages_->setCurrentIndex(0);
    personTabs_->setCurrentIndex(0);
    // Replaces a name that cardChanged may have put there during loading; the heading shows a
    // person again at the next change of card.
    heading_->setText(QStringLiteral("Personel Kayıt Ekranı"));
    for (const auto& provider : pageProviders()) provider(*this);
    Tdm::enableEnterToNext(this);
    if (QWidget* w = control(QStringLiteral("PARMAKIZINO"))) w->setFocus();
}

// ---- layout ---------------------------------------------------------------------------

void Tfrmkart::buildLayout()
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    bar_ = new QToolBar(this);
    captions::tag(bar_, "large");
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    box->addWidget(bar_);

    auto* head = new QHBoxLayout;
    heading_ = new QLabel(this);
    captions::tag(heading_, "label");
    heading_->setObjectName(QStringLiteral("heading"));
    QFont f = heading_->font();
    f.setPointSize(f.pointSize() + 5);
    f.setBold(true);
    heading_->setFont(f);
    head->addWidget(heading_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setMinimumWidth(140);
    status_->setAlignment(Qt::AlignCenter);
    status_->setFont(f);
    head->addWidget(status_);
    box->addLayout(head);

    pages_ = new QTabWidget(this);
    box->addWidget(pages_, 1);

    // The card's own pages share one tab of the main page control.
    auto* cardPage = new QWidget(this);
    auto* cardBox = new QVBoxLayout(cardPage);
    personTabs_ = new QTabWidget(cardPage);
    personTabs_->addTab(buildPersonPage(), QStringLiteral("Personel Bilgileri"));
    personTabs_->addTab(buildOtherPage(), QStringLiteral("Diger Bilgiler"));
    personTabs_->addTab(buildIdentityPage(), QStringLiteral("Kimlik Bilgileri"));
    personTabs_->addTab(buildNotesPage(), QStringLiteral("Özel Notlar"));
    cardBox->addWidget(personTabs_);
    pages_->addTab(cardPage, QStringLiteral("Personel Kartı"));

    // reloadLists reaches ISLEMTIPI and DURUM by position, as columns 2 and 8, to set their icons.
    // A column inserted or moved here needs those two numbers changed as well.
    movements_ = new recordkit::ListModel({{QStringLiteral("Sira"), QStringLiteral("SIRAKOD")},
                                           {QStringLiteral("Islem Tarihi"), QStringLiteral("TARIH")},
                                           {QStringLiteral("Islem Tipi"), QStringLiteral("ISLEMTIPI")},
                                           {QStringLiteral("Cihaz"), QStringLiteral("CIHAZ")},
                                           {QStringLiteral("Giris Tarihi"), QStringLiteral("GIRISTARIHI")},
                                           {QStringLiteral("Giris Saati"), QStringLiteral("GIRISSAATI")},
                                           {QStringLiteral("Çikis Tarihi"), QStringLiteral("CIKISTARIHI")},
                                           {QStringLiteral("Çikis Saati"), QStringLiteral("CIKISSAATI")},
                                           {QStringLiteral("Durum"), QStringLiteral("DURUM")}},
                                          this);
    pages_->addTab(listView(movements_), QStringLiteral("Personel Hareketleri"));
    leave_ = new recordkit::ListModel({{QStringLiteral("Islem Tarihi"), QStringLiteral("TARIHI")},
                                       {QStringLiteral("Islem Adi"), QStringLiteral("ISLEMAD")},
                                       {QStringLiteral("Gidis Tarihi"), QStringLiteral("BASTAR")},
                                       {QStringLiteral("Dönüs Tarihi"), QStringLiteral("BITTAR")},
                                       {QStringLiteral("Izin Gerekçe"), QStringLiteral("IZIN")},
                                       {QStringLiteral("Izin Adres"), QStringLiteral("IZINADRESI")},
                                       {QStringLiteral("Izin Telefonu"), QStringLiteral("IZINTEL")},
                                       {QStringLiteral("Açiklama"), QStringLiteral("ACIKLAMA")}},
                                      this);
    pages_->addTab(listView(leave_), QStringLiteral("Izin Bilgileri"));
    // Advances and bonuses come from two tables with the same column names, so one column list
    // serves both models.
    const std::vector<recordkit::ListModel::Column> money{{QStringLiteral("Sira"), QStringLiteral("SIRA")},
                                                          {QStringLiteral("Islem Tarihi"), QStringLiteral("TARIH")},
                                                          {QStringLiteral("Bordro Alani"), QStringLiteral("BORDROALANI")},
                                                          {QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 2},
                                                          {QStringLiteral("Açiklama"), QStringLiteral("ACIKLAMA")}};
    advances_ = new recordkit::ListModel(money, this);
    pages_->addTab(listView(advances_), QStringLiteral("Avans ve Kesintiler"));
    bonuses_ = new recordkit::ListModel(money, this);
    pages_->addTab(listView(bonuses_), QStringLiteral("Prim ve Ek Kazançlar"));
    pages_->addTab(buildSalaryPage(), QStringLiteral("Aylik Maas Tablosu"));
    pages_->addTab(buildPlanPage(), QStringLiteral("Personel Puantaj ve Vardiya Tablosu"));
    pages_->addTab(buildSearchPage(), QStringLiteral("Arama Ekrani"));
    // Connected after the pages are added, because the handler needs planView_, which
    // buildPlanPage sets. The page is recognised by its widget and not by its number, so tabs can
    // be added or moved without touching this.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int i) {
        // Selecting the plan page reloads the grid for the period.
        if (pages_->widget(i) == planView_->parentWidget()) planQuery();
    });
    buildBar();
}

// Makes the read-only table used for the four record lists and the search grid. Whole rows are
// selected, which lets a click anywhere in a search line stand for its card.
QTableView* Tfrmkart::listView(recordkit::ListModel* model)
{
    auto* v = new QTableView(this);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setStretchLastSection(true);
    recordkit::fitColumns(v);
    v->setAlternatingRowColors(true);
    return v;
}

QWidget* Tfrmkart::buildPersonPage()
{
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    auto& fb = card_->fields();

    auto* person = new QGroupBox(QStringLiteral("Personel Bilgileri"), page);
    auto* pg = new QGridLayout(person);
    int r = 0;
    // Places one labelled row and moves on. It captures r by reference, so both groups on this
    // page count with the same variable, which is set back to 0 before the second group starts. An
    // extra widget, such as the "Ekle" button, shares the field's cell and leaves the spare width
    // to the field.
    auto add = [&](QGridLayout* g, const QString& label, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(label, w->parentWidget()), r, 0);
        if (extra) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(extra);
            g->addLayout(h, r, 1);
        } else {
            g->addWidget(w, r, 1);
        }
        ++r;
    };
    auto* enrol = lineEdit(person);
    fb.bind(QStringLiteral("PARMAKIZINO"), enrol);
    add(pg, QStringLiteral("Kart/Par. No"), enrol);
    auto* number = lineEdit(person);
    fb.bind(QStringLiteral("CARIKODU"), number);
    add(pg, QStringLiteral("Sicil No"), number);
    auto* names = new QWidget(person);
    auto* nh = new QHBoxLayout(names);
    nh->setContentsMargins(0, 0, 0, 0);
    auto* first = lineEdit(names);
    auto* last = lineEdit(names);
    nh->addWidget(first);
    nh->addWidget(last);
    // The Upper flag is given to the two name fields only; the remaining fields on this page are
    // bound without it.
    fb.bind(QStringLiteral("ADI"), first, FieldBinder::Upper);
    fb.bind(QStringLiteral("SOYADI"), last, FieldBinder::Upper);
    // Written out without add, because the label belongs to two fields in one cell; r++ in the
    // second call moves to the next row.
    pg->addWidget(new QLabel(QStringLiteral("Adi / Soyadı"), person), r, 0);
    pg->addWidget(names, r++, 1);
    auto* ssk = lineEdit(person);
    fb.bind(QStringLiteral("SSK"), ssk);
    add(pg, QStringLiteral("SSK No"), ssk);
    for (const CodeList& c : kCodeLists) {
        auto* combo = new QComboBox(person);
        combo->setEditable(true);
        // The field takes free text, but typing does not add an entry to the drop-down; entries
        // come from the code table through loadCodeLists.
        combo->setInsertPolicy(QComboBox::NoInsert);
        fb.bind(QString::fromLatin1(c.column), combo);
        // Kept under the column name, which is how loadCodeLists finds the box again when it
        // refills it.
        codeLists_.insert(QString::fromLatin1(c.column), combo);
        auto* addButton = new QPushButton(QStringLiteral("Ekle"), person);
        // Push buttons in a dialog are auto-default, so without this Enter in a field could press
        // "Ekle" and open the editor.
        addButton->setAutoDefault(false);
        const QString editor = QString::fromLatin1(c.editor);
        // Asked once, while the page is built, so a screen must have its opener registered before
        // this window is created.
        addButton->setEnabled(screens::hasOpener(editor));
        connect(addButton, &QPushButton::clicked, this, [this, editor] {
            // The lists are read again when open returns. loadCodeLists refills all five, puts
            // back the typed text and keeps the modified mark, so an unsaved card is not
            // disturbed.
            screens::open(editor, this);
            runCommand(this, [this] { loadCodeLists(); });
        });
        add(pg, QString::fromUtf8(c.label), combo, addButton);
    }
    auto* hes = lineEdit(person);
    fb.bind(QStringLiteral("HESKODU"), hes);
    add(pg, QStringLiteral("Hes Kodu"), hes);
    auto* cardNo = lineEdit(person);
    fb.bind(QStringLiteral("VERGIDAIRESI"), cardNo);
    add(pg, QStringLiteral("Kart Numarası"), cardNo);
    pg->setRowStretch(r, 1);
    row->addWidget(person, 3);

    auto* contact = new QGroupBox(QStringLiteral("Iletisim Bilgileri"), page);
    auto* cg = new QGridLayout(contact);
    r = 0;
    auto* address = new QPlainTextEdit(contact);
    address->setMaximumHeight(70);
    // Tab moves to the next field, as in the single-line fields, and does not enter a tab
    // character into the address.
    address->setTabChangesFocus(true);
    fb.bind(QStringLiteral("ADRES"), address);
    add(cg, QStringLiteral("Adres"), address);
    const struct {
        const char* column;
        const char* label;
    } contactFields[] = {{"ILCE", "Ilçe"},          {"IL", "Il"},
                         {"ISTEL", "Is Tel"},       {"CEPTEL", "Cep Telefonu"},
                         {"EVTEL", "Ev Tel"},       {"EMAIL", "E-Mail"},
                         {"POSTAKODU", "Posta Kodu"}, {"VELITEL", "Yakini Cep"}};
    for (const auto& c : contactFields) {
        auto* e = lineEdit(contact);
        fb.bind(QString::fromLatin1(c.column), e);
        add(cg, QString::fromUtf8(c.label), e);
    }
    cg->setRowStretch(r, 1);
    row->addWidget(contact, 3);

    auto* pictureBox = new QGroupBox(QStringLiteral("Personel Resim Ekle"), page);
    auto* pb = new QVBoxLayout(pictureBox);
    photo_ = new recordkit::PhotoPanel(pictureBox, false);
    photo_->setMinimumSize(200, 240);
    photo_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* pictureMenu = new QMenu(this);
    pictureMenu->addAction(QStringLiteral("Tarayici Seç"), this, &Tfrmkart::scannerMessage);
    pictureMenu->addAction(QStringLiteral("Tarayicidan Resim Al"), this, &Tfrmkart::scannerMessage);
    pictureMenu->addSeparator();
    pictureMenu->addAction(QStringLiteral("Resmi Panoya Gönder"), this, &Tfrmkart::pictureToClipboard);
    pictureMenu->addAction(QStringLiteral("Panodaki Resmi Al"), this, &Tfrmkart::pictureFromClipboard);
    pictureMenu->addAction(QStringLiteral("Dosyadan Resim Al"), this, [this] { pictureFromFile(); });
    pictureMenu->addAction(QStringLiteral("Resmi Sil"), this, &Tfrmkart::clearPicture);
    // The signal gives the point in the photo's own coordinates, while a popup needs screen
    // coordinates.
    connect(photo_, &QWidget::customContextMenuRequested, this,
            [this, pictureMenu](const QPoint& p) { pictureMenu->popup(photo_->mapToGlobal(p)); });
    pb->addWidget(photo_, 1);
    auto* webcam = new QPushButton(QStringLiteral("Web Cam Resim Çek"), pictureBox);
    webcam->setAutoDefault(false);
    connect(webcam, &QPushButton::clicked, this, &Tfrmkart::openWebcam);
    pb->addWidget(webcam);
    auto* pictureButton = new QToolButton(pictureBox);
    pictureButton->setText(QStringLiteral("Resim İşlemleri"));
    pictureButton->setMenu(pictureMenu);
    pictureButton->setPopupMode(QToolButton::InstantPopup);
    pictureButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pictureButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pb->addWidget(pictureButton);
    row->addWidget(pictureBox, 2);
    return page;
}

QWidget* Tfrmkart::buildOtherPage()
{
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    auto& fb = card_->fields();
    // decimals is -1 for plain text; 0 or more marks a number, which is right-aligned and bound
    // with that many places.
    const struct {
        const char* column;
        const char* label;
        int decimals;
    } fields[] = {{"CINSIYET", "Cinsiyeti", -1},   {"BANKAAD", "Banka Adi", -1},  {"SUBE", "Subesi", -1},
                  {"HESAPNO", "Hesap No", -1},    {"IBANNO", "Iban No", -1},     {"OGRENIMDURUMU", "Ögrenim", -1},
                  {"GIYSIBEDENI", "Giysi Bedeni", -1}, {"KANGRUBU", "Kan Grubu", -1}, {"AYAKKABINO", "Ayakkabi No", -1},
                  {"BOY", "Boy", -1},             {"KILO", "Kilo", -1},           {"IKAMDURUMU", "Ikam.Durumu", -1},
                  {"KIRABEDELI", "Kira Bedeli", 2}, {"DIGEREBEBEYN", "Diger Ebebeyn", -1},
                  {"VELITEL", "Yakini Tel", -1},  {"AYLIKUCRET", "Aylik Maas", 2}, {"SAATUCRET", "Saatlik Çalışma Ücreti", 2}};
    int r = 0, c = 0;
    // Fills the grid downwards, ten rows to a column pair, with the label in grid column c * 2 and
    // the field beside it. The eleventh entry goes to row 0 with c = 1, so its label is in column
    // 2 and its field in column 3.
    auto place = [&](const QString& label, QWidget* w) {
        g->addWidget(new QLabel(label, page), r, c * 2);
        g->addWidget(w, r, c * 2 + 1);
        if (++r == 10) {
            r = 0;
            ++c;
        }
    };
    auto* start = new recordkit::DateField(page);
    fb.bind(QStringLiteral("BASTAR"), start);
    place(QStringLiteral("Ise Basl. Tar"), start);
    auto* end = new recordkit::DateField(page);
    fb.bind(QStringLiteral("BITTAR"), end);
    place(QStringLiteral("Is Çikis Tar"), end);
    for (const auto& f : fields) {
        if (QString::fromLatin1(f.column) == QLatin1String("VELITEL")) {
            // The relative's phone is shown again here; both fields edit the same column.
            auto* again = lineEdit(page);
            columnlimits::bindEditor(again, QStringLiteral("KART"), QStringLiteral("VELITEL"));
            // The binder already holds the field from buildPersonPage, so that page must be built
            // before this one; buildLayout calls them in that order. The second field is not
            // bound, and its text reaches the record only through the first.
            auto* first = qobject_cast<QLineEdit*>(fb.control(QStringLiteral("VELITEL")));
            // This direction uses textChanged, which also fires when a card is loaded; the way
            // back uses textEdited, which fires for typing only. Text typed in the second field
            // returns here unchanged, and the comparison then skips setText, which keeps the
            // cursor where the user left it.
            connect(first, &QLineEdit::textChanged, again, [again](const QString& t) { if (again->text() != t) again->setText(t); });
            connect(again, &QLineEdit::textEdited, first, [first](const QString& t) { first->setText(t); });
            place(QString::fromUtf8(f.label), again);
            continue;
        }
        auto* e = lineEdit(page);
        if (f.decimals >= 0) e->setAlignment(Qt::AlignRight);
        fb.bind(QString::fromLatin1(f.column), e, FieldBinder::None, f.decimals);
        place(QString::fromUtf8(f.label), e);
    }
    auto* hourly = new QCheckBox(QStringLiteral("Saatlik Çalışma Ücretine Göre Hesapla "), page);
    fb.bind(QStringLiteral("SAATHESAP"), hourly);
    // Two dates and seventeen fields make nineteen entries, which leaves r at 9 and c at 1, so the
    // box takes row 9 across columns 2 and 3. One entry more would turn to a new pair and move it
    // to row 0, column 4.
    g->addWidget(hourly, r, c * 2, 1, 2);
    g->setRowStretch(10, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return page;
}

QWidget* Tfrmkart::buildIdentityPage()
{
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    auto& fb = card_->fields();
    int r = 0, c = 0;
    // Works like the helper in buildOtherPage, but with nine rows to a pair. The page has eighteen
    // entries, which fill two pairs exactly: "Il" is the ninth and ends the first pair, "Ilçe"
    // starts the second. A nineteenth would open a third pair, for which no column stretch is set.
    auto place = [&](const QString& label, QWidget* w) {
        g->addWidget(new QLabel(label, page), r, c * 2);
        g->addWidget(w, r, c * 2 + 1);
        if (++r == 9) {
            r = 0;
            ++c;
        }
    };
    const struct {
        const char* column;
        const char* label;
    } texts[] = {{"KSERI", "Seri"},          {"KNO", "No"},           {"KTCKIMLIK", "TC Kimlik No"},
                 {"KBABAADI", "Baba Adi"},    {"KANAADI", "Ana Adi"},  {"KDOGUMYERI", "Dogum Yeri"}};
    for (const auto& t : texts) {
        auto* e = lineEdit(page);
        fb.bind(QString::fromLatin1(t.column), e);
        place(QString::fromUtf8(t.label), e);
    }
    auto* birth = new recordkit::DateField(page);
    fb.bind(QStringLiteral("KDOGUMTARIHI"), birth);
    place(QStringLiteral("Dogum Tarihi"), birth);
    auto* married = new QComboBox(page);
    married->addItems({QStringLiteral("EVLI"), QStringLiteral("BEKAR")});
    // The two entries are suggestions; another text can be typed.
    married->setEditable(true);
    fb.bind(QStringLiteral("KMEDENIHALI"), married);
    place(QStringLiteral("Medeni Hali"), married);
    const struct {
        const char* column;
        const char* label;
    } more[] = {{"KIL", "Il"},        {"KILCE", "Ilçe"},           {"KMAHALLE", "Mahalle-Köy"}, {"KCILTNO", "Cilt No"},
                {"KAILESIRANO", "Aile Sira No"}, {"KSIRANO", "Sira No"}, {"KKAYITNO", "Kayit No"},
                {"KVERILDIGIYER", "Verildigi Yer"}};
    for (const auto& t : more) {
        auto* e = lineEdit(page);
        fb.bind(QString::fromLatin1(t.column), e);
        place(QString::fromUtf8(t.label), e);
    }
    auto* reason = new QComboBox(page);
    reason->addItems({QStringLiteral("Degistirme"), QStringLiteral("Dogum"), QStringLiteral("Kayip"), QStringLiteral("Yeniden"),
                      QStringLiteral("Yenileme")});
    reason->setEditable(true);
    fb.bind(QStringLiteral("KVERILISNEDENI"), reason);
    place(QStringLiteral("Verilis Nedeni"), reason);
    auto* issued = new recordkit::DateField(page);
    fb.bind(QStringLiteral("KVERILISTARIHI"), issued);
    place(QStringLiteral("Verilis Tarihi"), issued);
    g->setRowStretch(9, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return page;
}

QWidget* Tfrmkart::buildNotesPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* note = lineEdit(page);
    card_->fields().bind(QStringLiteral("OZELNOT1"), note);
    box->addWidget(new QLabel(QStringLiteral("Özel Notlar"), page));
    box->addWidget(note);
    box->addStretch(1);
    return page;
}

QWidget* Tfrmkart::buildSalaryPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    captions::tag(bar, "large");
    bar->addAction(QStringLiteral("Yeni"), this, &Tfrmkart::salaryNew);
    bar->addAction(QStringLiteral("Sil"), this, &Tfrmkart::salaryDelete);
    bar->addAction(QStringLiteral("Kaydet"), this, &Tfrmkart::salarySave);
    bar->addAction(QStringLiteral("Tablo"), this, &Tfrmkart::salarySeed);
    box->addWidget(bar);
    salary_ = new recordkit::GridTable(QStringLiteral("MAASTABLOSU"), QStringLiteral("MAASSIRA"),
                                       {{QStringLiteral("Ay"), QStringLiteral("AY")},
                                        {QStringLiteral("Aylik Maas"), QStringLiteral("AYLIKMAASUCRETI"), 2},
                                        {QStringLiteral("Günlük Maaş"), QStringLiteral("GUNLUKUCRET"), 2},
                                        {QStringLiteral("Topl.Saat"), QStringLiteral("TOPLAMSAAT"), 0},
                                        {QStringLiteral("Saatlik Ücret"), QStringLiteral("SAATLIKMAASUCRETI"), 4},
                                        {QStringLiteral("Mesai Ücreti 1"), QStringLiteral("MESAIUCRET1"), 2},
                                        {QStringLiteral("Mesai Ücreti 2"), QStringLiteral("MESAIUCRET2"), 2},
                                        {QStringLiteral("Mesai Ücreti 3"), QStringLiteral("MESAIUCRET3"), 2}},
                                       this);
    salaryView_ = new QTableView(page);
    salaryView_->setModel(salary_);
    // The general delegate serves the whole view, and the one set for column 0 takes precedence
    // there. Column 0 must therefore stay the month column AY.
    salaryView_->setItemDelegate(new columnlimits::CellDelegate(salaryView_));
    QStringList keys;
    // The month texts come from the same helper for all twelve months, so a month cell is filled
    // from a fixed set of keys and not typed freely.
    for (int m = 1; m <= 12; ++m) keys << timeutil::salaryMonthKey(m);
    salaryView_->setItemDelegateForColumn(0, new ChoiceDelegate(keys, salaryView_));
    salaryView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    salaryView_->setSelectionMode(QAbstractItemView::SingleSelection);
    salaryView_->verticalHeader()->hide();
    salaryView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    box->addWidget(salaryView_, 1);
    return page;
}

QWidget* Tfrmkart::buildPlanPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    captions::tag(bar, "large");
    bar->addAction(QStringLiteral("Yeni"), this, &Tfrmkart::planNew);
    bar->addAction(QStringLiteral("Kaydet"), this, &Tfrmkart::planSave);
    bar->addAction(QStringLiteral("Sil"), this, &Tfrmkart::planDelete);
    QAction* spread = bar->addAction(QStringLiteral("Dagit"), this, &Tfrmkart::planDistribute);
    // "Dagit" depends on another screen and is greyed out when that screen has no opener.
    spread->setEnabled(screens::hasOpener(QStringLiteral("Tfrmpuantajolustur")));
    bar->addSeparator();
    bar->addWidget(new QLabel(QStringLiteral("Puantaj Tarih : "), page));
    planFrom_ = new recordkit::DateField(page);
    planTo_ = new recordkit::DateField(page);
    bar->addWidget(planFrom_);
    bar->addWidget(new QLabel(QStringLiteral(" - "), page));
    bar->addWidget(planTo_);
    bar->addAction(QStringLiteral("Sorgula"), this, &Tfrmkart::planQuery);
    box->addWidget(bar);
    // The delegates below are set by position: column 1 must stay the date and column 2 the
    // pattern number. GUN and PUANTAJADI are not typed; the cellEdited handler derives them from
    // those two.
    plan_ = new recordkit::GridTable(QStringLiteral("PERSONELPUANTAJ"), QStringLiteral("SIRA"),
                                     {{QStringLiteral("Gün"), QStringLiteral("GUN"), -1, true},
                                      {QStringLiteral("Tarih"), QStringLiteral("TARIH"), -1, false, true},
                                      {QStringLiteral("Puantaj Vardiya Seçiniz"), QStringLiteral("PUANTAJNO")},
                                      {QStringLiteral("Puantaj - Vardiya Adi"), QStringLiteral("PUANTAJADI"), -1, true}},
                                     this);
    planView_ = new QTableView(page);
    planView_->setModel(plan_);
    planView_->setItemDelegate(new columnlimits::CellDelegate(planView_));
    planView_->setItemDelegateForColumn(1, new recordkit::DateDelegate(planView_));
    // Passes the address of patterns_, so planDistribute only has to reload the map for the
    // drop-down to follow.
    planView_->setItemDelegateForColumn(2, new PatternDelegate(&patterns_, planView_));
    planView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    planView_->setSelectionMode(QAbstractItemView::SingleSelection);
    planView_->verticalHeader()->hide();
    planView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    box->addWidget(planView_, 1);
    // Keeps the derived cells in step with the edited one: a new date rewrites the weekday, and a
    // new pattern number rewrites the pattern name, which becomes empty when the map has no such
    // number. Neither derived column is tested for here, so writing them cannot set off another
    // round.
    connect(plan_, &recordkit::GridTable::cellEdited, this, [this](int row, const QString& column) {
        runCommand(this, [&] {
            if (column == QLatin1String("TARIH"))
                plan_->setValue(row, QStringLiteral("GUN"), timeutil::weekdayName(plan_->value(row, QStringLiteral("TARIH")).toDate()));
            else if (column == QLatin1String("PUANTAJNO"))
                plan_->setValue(row, QStringLiteral("PUANTAJADI"), patterns_.value(plan_->value(row, column).toInt()));
        });
    });
    return page;
}

QWidget* Tfrmkart::buildSearchPage()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Arama"), page));
    search_ = new QLineEdit(page);
    search_->setObjectName(QStringLiteral("cardSearch"));
    columnlimits::markUnbound(search_);
    row->addWidget(search_, 1);
    box->addLayout(row);
    searchModel_ = new recordkit::ListModel({{QStringLiteral("Durum"), QStringLiteral("ISLEM")},
                                             {QStringLiteral("No"), QStringLiteral("PARMAKIZINO")},
                                             {QStringLiteral("Adi"), QStringLiteral("ADI")},
                                             {QStringLiteral("Soyadi"), QStringLiteral("SOYADI")}},
                                            this);
    searchView_ = listView(searchModel_);
    box->addWidget(searchView_, 1);
    // Turns typed text into upper case. setText moves the cursor to the end, so its position is
    // put back, otherwise typing in the middle of a word would jump. textEdited is not emitted by
    // setText, so the handler does not call itself.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString up = turkishUpper(t);
        if (up != t) {
            const int pos = search_->cursorPosition();
            search_->setText(up);
            search_->setCursorPosition(pos);
        }
    });
    // textChanged also fires when code changes the box, so code that sets the text without wanting
    // a new search has to block the signals, as openCardSearch does.
    connect(search_, &QLineEdit::textChanged, this, &Tfrmkart::setSearchText);
    connect(searchView_, &QTableView::clicked, this, [this](const QModelIndex& i) { chooseSearchRow(i.row()); });
    return page;
}

// Adds a menu entry for a screen known by name and returns it. When chosen, it runs handOver,
// opens the screen and, with commitAfter, commits once open has returned. handOver has to come
// first because a screen may read its dm fields while it is being constructed, as Tfrmbelge does.
QAction* Tfrmkart::opener(QMenu* menu, const QString& caption, const QString& screen, const std::function<void()>& handOver,
                          bool commitAfter)
{
    QAction* a = menu->addAction(caption);
    a->setEnabled(screens::hasOpener(screen));
    connect(a, &QAction::triggered, this, [this, screen, handOver, commitAfter] {
        // Entries that need no input pass an empty function, and calling an empty std::function
        // would throw.
        if (handOver) handOver();
        screens::open(screen, this);
        if (commitAfter) runCommand(this, [] { dm->commit(); });
    });
    return a;
}

void Tfrmkart::buildBar()
{
    card_->addNavigator(bar_);
    bar_->addSeparator();
    QAction* save = bar_->addAction(QStringLiteral("Bilgileri Kaydet"), this, [this] { saveCard(); });
    save->setShortcut(Qt::Key_F2);
    QAction* del = bar_->addAction(QStringLiteral("Kayit Sil"), this, [this] { deleteCard(); });
    del->setShortcut(Qt::Key_F3);
    QAction* report = bar_->addAction(QStringLiteral("Personel Hareket Raporu"), this, &Tfrmkart::openMovementReport);
    report->setEnabled(screens::hasOpener(QStringLiteral("Tfrmhareketrapor")));
    // The bar command requires a stored card, the entry of the same name in the "Diğer İşlemler"
    // menu does not; both end in sendSms.
    QAction* sms = bar_->addAction(QStringLiteral("  Sms Gönder  "), this, [this] { sendSms(true); });
    sms->setEnabled(screens::hasOpener(QStringLiteral("Tfrmteksms")));

    auto* idMenu = new QMenu(this);
    idMenu->addAction(QStringLiteral("Personel Kimlik Kart Dizayni"), this, [this] { designIdCard(false); });
    idMenu->addAction(QStringLiteral("Ziyaretçi Kimlik Kart Dizayni"), this, [this] { designIdCard(true); });
    idMenu->addAction(QStringLiteral("Personel Kimlik Karti Bas"), this, [this] { printIdCard(false); });
    idMenu->addAction(QStringLiteral("Ziyaretçi Kimlik Karti Bas"), this, [this] { printIdCard(true); });
    auto* idButton = new QToolButton(bar_);
    idButton->setText(QStringLiteral("Kimlik Karti Dizayn"));
    idButton->setMenu(idMenu);
    idButton->setPopupMode(QToolButton::InstantPopup);
    bar_->addWidget(idButton);

    // The further commands of the screen, gathered in one menu.
    auto* more = new QMenu(this);
    // Evaluated when an entry is chosen and not when the menu is built, so the screen gets the
    // card shown at that moment.
    auto sira = [this] { return QString::number(currentSira()); };
    opener(more, QStringLiteral("Ögrenci Izin Girisi"), QStringLiteral("Tfrmodeme"), [this, sira] { dm->CurrentCardId = sira(); });
    opener(more, QStringLiteral("Ögrenci Borç Girisi"), QStringLiteral("Tfrmborcislemi"), [this, sira] { dm->CurrentCardId = sira(); });
    opener(more, QStringLiteral("Ögrenci Giris-Çikis Bilgileri"), QStringLiteral("Tfrmaile"), [this, sira] { dm->MemberCardId = sira(); });
    opener(more, QStringLiteral("Üye Belgeleri"), QStringLiteral("Tfrmbelge"), [this, sira] { dm->MemberCardId = sira(); });
    opener(more, QStringLiteral("Boş Odalar"), QStringLiteral("Tfrmbosoda"), {});
    opener(more, QStringLiteral("Boş Yataklar"), QStringLiteral("Tfrmbosyatak"), {});
    more->addSeparator();
    QAction* find = more->addAction(QStringLiteral("Kayit Arama"), this, &Tfrmkart::openCardSearch);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    more->addSeparator();
    QAction* schedule = more->addAction(QStringLiteral("Mesai Tablosu Olustur"), this, &Tfrmkart::openWeeklySchedule);
    schedule->setEnabled(screens::hasOpener(QStringLiteral("Tfrmmesaihesaptanim")));
    more->addAction(QStringLiteral("Mesai Tablosunu Sil"), this, &Tfrmkart::deleteWeeklySchedule);
    auto* lists = more->addMenu(QStringLiteral("Personel Listeleri"));
    // The number is what dm->ListKind carries to Tfrmraporfihrist, so it is part of the agreement
    // with that screen. The order of the rows sets only the order in the menu, where 14 and 15
    // come first.
    const std::pair<int, const char*> kinds[] = {
        {14, "Personel Kart Listesi"},   {15, "Personel Detay Listesi"},  {3, "Personel Parmak Izi Listesi"},
        {4, "Personel Adres Listesi"},   {5, "Personel Telefon Listesi"}, {6, "Personel E Mail Listesi"},
        {7, "Personel Kurum Listesi"},   {8, "Personel Departman Listesi"}, {9, "Personel Bölüm Listesi"},
        {10, "Personel Grup Listesi"},   {11, "Personel Servis Listesi"}, {12, "Personel Ise Baslama - Çikis Listesi"},
        {13, "Personel Maas Listesi"}};
    for (const auto& [kind, caption] : kinds) {
        // A plain copy for the lambda, because capturing a structured binding is not allowed
        // before C++20. It is captured by value, since the loop variable is gone when the entry is
        // chosen.
        const int k = kind;
        opener(lists, QString::fromUtf8(caption), QStringLiteral("Tfrmraporfihrist"), [k] { dm->ListKind = k; });
    }
    more->addSeparator();
    QAction* sms2 = more->addAction(QStringLiteral("Sms Gönder"), this, [this] { sendSms(false); });
    sms2->setEnabled(screens::hasOpener(QStringLiteral("Tfrmteksms")));
    auto* moreButton = new QToolButton(bar_);
    moreButton->setText(QStringLiteral("Diğer İşlemler"));
    moreButton->setMenu(more);
    moreButton->setPopupMode(QToolButton::InstantPopup);
    bar_->addWidget(moreButton);
    // The menu's keyboard shortcuts work while the menu is closed.
    addAction(find);

    bar_->addSeparator();
    QAction* close = bar_->addAction(QStringLiteral("Kapat"), this, &QDialog::reject);
    close->setShortcut(Qt::Key_F5);
}

// ---- opening and moving ---------------------------------------------------------------

void Tfrmkart::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can be shown more than once; the steps below run the first time only, so a later
    // show keeps the place and size the user gave it.
    if (placed_) return;
    placed_ = true;
    // Captions are translated before fitPageTabs measures them, because another text can need
    // another width.
    translateOnShow(this);
    // Showing sets the plan period to the current month again.
    const QDate today = QDate::currentDate();
    setPlanPeriod(QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth()));
    // The window opens in the bottom-right corner of the screen, wide enough for every page's tab.
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // fitPageTabs works with the width inside the frame, so the frame's share is taken off
        // first: 1920 pixels of desktop and a frame of 16 leave 1904.
        fitPageTabs(area.width() - (frameGeometry().width() - width()));
        // Runs after the resize, as it depends on the final size. QRect::right() is the last pixel
        // inside the area, hence the + 1: with right 1919 and a frame width of 1200 the window
        // starts at 720 and ends at pixel 1919.
        move(area.right() - frameGeometry().width() + 1, area.bottom() - frameGeometry().height() + 1);
    }
}

void Tfrmkart::fitPageTabs(int room)
{
    // The pages' tabs in one row need more than the window's first width: the window takes what
    // they need as far as the display allows, and on a narrower display their captions are set a
    // little smaller (to 7 points at least), so that every tab shows its caption whole.
    QTabBar* tabs = pages_->tabBar();
    // The part of the window's width that lies outside the tab bar, measured once before anything
    // is resized.
    const int around = width() - tabs->width();
    // A function and not a value, because the size hint changes with each smaller font.
    const auto need = [&] { return tabs->sizeHint().width() + around; };
    QFont font = tabs->font();
    // Goes down by half a point per step, so a 9-point font takes at most four steps. A font set
    // in pixels reports a point size of -1 and is left alone.
    while (need() > room && font.pointSizeF() > 7.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        tabs->setFont(font);
    }
    // Only widens. At a width of 1180 and a need of 1400, a room of 1904 gives 1400 and a room of
    // 1300 gives 1300.
    if (need() > width()) resize(std::max(width(), std::min(need(), room)), height());
}

void Tfrmkart::closeEvent(QCloseEvent* e)
{
    // Closing discards a card that was not saved.
    card_->cancel();
    QDialog::closeEvent(e);
}

// Starts a card with the default values when the set has no rows; the constructor, saveCard and
// deleteCard rely on it. It does nothing while a new card is already being entered, so a
// half-typed first card is not replaced.
void Tfrmkart::startNewCardIfEmpty()
{
    if (!card_->set().isEmpty() || card_->isInserting()) return;
    dm->commit();
    card_->startNew(cardrules::newCardDefaults());
    if (QWidget* w = control(QStringLiteral("ADI"))) w->setFocus();
    dm->commit();
}

// The conversion gives 0 for a key that is missing or not a number, so callers take "greater than
// 0" to mean that there is a stored card to work on.
qint64 Tfrmkart::currentSira() const { return card_->currentKey().toLongLong(); }

QWidget* Tfrmkart::control(const QString& column) const { return card_->fields().control(column); }

QString Tfrmkart::fieldText(const QString& column) const { return card_->fields().text(column); }

// Sets a field from code according to its widget type. A column without a bound control gives a
// null pointer, which fits no branch, so the call has no effect.
void Tfrmkart::setFieldText(const QString& column, const QString& text)
{
    QWidget* w = control(column);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        emit e->textEdited(text);   // as typed: the upper-case rule applies
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        // Only the exact text "True" ticks the box; any other text, including an empty one, clears
        // it.
        b->setChecked(text == QLatin1String("True"));
    }
}

// Refills the five drop-downs without changing the card being edited. It runs at opening and again
// after each code-list editor was open.
void Tfrmkart::loadCodeLists()
{
    for (const CodeList& c : kCodeLists) {
        QComboBox* combo = codeLists_.value(QString::fromLatin1(c.column));
        if (!combo) continue;
        const QString keep = combo->currentText();
        QStringList items;
        // A table that does not exist yet leaves the list empty and the field free to type in,
        // where a query on it would fail.
        if (recordkit::tableExists(QString::fromLatin1(c.table))) {
            QString sql = QStringLiteral("SELECT GRUPAD FROM %1").arg(QString::fromLatin1(c.table));
            if (c.ordered) sql += QStringLiteral(" ORDER BY GRUPAD");
            for (const QSqlRecord& r : recordkit::fetchAll(sql)) items << r.value(0).toString();
        }
        // Refilling is not an edit by the user. The mark is remembered and put back, and the box's
        // signals are blocked meanwhile, so an untouched card does not come out as changed and a
        // changed one stays so.
        const bool wasModified = card_->fields().isModified();
        combo->blockSignals(true);
        combo->clear();
        combo->addItems(items);
        // clear() empties the edit text, and adding items to an empty box selects the first one.
        // Without this line the card would show, and could save, the first code in place of its
        // own.
        combo->setEditText(keep);
        combo->blockSignals(false);
        card_->fields().setModified(wasModified);
    }
}

void Tfrmkart::loadPatterns()
{
    // Cleared before the table test, so patterns from an earlier load do not linger when the table
    // is missing.
    patterns_.clear();
    if (!recordkit::tableExists(QStringLiteral("GUNLUKPUANTAJ"))) return;
    for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral("SELECT SIRA, ADI FROM GUNLUKPUANTAJ ORDER BY SIRA")))
        patterns_.insert(r.value(0).toInt(), r.value(1).toString());
}

// Brings everything outside the bound fields in line with the current card. The controller's
// signal calls it, and saveCard and chooseSearchRow call it directly. A card without a stored key
// empties the lists and grids, so rows of the previous person do not stay on the screen.
void Tfrmkart::cardChanged()
{
    const qint64 sira = currentSira();
    if (sira > 0) {
        heading_->setText(cardrules::displayName(card_->value(QStringLiteral("ADI")).toString(),
                                                 card_->value(QStringLiteral("SOYADI")).toString()));
        status_->setText(card_->value(QStringLiteral("ISLEM")).toString());
        runCommand(this, [this] {
            reloadLists();
            reloadSalary();
            // While a date is missing the plan grid is left as it is; planQuery itself would empty
            // it.
            if (planFrom_->value().isValid() && planTo_->value().isValid()) planQuery();
        });
    } else {
        heading_->clear();
        status_->clear();
        for (recordkit::ListModel* m : {movements_, leave_, advances_, bonuses_}) m->clearRows();
        // The condition is never true, so the grid gets the table's columns and no rows.
        salary_->select(QStringLiteral("SELECT * FROM MAASTABLOSU WHERE 1 = 0"));
        plan_->select(QStringLiteral("SELECT * FROM PERSONELPUANTAJ WHERE 1 = 0"));
    }
    // The photo of the card, or an empty picture: never another person's photo.
    photo_->showPerson(fieldText(QStringLiteral("PARMAKIZINO")));
    if (searchView_) {
        // The grid can lag behind the set until fillSearchGrid runs, for instance in the middle of
        // a reload, so the index is checked against the grid's own row count.
        const int row = card_->set().index();
        if (row >= 0 && row < searchModel_->rowCount()) searchView_->selectRow(row);
    }
}

// Loads the four record lists of the current card and then marks the movements with icons. Table
// and column names go into the SQL text from the constants below, and only the card's key is bound
// as a parameter.
void Tfrmkart::reloadLists()
{
    const qint64 sira = currentSira();
    // The lists of other record kinds are shown when their tables are there, newest first.
    const struct {
        // The column names differ between tables: IZIN has PERSONELSIRA and TARIHI, the others
        // PERSIRA and TARIH, and the movements use SIRAKOD as their key. The key breaks ties
        // between records of the same date.
        recordkit::ListModel* model;
        const char* table;
        const char* person;
        const char* date;
        const char* key;
    } lists[] = {{movements_, "ISLEM", "PERSIRA", "TARIH", "SIRAKOD"},
                 {leave_, "IZIN", "PERSONELSIRA", "TARIHI", "SIRA"},
                 {advances_, "KESINTI", "PERSIRA", "TARIH", "SIRA"},
                 {bonuses_, "PRIM", "PERSIRA", "TARIH", "SIRA"}};
    for (const auto& l : lists) {
        if (!recordkit::tableExists(QString::fromLatin1(l.table))) {
            l.model->clearRows();
            continue;
        }
        l.model->select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3 DESC, %4 DESC")
                            .arg(QString::fromLatin1(l.table), QString::fromLatin1(l.person), QString::fromLatin1(l.date),
                                 QString::fromLatin1(l.key)),
                        {sira});
    }
    // Entry and exit, and the arrival and leaving texts, carry an icon each.
    const QIcon in = style()->standardIcon(QStyle::SP_ArrowForward), out = style()->standardIcon(QStyle::SP_ArrowBack),
                late = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int r = 0; r < movements_->rowCount(); ++r) {
        // Icons follow the exact stored text, so a movement with any other wording shows without
        // one.
        QStandardItem* kind = movements_->item(r, 2);
        if (kind->text() == QStringLiteral("Giriş")) kind->setIcon(in);
        else if (kind->text() == QStringLiteral("Çıkış")) kind->setIcon(out);
        QStandardItem* state = movements_->item(r, 8);
        if (state->text() == QStringLiteral("Personel Geldi Teşekkürler")) state->setIcon(in);
        else if (state->text() == QStringLiteral("Personel Çıktı Teşekkürler")) state->setIcon(out);
        else if (state->text() == QStringLiteral("Personel Geç Geldi")) state->setIcon(late);
    }
}

void Tfrmkart::locateCard(qint64 sira)
{
    runCommand(this, [&] { card_->locate(sira); });
}

void Tfrmkart::openCardSearch()
{
    // A result of 0 or less means that no card was chosen, and the screen stays as it was.
    const int sira = ShowCardSearch(0);
    if (sira <= 0) return;
    runCommand(this, [&] {
        // Leaving the current row can be refused. The filter and the position are then not
        // touched, so the card being edited stays loaded.
        if (!card_->leaveRow()) return;
        // The card table is reopened in full at its first row, then the chosen card is found.
        search_->blockSignals(true);
        // With signals on, clearing the box would start setSearchText and reload the cards once
        // more in between.
        search_->clear();
        search_->blockSignals(false);
        // The filter is dropped before locating, because the chosen card may not be among the rows
        // of the last search.
        card_->set().setFilter({});
        card_->reload();
        card_->locate(sira);
        // Comes after locate, so that the grid selects the chosen card and not the first one.
        fillSearchGrid();
    });
    pages_->setCurrentIndex(0);
    personTabs_->setCurrentIndex(0);
    if (QWidget* w = control(QStringLiteral("SSK"))) w->setFocus();
}

// ---- save and delete ------------------------------------------------------------------

bool Tfrmkart::saveCard()
{
    // Turns true only after the second commit, so a refused post or an error returns false and
    // neither the message nor the refresh follows.
    bool saved = false;
    runCommand(this, [&] {
        // Ends the work still open, such as salary cells already written, so the second commit
        // covers only the card.
        dm->commit();
        // Without a row there is nothing to post, so an empty table first gets a new card.
        if (!card_->hasRow()) startNewCardIfEmpty();
        if (!card_->post()) return;
        dm->commit();
        saved = true;
    });
    if (!saved) return false;
    fillSearchGrid();
    // Called directly, so heading, status and photo show the values just saved even though the
    // card is still the same one.
    cardChanged();
    msg::info(this, QStringLiteral("Personel Bilgileri Kayıt Edildi"));
    return true;
}

// Deletes the current card together with its plan rows and tells whether it did. The follow-up
// start of a new card also asks for an empty search box, because an empty set during a search only
// means that no name matches, while the table may still hold cards.
bool Tfrmkart::deleteCard()
{
    bool deleted = false;
    runCommand(this, [&] {
        // The callback gets the key of the card and removes its plan rows; the commit below then
        // covers both, so the card and its plan disappear together.
        deleted = card_->deleteCurrent([](const QVariant& key) { personneldata::deletePlanRows(key.toLongLong()); });
        if (!deleted) return;
        dm->commit();
        fillSearchGrid();
        // With no card left the screen starts a new one, as when it opens on an empty table.
        if (card_->set().isEmpty() && search_->text().isEmpty()) startNewCardIfEmpty();
    });
    return deleted;
}

// ---- search page ----------------------------------------------------------------------

void Tfrmkart::setSearchText(const QString& text)
{
    // Lets code call this with a text the box does not show yet. The box is brought in line with
    // signals blocked, since the change would otherwise call this method again.
    if (search_->text() != text) {
        search_->blockSignals(true);
        search_->setText(text);
        search_->blockSignals(false);
    }
    runCommand(this, [&] {
        // If the current card cannot be left, the old filter and rows stay and the user goes on
        // editing.
        if (!card_->leaveRow()) return;
        if (text.isEmpty()) {
            card_->set().setFilter({});
        } else {
            // The same pattern is passed twice, once for each of the two placeholders in the name
            // condition.
            const QString pattern = cardrules::containsPattern(text);
            card_->set().setFilter(cardrules::nameContainsCondition(), {pattern, pattern});
        }
        card_->reload();
        fillSearchGrid();
    });
}

// Copies the rows of the card set into the grid in the same order, so line n of the grid is index
// n of the set. chooseSearchRow turns a clicked line back into a card by that rule.
void Tfrmkart::fillSearchGrid()
{
    searchModel_->setRows(card_->set().rows());
    const int row = card_->set().index();
    if (row >= 0) searchView_->selectRow(row);
}

void Tfrmkart::chooseSearchRow(int row)
{
    runCommand(this, [&] {
        // A click on the current card is ignored, so loading it again does not wipe out what has
        // been typed. The range test covers a grid line that the set no longer has.
        if (row >= 0 && row < card_->set().count() && row != card_->set().index()) {
            if (!card_->leaveRow()) return;
            // The index moves first, then the fields are loaded from the row it points to, and
            // cardChanged comes last because it reads the new key and the loaded number.
            card_->set().setIndex(row);
            card_->fields().load(card_->set().current());
            cardChanged();
        }
    });
}

// ---- openers --------------------------------------------------------------------------

void Tfrmkart::openMovementReport()
{
    dm->CurrentCardId = QString::number(currentSira());
    screens::open(QStringLiteral("Tfrmhareketrapor"), this);
}

// Hands the phone and the name to the message screen as they stand in the fields, unsaved changes
// included. requireSira limits the command to stored cards.
void Tfrmkart::sendSms(bool requireSira)
{
    if (requireSira && currentSira() <= 0) return;
    dm->SmsCaption = QStringLiteral("Personele Sms Gönder");
    dm->SmsPhone = fieldText(QStringLiteral("CEPTEL"));
    dm->PersonFirstName = fieldText(QStringLiteral("ADI"));
    dm->PersonLastName = fieldText(QStringLiteral("SOYADI"));
    screens::open(QStringLiteral("Tfrmteksms"), this);
}

void Tfrmkart::openWeeklySchedule()
{
    if (currentSira() <= 0) return;
    dm->CurrentCardId = QString::number(currentSira());
    screens::open(QStringLiteral("Tfrmmesaihesaptanim"), this);
    // Makes lasting what the schedule screen wrote; it runs after that screen has returned.
    runCommand(this, [] { dm->commit(); });
}

void Tfrmkart::deleteWeeklySchedule()
{
    // The question comes before the check for a stored card, so on a new card a "yes" simply ends
    // the command.
    if (!msg::warningQuestion(this, QStringLiteral("Mesai Tablosu Silinecektir.\nDevam Etmek İsiyor musunuz ?"))) return;
    const qint64 sira = currentSira();
    if (sira <= 0) return;
    runCommand(this, [&] {
        // The table may not exist yet, and then there is nothing to delete.
        if (recordkit::tableExists(QStringLiteral("MESAITANIM")))
            dm->exec(QStringLiteral("DELETE FROM MESAITANIM WHERE KARTID = ?"), {sira});
        dm->commit();
    });
}

// ---- picture commands -----------------------------------------------------------------

void Tfrmkart::scannerMessage()
{
    msg::info(this, QStringLiteral("Bilgisayarınızda Tarayıcı Programı Kurulu Değil!\nTaramaİşlemi Yapılamaz."));
}

void Tfrmkart::pictureToClipboard()
{
    // Without a photo the clipboard keeps what it holds.
    if (!photo_->image().isNull()) QApplication::clipboard()->setImage(photo_->image());
}

void Tfrmkart::pictureFromClipboard()
{
    const QImage img = QApplication::clipboard()->image();
    if (img.isNull()) {
        msg::warning(this, QStringLiteral("Panoda alınabilecek formatta bir görüntü yok !..."));
        return;
    }
    photo_->setImage(img);
}

// An empty path asks with a file dialog, a given one is used directly. Both kinds of file end in
// the same null check, so the panel changes only when there is a picture to show.
void Tfrmkart::pictureFromFile(const QString& path)
{
    QString file = path;
    if (file.isEmpty())
        file = QFileDialog::getOpenFileName(this, QStringLiteral("Resim Seç"), paths::dialogFolder(),
                                            QStringLiteral("Resimler (*.jpg *.jpeg *.JPG *.JPEG *.bmp *.BMP)"));
    if (file.isEmpty()) return;
    // Compared in lower case, so "JPG" and "jpg" take the same branch; every other suffix is read
    // as a plain image.
    const QString suffix = QFileInfo(file).suffix().toLower();
    QImage shown;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        // The reduced copy of a JPEG is the thumbnail beside it; the chosen file stays as it is.
        const QString thumb = Tdm::MakeThumbnail(file);
        if (!thumb.isEmpty()) shown = QImage(thumb);
    } else {
        const QImage img(file);
        // Brings the picture to a width of 200 and keeps its proportions: 800 by 600 becomes 200
        // by 150, and a narrower one is enlarged. A picture already 200 wide is taken as it is,
        // which saves a smoothing pass.
        if (!img.isNull()) shown = img.width() == 200 ? img : img.scaledToWidth(200, Qt::SmoothTransformation);
    }
    // Catches an unreadable file, a missing thumbnail and a thumbnail that cannot be loaded alike.
    if (shown.isNull()) {
        msg::error(this, QStringLiteral("Resim okunamadı: ") + QDir::toNativeSeparators(file));
        return;
    }
    photo_->setImage(shown);
}

void Tfrmkart::clearPicture() { photo_->clearPicture(); }

void Tfrmkart::openWebcam()
{
    bool ok = false;
    // ok is false for an empty field as well as for one that is not a number, so both get the same
    // warning.
    const qint64 enrol = fieldText(QStringLiteral("PARMAKIZINO")).trimmed().toLongLong(&ok);
    if (!ok) {
        msg::warning(this, QStringLiteral("Lütfen Parmak İzi No Alanını Boş Geçmeyiniz!"));
        return;
    }
    // The webcam window has no parameter for the person, so the number has to be set before it is
    // created.
    dm->PhotoEnrollNo = enrol;
    {
        // The enclosing block ends the window's life before the photo is read again below.
        TForm_Main webcam(this);
        webcam.exec();
    }
    photo_->showPerson(fieldText(QStringLiteral("PARMAKIZINO")));
}

// ---- salary page ----------------------------------------------------------------------

int Tfrmkart::currentGridRow(QTableView* view) const
{
    // Returns -1 when no cell is current; the delete commands of both grids test for it before
    // asking the user.
    const QModelIndex i = view->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Has to run after rows are added or deleted, because the grid shows the result of its last
// select. SIRA sets the order, and MAASSIRA settles equal values.
void Tfrmkart::reloadSalary()
{
    salary_->select(QStringLiteral("SELECT * FROM MAASTABLOSU WHERE KARTID = ? ORDER BY SIRA, MAASSIRA"), {currentSira()});
}

void Tfrmkart::salaryNew()
{
    if (currentSira() <= 0) return;
    runCommand(this, [this] {
        // The key is drawn before the insert, so the new line can be found again by key after the
        // reload, wherever the sort order puts it.
        const qint64 key = dm->nextRowNumber(QStringLiteral("MAASTABLOSU"), QStringLiteral("MAASSIRA"));
        // Only the key and the owning card are written; the other columns are filled in later
        // through the grid.
        dm->exec(QStringLiteral("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID) VALUES (?, ?)"), {key, currentSira()});
        reloadSalary();
        const int row = salary_->rowOfKey(key);
        salaryView_->setCurrentIndex(salary_->index(row, 0));
    });
}

void Tfrmkart::salaryDelete()
{
    const int row = currentGridRow(salaryView_);
    if (row < 0) return;
    if (!msg::confirmDelete(this)) return;
    runCommand(this, [&] {
        // The line is identified by its key and not its position. There is no commit here, so the
        // deletion becomes lasting with the next one, such as that of salarySave.
        dm->exec(QStringLiteral("DELETE FROM MAASTABLOSU WHERE MAASSIRA = ?"), {salary_->key(row)});
        reloadSalary();
    });
}

void Tfrmkart::salarySave()
{
    // Cells are written as they are changed; saving makes them lasting.
    if (QWidget* editor = QApplication::focusWidget(); editor && salaryView_->isAncestorOf(editor)) salaryView_->setFocus();
    // Taking the focus away from an open cell editor above hands its value to the grid first, so
    // the commit includes the cell being typed.
    if (runCommand(this, [] { dm->commit(); })) msg::info(this, QStringLiteral("Bilgileri Kayıt Edildi"));
}

void Tfrmkart::salarySeed()
{
    if (currentSira() <= 0) return;
    runCommand(this, [this] {
        // The grid is read again only when seeding reports new rows.
        if (personneldata::seedSalaryTable(currentSira()) > 0) reloadSalary();
    });
}

// ---- plan page ------------------------------------------------------------------------

void Tfrmkart::setPlanPeriod(const QDate& from, const QDate& to)
{
    // Sets the two dates and queries nothing; the rows for the new period appear with the next
    // planQuery.
    planFrom_->setValue(from);
    planTo_->setValue(to);
}

// Fills the plan grid for the current card and period. The extra row is matched by its key but
// still under the card's KARTID, so a row added on one card does not show on another. Without such
// a row -1 is passed, a value meant to match no key.
void Tfrmkart::planQuery()
{
    runCommand(this, [&] {
        const QDate from = planFrom_->read(), to = planTo_->read();
        // An incomplete period or an unsaved card empties the grid, so no rows of another period
        // or person remain in view.
        if (!from.isValid() || !to.isValid() || currentSira() <= 0) {
            plan_->select(QStringLiteral("SELECT * FROM PERSONELPUANTAJ WHERE 1 = 0"));
            return;
        }
        // A row just added by "Yeni" stays in view even when today is outside the period.
        plan_->select(QStringLiteral("SELECT * FROM PERSONELPUANTAJ WHERE KARTID = ? AND (TARIH BETWEEN ? AND ? OR SIRA = ?)"
                                     " ORDER BY TARIH, SIRA"),
                      {currentSira(), from, to, extraPlanRow_.isValid() ? extraPlanRow_ : QVariant(-1)});
    });
}

void Tfrmkart::planNew()
{
    if (currentSira() <= 0) return;
    runCommand(this, [this] {
        // Remembered before the query, which needs the key to include the row: with the period set
        // to an earlier month, today's row would otherwise be missing and could not be selected.
        extraPlanRow_ = personneldata::insertPlanRow(currentSira(), QDate::currentDate());
        planQuery();
        // Column 1 is the date, the first cell of the new line that can be edited.
        planView_->setCurrentIndex(plan_->index(plan_->rowOfKey(extraPlanRow_), 1));
    });
}

void Tfrmkart::planSave()
{
    // An open cell editor loses the focus first, so its value is written before the commit.
    if (QWidget* editor = QApplication::focusWidget(); editor && planView_->isAncestorOf(editor)) planView_->setFocus();
    if (runCommand(this, [] { dm->commit(); })) msg::info(this, QStringLiteral("Bilgileri Kayıt Edildi"));
}

// Commits at once, unlike salaryDelete. That commit also makes lasting whatever else is still
// open, such as plan cells edited before.
void Tfrmkart::planDelete()
{
    const int row = currentGridRow(planView_);
    if (row < 0) return;
    if (!msg::confirmDelete(this)) return;
    runCommand(this, [&] {
        dm->exec(QStringLiteral("DELETE FROM PERSONELPUANTAJ WHERE SIRA = ?"), {plan_->key(row)});
        dm->commit();
        planQuery();
    });
}

void Tfrmkart::planDistribute()
{
    // The screen is told the person by enrol number and not by card key, taken from the field as
    // typed.
    dm->PlanEnrollNo = fieldText(QStringLiteral("PARMAKIZINO")).trimmed();
    screens::open(QStringLiteral("Tfrmpuantajolustur"), this);
    // The patterns may have changed while that screen was open, so the map is renewed before the
    // grid is filled again.
    runCommand(this, [this] { loadPatterns(); });
    planQuery();
}

// Changes a date from code through setData with the edit role, the same call a cell editor makes,
// so the weekday is derived as after typing. A row outside the grid or a missing column is
// ignored.
void Tfrmkart::setPlanDate(int row, const QDate& date)
{
    const int col = plan_->columnIndex(QStringLiteral("TARIH"));
    if (row < 0 || row >= plan_->rowCount() || col < 0) return;
    plan_->setData(plan_->index(row, col), date, Qt::EditRole);
}

// The counterpart for the pattern number. The caller gives the pattern's SIRA, not its place in
// the drop-down, and the name column follows from the map.
void Tfrmkart::choosePattern(int row, int patternSira)
{
    const int col = plan_->columnIndex(QStringLiteral("PUANTAJNO"));
    if (row < 0 || row >= plan_->rowCount() || col < 0) return;
    plan_->setData(plan_->index(row, col), patternSira, Qt::EditRole);
}

// ---- ID cards -------------------------------------------------------------------------

void Tfrmkart::printIdCard(bool visitor) { idcards::print(this, visitor, fieldText(QStringLiteral("PARMAKIZINO"))); }

// Like printing, the design command takes the enrol number from the field, so a number typed but
// not yet saved is used too.
void Tfrmkart::designIdCard(bool visitor) { idcards::design(this, visitor, fieldText(QStringLiteral("PARMAKIZINO"))); }
