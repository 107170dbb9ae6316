/*
 * Edits the rows of KOOPERATIF one at a time in a dialog with two tabs. reload() reads the keys in
 * ascending order into keys_, showRow() fills the controls from one row, and values() turns the
 * controls back into column values for insertCompany() or updateCompany(). isNew_, current_ and
 * modified_ record which row is on screen and whether it has unsaved edits; moving to another row
 * saves those first. Creating a company also makes its database file, before the company's row is
 * inserted. The row with the lowest key is treated as the one carrying the program's settings, so
 * deleting it needs a second confirmation.
 */
#include "settings/tfrmkoop.h"

#include "forms/recordkit.h"

#include "data/captions.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "settings/tfrmkoopcopy.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The company type written into new companies (neither a school nor a dormitory).
const QString kNewCompanyType = QStringLiteral("Firma");

// Reads the language from the settings row in dm->IBkoop, not from the company on screen, although
// the language box of this dialog edits the same column, TEL3.
bool englishCaptions()
{
    const QString language = dm->IBkoop.text(QStringLiteral("TEL3"));
    return captions::isEnglish(language);
}

// Counterpart of textOrNull(): NULL is shown as an empty box and an empty box is stored as NULL,
// so loading and saving an untouched blank field leaves it NULL. A column absent from the record
// gives an invalid variant, which also counts as null here; showRow(-1) relies on that to blank
// the form.
QString textOrEmpty(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The null carries the string type, so the parameter is still bound as text when there is no
// value.
QVariant textOrNull(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

} // namespace

// Returns a reference to the one shared hook, so a caller can replace the translation step or
// empty it for all dialogs of this class. showEvent() tests it before calling, so an empty hook
// just skips translation.
std::function<void(QWidget*)>& Tfrmkoop::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

// Builds all controls first, then binds column limits, then connects the change tracking, and
// loads data last. reload() must stay at the end because showRow() writes into nearly every
// control made here.
Tfrmkoop::Tfrmkoop(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Firma Tanim"));
    resize(760, 560);
    auto* outer = new QVBoxLayout(this);

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<QString, std::function<void()>> commands[] = {
        {QStringLiteral("Ilk Kayit"), [this] { ilkKayit(); }},
        {QStringLiteral("Önceki Kayit"), [this] { oncekiKayit(); }},
        {QStringLiteral("Sonraki Kayit"), [this] { sonrakiKayit(); }},
        {QStringLiteral("Son Kayit"), [this] { sonKayit(); }},
        {QStringLiteral("Yeni Kayit"), [this] { yeniKayit(); }},
        {QStringLiteral("Kaydet"), [this] { kaydet(); }},
        {QStringLiteral("Sil"), [this] { sil(); }},
        {QStringLiteral("Çikis"), [this] { cikis(); }},
    };
    // connect() keeps its own copy of each function, so the buttons go on working after this local
    // array is gone.
    for (const auto& [caption, fn] : commands) connect(bar->addAction(caption), &QAction::triggered, this, fn);
    outer->addWidget(bar);

    auto* tabs = new QTabWidget(this);
    outer->addWidget(tabs, 1);

    // Page "Firma Bilgileri".
    auto* page1 = new QWidget(tabs);
    auto* g = new QGridLayout(page1);
    no_ = new QLineEdit(page1);
    // The number is shown but never typed: save() and yeniKayit() get the key from
    // nextCompanyKey().
    no_->setReadOnly(true);
    no_->setFocusPolicy(Qt::NoFocus);
    no_->setMaximumWidth(90);
    language_ = new QComboBox(page1);
    // Editable, so a language outside the two listed ones can be shown and stored as it is.
    language_->setEditable(true);
    language_->addItems({QStringLiteral("Türkçe"), QStringLiteral("Ingilizce")});
    connection_ = new QComboBox(page1);
    // The blank entry stands for a row whose TEL1 is NULL. The box is not editable, so showRow()
    // adds an entry for a stored value that is not in the list.
    connection_->addItems({QStringLiteral("Online"), QStringLiteral("Ofline"), QString()});
    auto* noRow = new QHBoxLayout;
    noRow->addWidget(no_);
    noRow->addWidget(language_);
    noRow->addWidget(connection_);
    noRow->addStretch();
    g->addWidget(new QLabel(QStringLiteral("No"), page1), 0, 0);
    g->addLayout(noRow, 0, 1);

    title_ = new QLineEdit(page1);
    g->addWidget(new QLabel(QStringLiteral("Firma Adi"), page1), 1, 0);
    g->addWidget(title_, 1, 1);
    database_ = new QLineEdit(page1);
    g->addWidget(new QLabel(QStringLiteral("Database"), page1), 2, 0);
    g->addWidget(database_, 2, 1);
    phone_ = new QLineEdit(page1);
    phone2_ = new QLineEdit(page1);
    auto* phones = new QHBoxLayout;
    phones->addWidget(phone_);
    phones->addWidget(phone2_);
    g->addWidget(new QLabel(QStringLiteral("Telefonu"), page1), 3, 0);
    g->addLayout(phones, 3, 1);
    address_ = new QPlainTextEdit(page1);
    address_->setMaximumHeight(70);
    g->addWidget(new QLabel(QStringLiteral("Adres"), page1), 4, 0, Qt::AlignTop);
    g->addWidget(address_, 4, 1);
    minutes_ = new QLineEdit(page1);
    minutes_->setMaximumWidth(90);
    minutes_->setToolTip(QStringLiteral("Dakika"));
    g->addWidget(minutes_, 5, 1, Qt::AlignLeft);

    logoView_ = new QLabel(page1);
    logoView_->setFrameShape(QFrame::Box);
    logoView_->setFixedSize(180, 120);
    // The picture is stretched to the fixed 180 x 120 box whatever its proportions; only the view
    // is affected, the bytes in logo_ keep their size.
    logoView_->setScaledContents(true);
    logoView_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the label's own coordinates and has to be mapped to the screen for
    // the menu. exec() waits for the choice and returns null when the menu is dismissed, so
    // nothing runs then.
    connect(logoView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* scan = menu.addAction(QStringLiteral("Tarayici Seç"));
        if (menu.exec(logoView_->mapToGlobal(pos)) == scan) tarayiciSec();
    });
    auto* addLogo = new QPushButton(QStringLiteral("Logo Ekle"), page1);
    auto* removeLogo = new QPushButton(QStringLiteral("Logo Sil"), page1);
    connect(addLogo, &QPushButton::clicked, this, [this] { logoEkle(); });
    connect(removeLogo, &QPushButton::clicked, this, [this] { logoSil(); });
    auto* logoBox = new QHBoxLayout;
    logoBox->addWidget(logoView_);
    auto* logoButtons = new QVBoxLayout;
    logoButtons->addWidget(addLogo);
    logoButtons->addWidget(removeLogo);
    logoButtons->addStretch();
    logoBox->addLayout(logoButtons);
    logoBox->addStretch();
    g->addLayout(logoBox, 6, 1);
    noShift_ = new QCheckBox(QStringLiteral("Vardiyasiz Giris ve Çikislari Isle"), page1);
    g->addWidget(noShift_, 7, 1);
    g->setRowStretch(8, 1);
    tabs->addTab(page1, QStringLiteral("Firma Bilgileri"));

    // Page "Genel Ayarlar".
    auto* page2 = new QWidget(tabs);
    auto* v2 = new QVBoxLayout(page2);
    auto* smtp = new QGroupBox(QStringLiteral("E-Mail SMTP Ayarlari"), page2);
    auto* f1 = new QFormLayout(smtp);
    mailTime_ = new recordkit::TimeField(smtp);
    mailTime_->setRequired(true);
    mailTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    exitTolerance_ = new QSpinBox(smtp);
    // Both tolerances are in minutes ("dk"), and 1440 minutes make one whole day. A spin box pulls
    // a value outside its range to the nearest end.
    exitTolerance_->setRange(0, 1440);
    lateTolerance_ = new QSpinBox(smtp);
    lateTolerance_->setRange(0, 1440);
    f1->addRow(QStringLiteral("Gönderilecek Saat"), mailTime_);
    f1->addRow(QStringLiteral("Mesai Çikis Tölerans dk"), exitTolerance_);
    f1->addRow(QStringLiteral("Geç Giris Tölerans dk"), lateTolerance_);
    v2->addWidget(smtp);
    auto* mail = new QGroupBox(QStringLiteral("E- Mail Gönderme"), page2);
    auto* f2 = new QFormLayout(mail);
    mailUser_ = new QLineEdit(mail);
    mailUser_->setToolTip(QStringLiteral("Örnek : personel@firma.com.tr"));
    mailPassword_ = new QLineEdit(mail);
    mailPassword_->setEchoMode(QLineEdit::Password);
    // This caps the plain password only. The encrypted text that goes into PAROLA can be longer,
    // and values() checks that one against passwordLimit_.
    mailPassword_->setMaxLength(100);
    mailPassword_->setToolTip(QStringLiteral("Örnek : XXXXXXX"));
    recipient1_ = new QLineEdit(mail);
    recipient1_->setToolTip(QStringLiteral("EMailin Gönderilecek Adres 1"));
    recipient2_ = new QLineEdit(mail);
    recipient2_->setToolTip(QStringLiteral("EMailin Gönderilecek Adres 2"));
    f2->addRow(QStringLiteral("Kullanici"), mailUser_);
    f2->addRow(QStringLiteral("Parola"), mailPassword_);
    f2->addRow(QStringLiteral("Gönderilecek Adres 1"), recipient1_);
    f2->addRow(QStringLiteral("Gönderilecek Adres 2"), recipient2_);
    v2->addWidget(mail);
    // Where "Yedek Al" writes its copies of the database files.
    auto* backup = new QFormLayout;
    backupFolder_ = new QLineEdit(page2);
    backupFolder_->setObjectName(QStringLiteral("YEDEKYOLU"));
    backup->addRow(QStringLiteral("Yedek Alma Yolu"), backupFolder_);
    v2->addLayout(backup);
    v2->addStretch();
    tabs->addTab(page2, QStringLiteral("Genel Ayarlar"));

    // Every field takes the length or range of its column; the mail password is stored
    // encrypted, so its column's length is checked on the encrypted text when it is saved.
    const columnlimits::TableLimits limits(QStringLiteral("KOOPERATIF"));
    // control() translates each name to its widget, so a column added here must be in its table
    // too, otherwise a null widget is passed to bind(). The key, the check box, the logo and the
    // password are left out on purpose of this loop: none of them is typed text whose length maps
    // directly to its column.
    for (const char* column : {"TEL3", "TEL1", "UNVANI", "ODA", "TEL", "TEL2", "ADRESI", "INDIRIM", "MAILSAAT", "OPSIYONGUN",
                               "GECLG", "KULLANICI", "GONADRES1", "GONADRES2", "YEDEKYOLU"})
        limits.bind(control(QString::fromLatin1(column)), QString::fromLatin1(column));
    columnlimits::markUnbound(mailPassword_);
    passwordLimit_ = limits.of(QStringLiteral("PAROLA"));

    // Fills by showRow() must not count as edits. The line edits use textEdited, which fires only
    // for typing, but the combo boxes, the address, the check box and the spin boxes also signal
    // when code sets them, so loading_ has to mask those.
    auto changed = [this] {
        if (!loading_) modified_ = true;
    };
    for (QLineEdit* e : {title_, database_, phone_, phone2_, minutes_, mailUser_, mailPassword_, recipient1_, recipient2_, backupFolder_})
        connect(e, &QLineEdit::textEdited, this, changed);
    connect(language_, &QComboBox::currentTextChanged, this, changed);
    connect(connection_, &QComboBox::currentTextChanged, this, changed);
    connect(address_, &QPlainTextEdit::textChanged, this, changed);
    connect(noShift_, &QCheckBox::toggled, this, changed);
    connect(mailTime_, &QLineEdit::textEdited, this, changed);
    connect(exitTolerance_, &QSpinBox::valueChanged, this, changed);
    connect(lateTolerance_, &QSpinBox::valueChanged, this, changed);
    Tdm::enableEnterToNext(this);

    reload();
    // An empty table opens on an unsaved company 1, so the form can be filled in at once.
    if (keys_.isEmpty()) startNewRow();
}

// Placement and translation happen on the first show only; a dialog hidden and shown again stays
// where the operator moved it and is not translated twice.
void Tfrmkoop::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move(r.width() - width(), r.height() - height());
    }
    if (englishCaptions() && translateHook()) translateHook()(this);
}

// The single table that ties a column to its control; several column names do not suggest their
// use here, such as ODA for the database path, ADI_SOYADI for the check box and INDIRIM for the
// minutes. An unknown column gives null.
QWidget* Tfrmkoop::control(const QString& column) const
{
    const std::pair<const char*, QWidget*> map[] = {
        {"BLGLKODU", no_},          {"TEL3", language_},       {"TEL1", connection_},     {"UNVANI", title_},
        {"ODA", database_},         {"TEL", phone_},           {"TEL2", phone2_},         {"ADRESI", address_},
        {"INDIRIM", minutes_},      {"ADI_SOYADI", noShift_},  {"MAILSAAT", mailTime_},   {"OPSIYONGUN", exitTolerance_},
        {"GECLG", lateTolerance_},  {"KULLANICI", mailUser_},  {"PAROLA", mailPassword_}, {"GONADRES1", recipient1_},
        {"GONADRES2", recipient2_}, {"YEDEKYOLU", backupFolder_}, {"LOGO", logoView_}};
    for (const auto& [c, w] : map)
        if (column == QLatin1String(c)) return w;
    return nullptr;
}

// For an unsaved row this is the number shown in advance, which may be invalid; for a stored row
// it is its key. With no row on screen the result is an invalid variant.
QVariant Tfrmkoop::currentKey() const
{
    if (isNew_) return newKey_;
    return (current_ >= 0 && current_ < keys_.size()) ? keys_[current_] : QVariant();
}

// Reads the keys again and shows the row whose key is keepKey. With keys 1, 3, 4 and keepKey 3 the
// index is 1; without keepKey, or when that key is gone, the first row is shown. An empty table
// gives -1, which blanks the form; callers that can meet this follow up with startNewRow().
// Unsaved edits are lost, because showRow() overwrites the controls.
void Tfrmkoop::reload(const QVariant& keepKey)
{
    keys_.clear();
    QSqlQuery q = dm->exec(QStringLiteral("SELECT BLGLKODU FROM KOOPERATIF ORDER BY BLGLKODU"));
    while (q.next()) keys_ << q.value(0);
    int index = keys_.isEmpty() ? -1 : 0;
    for (int i = 0; i < keys_.size(); ++i)
        if (keepKey.isValid() && keys_[i].toLongLong() == keepKey.toLongLong()) index = i;
    showRow(index);
}

// Loads the row at this index of keys_ and makes it the current one, clearing isNew_ and
// modified_. With index -1, or when the row has been deleted meanwhile, the record stays empty and
// every field falls back to blank, zero or midnight. loading_ is set for the whole fill so that
// the change signals do not mark the row as modified.
void Tfrmkoop::showRow(int index)
{
    loading_ = true;
    isNew_ = false;
    modified_ = false;
    current_ = index;
    QSqlRecord r;
    if (index >= 0) {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT * FROM KOOPERATIF WHERE BLGLKODU = ?"), {keys_[index]});
        if (q.next()) r = q.record();
    }
    auto text = [&](const char* c) { return textOrEmpty(r.value(QString::fromLatin1(c))); };
    no_->setText(text("BLGLKODU"));
    language_->setCurrentText(text("TEL3"));
    const QString mode = text("TEL1");
    // Selecting is possible only for listed entries. Without this line an unlisted mode would
    // leave the box with no selection, and the next save would replace the stored value with NULL.
    if (connection_->findText(mode) < 0) connection_->addItem(mode);
    connection_->setCurrentIndex(connection_->findText(mode));
    title_->setText(text("UNVANI"));
    database_->setText(text("ODA"));
    phone_->setText(text("TEL"));
    phone2_->setText(text("TEL2"));
    address_->setPlainText(text("ADRESI"));
    const QVariant minutes = r.value(QStringLiteral("INDIRIM"));
    minutes_->setText(recordkit::numberText(minutes, -1));
    // Only the exact text "True" ticks the box; NULL or any other text leaves it clear. values()
    // writes "True" or "False" in the same spelling.
    noShift_->setChecked(text("ADI_SOYADI") == QStringLiteral("True"));
    const QTime t = r.value(QStringLiteral("MAILSAAT")).toTime();
    // A missing time is shown as 00:00, so saving such a row stores midnight in place of NULL.
    mailTime_->setTime(t.isValid() ? t : QTime(0, 0));
    exitTolerance_->setValue(r.value(QStringLiteral("OPSIYONGUN")).toInt());
    lateTolerance_->setValue(r.value(QStringLiteral("GECLG")).toInt());
    mailUser_->setText(text("KULLANICI"));
    // The mail password is kept encrypted and shown masked.
    mailPassword_->setText(Config::instance().decryptSecret(text("PAROLA")));
    recipient1_->setText(text("GONADRES1"));
    recipient2_->setText(text("GONADRES2"));
    backupFolder_->setText(text("YEDEKYOLU"));
    logo_ = r.value(QStringLiteral("LOGO")).toByteArray();
    showLogo();
    loading_ = false;
}

// showRow(-1) has to come first, since it blanks the controls but also resets isNew_. Nothing is
// written to the table yet; the number shown is only a preview, and the key is determined when the
// row is stored.
void Tfrmkoop::startNewRow()
{
    // The new row of an empty table is company 1.
    showRow(-1);
    isNew_ = true;
    newKey_ = keys_.isEmpty() ? QVariant(1) : QVariant();
    no_->setText(newKey_.isValid() ? newKey_.toString() : QString());
}

// Data that cannot be decoded clears the view but stays in logo_, so a later save writes the same
// bytes back.
void Tfrmkoop::showLogo()
{
    QPixmap pm;
    if (!logo_.isEmpty()) pm.loadFromData(logo_);
    if (pm.isNull()) logoView_->clear();
    else logoView_->setPixmap(pm);
}

// Collects every editable column, without the key, from the controls. At most one refusal is
// reported: the minutes are checked first, then the mail time, then the password, and the later
// checks keep quiet once error has text. A refused field still gets a value in the map, for
// example 0.0 for unreadable minutes, so callers must test error before they write the result.
// They pass in an empty string, because old text would hide the later checks.
QVariantMap Tfrmkoop::values(QString* error) const
{
    QVariantMap v;
    v[QStringLiteral("TEL3")] = textOrNull(language_->currentText());
    v[QStringLiteral("TEL1")] = textOrNull(connection_->currentText());
    v[QStringLiteral("UNVANI")] = textOrNull(title_->text());
    v[QStringLiteral("ODA")] = textOrNull(database_->text());
    v[QStringLiteral("TEL")] = textOrNull(phone_->text());
    v[QStringLiteral("TEL2")] = textOrNull(phone2_->text());
    // Only the first 150 characters are kept; anything beyond is cut without a message.
    v[QStringLiteral("ADRESI")] = textOrNull(address_->toPlainText().left(150));
    const QString m = minutes_->text().trimmed();
    // Empty minutes are stored as NULL, which is different from a typed 0.
    if (m.isEmpty()) {
        v[QStringLiteral("INDIRIM")] = QVariant(QMetaType(QMetaType::Double));
    } else {
        // The minute correction is read by the same rule as every number typed in the program.
        const auto d = Money::parse(m);
        if (!d && error) *error = recordkit::amountRefusal(minutes_->toolTip(), m);
        v[QStringLiteral("INDIRIM")] = d ? d->toSql() : QVariant(0.0);
    }
    v[QStringLiteral("ADI_SOYADI")] = noShift_->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (const QString refusal = recordkit::checkTypedFields({mailTime_}); !refusal.isEmpty() && error && error->isEmpty())
        *error = refusal;
    const QTime mail = mailTime_->time();
    // Rebuilt from hour and minute because the field shows no seconds: 08:30:45 is stored as
    // 08:30:00.
    v[QStringLiteral("MAILSAAT")] = QTime(mail.hour(), mail.minute());
    v[QStringLiteral("OPSIYONGUN")] = exitTolerance_->value();
    v[QStringLiteral("GECLG")] = lateTolerance_->value();
    v[QStringLiteral("KULLANICI")] = textOrNull(mailUser_->text());
    const QString password = Config::instance().encryptSecret(mailPassword_->text());
    // The encrypted length is what the column must hold. If the limit is 100 and the encrypted
    // text has 108 characters, the save is refused with a message, even though the typed password
    // is shorter. A limit of 0 turns the check off.
    if (error && error->isEmpty() && passwordLimit_.length > 0 && password.size() > passwordLimit_.length)
        *error = QStringLiteral("\"Parola\" çok uzun: şifrelenmiş hâli %1 karakteri geçiyor; lütfen daha kısa bir parola giriniz.")
                     .arg(passwordLimit_.length);
    v[QStringLiteral("PAROLA")] = textOrNull(password);
    v[QStringLiteral("GONADRES1")] = textOrNull(recipient1_->text());
    v[QStringLiteral("GONADRES2")] = textOrNull(recipient2_->text());
    v[QStringLiteral("YEDEKYOLU")] = textOrNull(backupFolder_->text().trimmed());
    v[QStringLiteral("LOGO")] = logo_.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(logo_);
    return v;
}

namespace {

// Names, marks and parameters are gathered in one pass over the map, so the nth mark always
// belongs to the nth column. A map with ODA and TEL gives "INSERT INTO KOOPERATIF (ODA, TEL)
// VALUES (?, ?)". The caller must have put BLGLKODU into the map.
void insertCompany(const QVariantMap& values)
{
    QStringList columns, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    // The column names are the editor's own.
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             params);
}

// Sets exactly the columns in the map and leaves the others, such as TIPI or FAIZORANI, as they
// are.
void updateCompany(const QVariant& key, const QVariantMap& values)
{
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << it.key() + QStringLiteral(" = ?");
        params << it.value();
    }
    // The key goes last because its mark, in the WHERE clause, follows all the SET marks.
    params << key;
    dm->exec(QStringLiteral("UPDATE KOOPERATIF SET %1 WHERE BLGLKODU = ?").arg(sets.join(QStringLiteral(", "))), params);
}

// The key of the next company: 1 for the first, else the row-number rule (largest + 1,
// never a number a deleted company had).
qint64 nextCompanyKey()
{
    // A table without rows starts at 1 whatever the row-number rule answers, which agrees with the
    // number startNewRow() shows.
    const bool empty = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KOOPERATIF")).toInt() == 0;
    const qint64 n = dm->nextRowNumber(QStringLiteral("KOOPERATIF"), QStringLiteral("BLGLKODU"));
    return empty ? 1 : n;
}

} // namespace

bool Tfrmkoop::kaydet()
{
    return save(true);
}

// Stores the row on screen, as an insert when isNew_ is set and as an update otherwise. confirm
// adds the "saved" message; moveTo() passes false to save silently. On a refusal or a failed
// command it returns false before reload(), so the typed text and modified_ survive and the
// operator can correct and retry.
bool Tfrmkoop::save(bool confirm)
{
    QString error;
    const QVariantMap v = values(&error);
    if (!error.isEmpty()) {
        msg::warning(this, error);
        return false;
    }
    if (!isNew_ && current_ < 0) return false;
    QVariant key = currentKey();
    const bool ok = runCommand(this, [&] {
        dm->commit();
        if (isNew_) {
            QVariantMap row = v;
            // Worked out at this moment rather than taken from newKey_, so it reflects the rows in
            // the table now. The lambda changes the outer key, which reload() then uses to stay on
            // the new row.
            key = nextCompanyKey();
            row[QStringLiteral("BLGLKODU")] = key;
            // These columns have no control in the dialog and are filled only when a company is
            // created; later updates do not touch them.
            row[QStringLiteral("FAIZTIPI")] = QStringLiteral("Aylık");
            row[QStringLiteral("FAIZORANI")] = 5;
            row[QStringLiteral("OPSIYONGUN")] = v.value(QStringLiteral("OPSIYONGUN"));
            row[QStringLiteral("TIPI")] = kNewCompanyType;
            insertCompany(row);
        } else {
            updateCompany(key, v);
        }
        if (confirm) msg::info(this, QStringLiteral("Bilgiler Kayıt Edildi"));
        dm->commit();
    });
    if (!ok) return false;
    // Reading the row back shows what was really stored and, through showRow(), clears isNew_ and
    // modified_.
    reload(key);
    return true;
}

// Works in three steps: save pending edits of the shown company and pick the key, make the
// database file named after that key, then insert the company row. The row comes last, so a
// company is not listed without its file. Edits saved in the first step are already committed and
// stay saved if the file cannot be made.
bool Tfrmkoop::yeniKayit()
{
    QString error;
    // What was typed into the unsaved new row becomes the new company (so an empty table
    // ends with exactly one company 1); the edits of a shown company are saved first.
    QVariantMap typed;
    if (isNew_ || modified_) {
        typed = values(&error);
        if (!error.isEmpty()) {
            msg::warning(this, error);
            return false;
        }
    }
    qint64 key = 0;
    QString stored, local;
    bool ok = runCommand(this, [&] {
        if (!isNew_ && modified_ && current_ >= 0) updateCompany(keys_[current_], typed);
        dm->commit();
        key = nextCompanyKey();
    });
    if (!ok) return false;
    // The path has two forms: stored is what goes into the ODA column, local is the same path
    // mapped to this machine and used for the file itself.
    stored = companycopy::storedNameFor(key);
    local = paths::mapStoredPath(stored);

    QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    error = companycopy::makeCompanyDatabase(dm->databasePath(), local);
    // The wait cursor is taken off before the result is examined, so the error message below
    // appears with the normal one.
    if (app) QGuiApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        msg::error(this, QStringLiteral("Yeni Database Yaratılamadı.\n") + error);
        return false;
    }

    // Only an unsaved new row passes its typed values on; when a stored company was on screen, the
    // new one starts with the defaults below. ODA is set afterwards, so a typed database path
    // gives way to the file just made.
    QVariantMap row = isNew_ ? typed : QVariantMap();
    row[QStringLiteral("BLGLKODU")] = key;
    row[QStringLiteral("TIPI")] = kNewCompanyType;
    row[QStringLiteral("ODA")] = stored;
    row[QStringLiteral("FAIZTIPI")] = QStringLiteral("Aylık");
    row[QStringLiteral("FAIZORANI")] = 5;
    row[QStringLiteral("OPSIYONGUN")] = 0;
    ok = runCommand(this, [&] {
        insertCompany(row);
        dm->commit();
    });
    if (!ok) {
        // No company row, so no copy either.
        QFile::remove(local);
        return false;
    }
    msg::info(this, QStringLiteral("Yeni Database Yaratıldı."));
    reload(key);
    showRow(int(keys_.size()) - 1);
    title_->setFocus();
    return true;
}

// Tells whether deleting this company needs a second question and puts its text into why, which
// must not be null; why is untouched when the answer is false. The only row left is also the first
// one, so the count is tested first to give it the last-company text. The second test relies on
// reload() sorting the keys, which puts the lowest number at the front.
bool Tfrmkoop::isSettingsRowOrLast(const QVariant& key, QString* why) const
{
    if (keys_.size() <= 1) {
        *why = QStringLiteral("Bu kayıt tanımlı son firmadır.\nSilinirse bir sonraki açılışta firma seçilemez ve programa giriş "
                              "yapılamaz.\nYine de silinsin mi?");
        return true;
    }
    if (!keys_.isEmpty() && keys_.first().toLongLong() == key.toLongLong()) {
        *why = QStringLiteral("Bu kayıt programın ayarlarını taşıyan ilk firmadır.\nSilinirse ayarlar (dil, bağlantı, e-posta, "
                              "toleranslar) kaybolur ve bir sonraki açılışta programa giriş yapılamayabilir.\nYine de silinsin mi?");
        return true;
    }
    return false;
}

// Deletes the company on screen after one confirmation, or two for the settings row and the last
// company. Returns true only when a stored row was deleted; dropping an unsaved row returns false.
// The company's database file is not touched here.
bool Tfrmkoop::sil()
{
    if (isNew_) {
        // A row never saved is only dropped.
        if (!msg::confirmDelete(this)) return false;
        reload();
        if (keys_.isEmpty()) startNewRow();
        return false;
    }
    if (current_ < 0) return false;
    const QVariant key = keys_[current_];
    const int at = current_;
    // A declined question leaves the command normally, so its result cannot tell a refusal from a
    // deletion. The flag is set after the commit and stands for a completed delete only.
    bool deleted = false;
    runCommand(this, [&] {
        dm->commit();
        if (!msg::confirmDelete(this)) return;
        QString why;
        if (isSettingsRowOrLast(key, &why) && !msg::question(this, why)) return;
        dm->exec(QStringLiteral("DELETE FROM KOOPERATIF WHERE BLGLKODU = ?"), {key});
        dm->commit();
        deleted = true;
    });
    if (!deleted) return false;
    reload();
    if (keys_.isEmpty()) startNewRow();
    else showRow(std::min(at, int(keys_.size()) - 1));
    return true;
}

// All four navigation commands end here. The index may lie outside the list: with three rows, -1
// becomes 0 and 3 becomes 2, so "previous" on the first row stays there. An empty table has
// nowhere to go, and the unsaved row stays on screen.
void Tfrmkoop::moveTo(int index)
{
    if (keys_.isEmpty()) return;
    index = std::clamp(index, 0, int(keys_.size()) - 1);
    // Moving away stores what was typed, as the record screens do.
    if (modified_ && !save(false)) return;
    showRow(index);
}

// The neighbours are computed without a range check, since moveTo() clamps the result.
void Tfrmkoop::ilkKayit() { moveTo(0); }
void Tfrmkoop::oncekiKayit() { moveTo(current_ - 1); }
void Tfrmkoop::sonrakiKayit() { moveTo(isNew_ ? 0 : current_ + 1); }
void Tfrmkoop::sonKayit() { moveTo(int(keys_.size()) - 1); }

// Closes without looking at modified_, so edits that were not saved are dropped.
void Tfrmkoop::cikis()
{
    reject();
}

// Loads a picture into logo_; a path passed in skips the file dialog. The column is written only
// by the next save, as modified_ marks the row. Each check returns before logo_ is assigned, so an
// unreadable file leaves the previous logo in place.
void Tfrmkoop::logoEkle(const QString& chosen)
{
    QString file = chosen;
    if (file.isEmpty())
        file = QFileDialog::getOpenFileName(this, QStringLiteral("Resim Seç"), paths::dialogFolder(),
                                            QStringLiteral("Resim Seç JPG (*.jpg);;Resim Seç BMP (*.bmp)"));
    if (file.isEmpty()) return;
    QByteArray bytes;
    const QString suffix = QFileInfo(file).suffix();
    // Only these two spellings take the conversion. Any other file is kept byte for byte, provided
    // it can be decoded as a picture.
    if (suffix == QStringLiteral("jpg") || suffix == QStringLiteral("JPG")) {
        // A JPEG is drawn onto a bitmap of the same size and kept as that bitmap.
        QImageReader reader(file);
        const QImage image = reader.read();
        if (image.isNull()) {
            msg::warning(this, QStringLiteral("Resim dosyası okunamadı."));
            return;
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The 32-bit RGB format has no transparency, and the pixel size stays that of the JPEG.
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    } else {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            msg::warning(this, QStringLiteral("Resim dosyası okunamadı."));
            return;
        }
        bytes = f.readAll();
        QPixmap check;
        if (!check.loadFromData(bytes)) {
            msg::warning(this, QStringLiteral("Resim dosyası okunamadı."));
            return;
        }
    }
    logo_ = bytes;
    modified_ = true;
    showLogo();
}

// An empty logo_ becomes NULL in values(), so the picture leaves the table with the next save.
void Tfrmkoop::logoSil()
{
    logo_.clear();
    modified_ = true;
    showLogo();
}

void Tfrmkoop::tarayiciSec()
{
    msg::info(this, QStringLiteral("Bilgisayarınızda Tarayıcı Programı Kurulu Değil!\nTaramaİşlemi Yapılamaz."));
}
