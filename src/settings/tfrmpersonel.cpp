/*
 * Shows PERSONEL rows one at a time in a form with a picture, above a list of them, and adds,
 * changes or deletes rows. reload fills the list and keys_ side by side in SIRA order, so a list
 * row, an index into keys_ and current_ mean the same record. showRow takes such an index and
 * fills the form from the database; the toolbar moves, the list selection and the steps after a
 * save or delete go through it. isNew_ decides whether bilgileriKaydet inserts or updates, and
 * edits and picture changes stay in the dialog until that save.
 */
#include "settings/tfrmpersonel.h"

#include "data/captions.h"
#include "forms/recordkit.h"
#include "data/paths.h"
#include "data/messages.h"
#include "data/secrets.h"
#include "data/tdm.h"
#include "forms/columnlimits.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Columns the save copies from the form as they stand. SIRA, PAROLA and RESIM are left out because
// the save treats each of them separately. Each name here needs an edit made in the constructor,
// since the save dereferences edits_ by that name.
const QStringList kEdited = {QStringLiteral("AD"), QStringLiteral("SOYAD"), QStringLiteral("TCKIMLIK"),
                             QStringLiteral("BABAAD"), QStringLiteral("ADRES1"), QStringLiteral("TEL1"),
                             QStringLiteral("FAX"), QStringLiteral("EMAIL"), QStringLiteral("KULLANICI"),
                             QStringLiteral("BANKAAD"), QStringLiteral("HESAPNO")};
// Columns of the list, joined into the query of reload. The order must match kListCaptions entry
// for entry; CEPTEL, OGDURUMU, UYRUGU and ISTIHDAM appear only in the list and have no edit in the
// form.
const QStringList kListColumns = {QStringLiteral("AD"), QStringLiteral("TCKIMLIK"), QStringLiteral("BABAAD"),
                                  QStringLiteral("CEPTEL"), QStringLiteral("EMAIL"), QStringLiteral("OGDURUMU"),
                                  QStringLiteral("UYRUGU"), QStringLiteral("ISTIHDAM")};
const QStringList kListCaptions = {QStringLiteral("Adı"), QStringLiteral("T.C Kimlik No"), QStringLiteral("Baba Adı"),
                                   QStringLiteral("Cep Tel"), QStringLiteral("E-Mail"), QStringLiteral("Öğrenim Durumu"),
                                   QStringLiteral("Uyruğu"), QStringLiteral("İstihdam")};

// Accepts text that converts to a 64-bit integer, which is how the save binds TEL1 and FAX.
// "2125550000" passes; "212 555", letters or a number too large for 64 bits fail.
bool isWholeNumber(const QString& text)
{
    // A blank field is allowed because the save turns it into NULL.
    if (text.isEmpty()) return true;
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}
} // namespace

Tfrmpersonel::Tfrmpersonel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kullanıcı Kayıt Ekranı"));
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QToolBar(QStringLiteral("İşlem Çubuğu"));
    captions::tag(bar, "large");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [&](const QString& caption, auto slot) { connect(bar->addAction(caption), &QAction::triggered, this, slot); };
    add(QStringLiteral("İlk Kayıt"), &Tfrmpersonel::ilkKayit);
    add(QStringLiteral("Önceki kayıt"), &Tfrmpersonel::oncekiKayit);
    add(QStringLiteral("Sonraki Kayıt"), &Tfrmpersonel::sonrakiKayit);
    add(QStringLiteral("Son Kayıt"), &Tfrmpersonel::sonKayit);
    add(QStringLiteral("Yeni"), &Tfrmpersonel::yeni);
    add(QStringLiteral("Bilgileri Kaydet"), [this] { bilgileriKaydet(); });
    add(QStringLiteral("Üye Kaydını Sil"), &Tfrmpersonel::uyeKaydiniSil);
    add(QStringLiteral("Kapat"), &QDialog::accept);
    layout->addWidget(bar);

    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    auto* pageLayout = new QHBoxLayout(page);
    auto* form = new QFormLayout;
    // Registers the edit under its column name. showRow reads the query result by the same name,
    // so the key must be a real PERSONEL column.
    auto newEdit = [&](const QString& column) {
        auto* e = new QLineEdit;
        edits_.insert(column, e);
        return e;
    };
    auto pair = [&](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b);
        if (c) h->addWidget(c);
        return w;
    };
    // Read-only because SIRA is the row's key: it is shown here, but a save takes it from keys_ or
    // from a new row number and not from this text.
    QLineEdit* sira = newEdit(QStringLiteral("SIRA"));
    sira->setReadOnly(true);
    sira->setMaximumWidth(70);
    form->addRow(QStringLiteral("Adı Soyadı"), pair(newEdit(QStringLiteral("AD")), newEdit(QStringLiteral("SOYAD")), sira));
    form->addRow(QStringLiteral("T.C. Kimlik No"), newEdit(QStringLiteral("TCKIMLIK")));
    form->addRow(QStringLiteral("Baba Adı"), newEdit(QStringLiteral("BABAAD")));
    form->addRow(QStringLiteral("Adres"), newEdit(QStringLiteral("ADRES1")));
    form->addRow(QStringLiteral("Tel - Fax"), pair(newEdit(QStringLiteral("TEL1")), newEdit(QStringLiteral("FAX"))));
    form->addRow(QStringLiteral("E-Mail"), newEdit(QStringLiteral("EMAIL")));
    form->addRow(QStringLiteral("Kullanıcı Adı"), newEdit(QStringLiteral("KULLANICI")));
    QLineEdit* parola = newEdit(QStringLiteral("PAROLA"));
    parola->setEchoMode(QLineEdit::Password);
    parola->setPlaceholderText(QStringLiteral("Değiştirmek için yeni parolayı yazınız"));
    form->addRow(QStringLiteral("Parola"), parola);
    form->addRow(QStringLiteral("Banka Adı"), pair(newEdit(QStringLiteral("BANKAAD")), newEdit(QStringLiteral("HESAPNO"))));
    pageLayout->addLayout(form, 1);

    auto* picBox = new QVBoxLayout;
    picture_ = new QLabel;
    picture_->setFixedSize(150, 180);
    picture_->setFrameShape(QFrame::Box);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto pickPicture = [this] {
        const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Resim Ekle"), paths::dialogFolder(),
                                                       QStringLiteral("Bitmaps (*.bmp)"));
        if (!f.isEmpty()) resimEkle(f);
    };
    // pickPicture is captured by value because it is a local of the constructor, while the menu
    // opens long after the constructor has returned.
    connect(picture_, &QLabel::customContextMenuRequested, this, [this, pickPicture](const QPoint& at) {
        QMenu menu;
        connect(menu.addAction(QStringLiteral("Dosyadan Resim Al")), &QAction::triggered, this, pickPicture);
        connect(menu.addAction(QStringLiteral("Resmi Sil")), &QAction::triggered, this, &Tfrmpersonel::resimSil);
        menu.exec(picture_->mapToGlobal(at));
    });
    picBox->addWidget(picture_);
    auto* addPic = new QPushButton(QStringLiteral("Resim Ekle"));
    auto* delPic = new QPushButton(QStringLiteral("Resim Sil"));
    connect(addPic, &QPushButton::clicked, this, pickPicture);
    connect(delPic, &QPushButton::clicked, this, &Tfrmpersonel::resimSil);
    picBox->addWidget(addPic);
    picBox->addWidget(delPic);
    picBox->addStretch();
    pageLayout->addLayout(picBox);
    // Every edit takes its column's length or range; the password is stored as its hash.
    const columnlimits::TableLimits limits(QStringLiteral("PERSONEL"));
    // Must come after the last newEdit call, as only edits already registered get their limits.
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (it.key() == QStringLiteral("PAROLA")) columnlimits::markUnbound(it.value());
        else limits.bind(it.value(), it.key());
        tabs->addTab(page, QStringLiteral("Genel Bilgiler"));
    layout->addWidget(tabs);

    list_ = new QTableWidget(0, kListColumns.size());
    list_->setHorizontalHeaderLabels(kListCaptions);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    recordkit::fitColumns(list_);
    // The test against current_ keeps a move between cells of the same row from loading the record
    // again and discarding typed text. A row of -1 means the list has no current cell.
    connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row != current_) showRow(row);
    });
    layout->addWidget(list_, 1);

    Tdm::enableEnterToNext(this);
    resize(820, 600);

    reload();
    if (keys_.isEmpty()) yeni();
    else showRow(int(keys_.size()) - 1);
}

// Rebuilds the list and keys_ together, then shows the row whose SIRA is keepKey. With a negative
// or unknown key the form and current_ stay as they were, and the caller picks the row to show.
void Tfrmpersonel::reload(qint64 keepKey)
{
    keys_.clear();
    // Signals are off so that clearing and refilling cannot call showRow while keys_ is only
    // partly filled.
    list_->blockSignals(true);
    list_->setRowCount(0);
    QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, %1 FROM PERSONEL ORDER BY SIRA").arg(kListColumns.join(QStringLiteral(", "))));
    while (q.next()) {
        const int r = list_->rowCount();
        list_->insertRow(r);
        keys_ << q.value(0).toLongLong();
        // SIRA is the first column of the query, so list column c is query value c + 1: AD, list
        // column 0, is value 1.
        for (int c = 0; c < kListColumns.size(); ++c) list_->setItem(r, c, new QTableWidgetItem(q.value(c + 1).toString()));
    }
    list_->blockSignals(false);
    if (keepKey >= 0) {
        const int i = int(keys_.indexOf(keepKey));
        if (i >= 0) showRow(i);
    }
}

// Loads the record at this list position into the form, replacing unsaved input and leaving
// new-row mode. An index outside keys_ is ignored, which lets the move buttons work on an empty
// table.
void Tfrmpersonel::showRow(int index)
{
    if (index < 0 || index >= keys_.size()) return;
    current_ = index;
    isNew_ = false;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT * FROM PERSONEL WHERE SIRA = ?"), {keys_[index]});
    if (!q.next()) return;
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        // The stored password is a hash; the edit stays empty and a typed text replaces it.
        it.value()->setText(it.key() == QStringLiteral("PAROLA") ? QString() : q.value(it.key()).toString());
    }
    pictureBytes_ = q.value(QStringLiteral("RESIM")).toByteArray();
    QPixmap pm;
    pm.loadFromData(pictureBytes_);
    // Empty or unreadable picture bytes give a null pixmap, and the label is then cleared.
    picture_->setPixmap(pm.isNull() ? QPixmap() : pm.scaled(picture_->size(), Qt::KeepAspectRatio));
    // Selecting the row here would otherwise send currentCellChanged back into the list's handler.
    list_->blockSignals(true);
    list_->setCurrentCell(index, 0);
    list_->blockSignals(false);
}

void Tfrmpersonel::ilkKayit() { showRow(0); }
// After yeni current_ is -1, so this asks for max(0, -2) = 0, the first row.
void Tfrmpersonel::oncekiKayit() { showRow(std::max(0, current_ - 1)); }
// From a new row this also gives index 0. With no rows it gives min(-1, 0) = -1, which showRow
// ignores.
void Tfrmpersonel::sonrakiKayit() { showRow(std::min(int(keys_.size()) - 1, current_ + 1)); }
void Tfrmpersonel::sonKayit() { showRow(int(keys_.size()) - 1); }

void Tfrmpersonel::yeni()
{
    for (QLineEdit* e : edits_) e->clear();
    pictureBytes_.clear();
    picture_->setPixmap(QPixmap());
    // The number the save will take; it is taken only then, so an abandoned new row uses none.
    edits_[QStringLiteral("SIRA")]->setText(QString::number(dm->peekRowNumber(QStringLiteral("PERSONEL"), QStringLiteral("SIRA"))));
    // From here a save inserts. With current_ at -1, a move to any list row differs from it and
    // loads that record.
    isNew_ = true;
    current_ = -1;
    edits_[QStringLiteral("AD")]->setFocus();
}

// Checks the input, writes the row, commits, then reloads the list. Returns false as soon as a
// check or a database step fails, leaving the typed values in the form.
bool Tfrmpersonel::bilgileriKaydet()
{
    if (!columnlimits::acceptEditors(this)) return false;
    for (const QString& column : {QStringLiteral("TEL1"), QStringLiteral("FAX")}) {
        if (!isWholeNumber(edits_[column]->text().trimmed())) {
            msg::warning(this, QStringLiteral("Telefon ve faks alanlarına yalnızca rakam giriniz."));
            edits_[column]->setFocus();
            return false;
        }
    }
    // Set inside the command but declared outside, because reload needs it afterwards to find the
    // saved row.
    qint64 key = -1;
    const bool ok = runCommand(this, [&] {
        QVariantList values;
        QStringList columns;
        for (const QString& c : kEdited) {
            columns << c;
            const QString text = edits_[c]->text().trimmed();
            if (c == QStringLiteral("TEL1") || c == QStringLiteral("FAX")) values << (text.isEmpty() ? QVariant() : QVariant(text.toLongLong()));
            else values << text;
        }
        const QString password = edits_[QStringLiteral("PAROLA")]->text();
        // An empty edit leaves PAROLA out of the statement, so an update keeps the stored hash.
        if (!password.isEmpty()) {
            columns << QStringLiteral("PAROLA");
            values << secrets::hashPassword(password);
        }
        columns << QStringLiteral("RESIM");
        // The null carries the byte array type, so a removed picture is stored as NULL in RESIM.
        values << (pictureBytes_.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(pictureBytes_));
        if (isNew_) {
            key = dm->nextRowNumber(QStringLiteral("PERSONEL"), QStringLiteral("SIRA"));
            // One mark more than the columns, for SIRA. Without a password there are 11 edited
            // columns plus RESIM, so 12 columns and 13 marks; the key is prepended to match SIRA
            // in first place.
            QStringList marks(columns.size() + 1, QStringLiteral("?"));
            values.prepend(key);
            dm->exec(QStringLiteral("INSERT INTO PERSONEL (SIRA, %1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values);
        } else {
            key = keys_.value(current_, -1);
            QStringList sets;
            for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
            // Appended last because the WHERE mark follows the SET marks.
            values << key;
            dm->exec(QStringLiteral("UPDATE PERSONEL SET %1 WHERE SIRA = ?").arg(sets.join(QStringLiteral(", "))), values);
        }
    });
    if (!ok) return false;
    msg::info(this, QStringLiteral("Bilgiler Kayıt Edildi"));
    if (!runCommand(this, [] { dm->commit(); })) return false;
    // Positions may have shifted, so the row is found again by key; showRow then also ends new-row
    // mode.
    reload(key);
    return true;
}

void Tfrmpersonel::uyeKaydiniSil()
{
    // Work still pending is committed before the question, so the delete is committed apart from
    // it.
    if (!runCommand(this, [] { dm->commit(); })) return;
    if (isNew_ || current_ < 0) return;
    if (!msg::confirmDelete(this)) return;
    const qint64 key = keys_[current_];
    if (!runCommand(this, [&] {
            dm->exec(QStringLiteral("DELETE FROM PERSONEL WHERE SIRA = ?"), {key});
            dm->commit();
        }))
        return;
    reload();
    // current_ still holds the deleted row's old position, so the following record is shown.
    // Deleting index 4 of five rows gives min(4, 3) = 3, the new last one.
    if (keys_.isEmpty()) yeni();
    else showRow(std::min(current_, int(keys_.size()) - 1));
}

// Reads the file and keeps it re-encoded as BMP in pictureBytes_, which the next save writes to
// RESIM. An unreadable file leaves the present picture untouched.
void Tfrmpersonel::resimEkle(const QString& fileName)
{
    QImage img(fileName);
    if (img.isNull()) {
        msg::warning(this, QStringLiteral("Seçilen dosya okunamadı."));
        return;
    }
    QBuffer buffer(&pictureBytes_);
    pictureBytes_.clear();
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    picture_->setPixmap(QPixmap::fromImage(img).scaled(picture_->size(), Qt::KeepAspectRatio));
}

// Clears only the dialog's copy; the stored picture goes when the record is saved.
void Tfrmpersonel::resimSil()
{
    pictureBytes_.clear();
    picture_->setPixmap(QPixmap());
}
