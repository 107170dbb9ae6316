/*
 * Edits the family members of one person as rows of AILE, with a bound form, a list of all members
 * and a picture. The record controller owns the current row; when it changes, showPicture loads
 * that row's picture, which is kept outside the field binding. Each picture change by the user
 * goes through setPicture, which marks the row as modified, and saveRecord writes the row first
 * and its picture second. The list and the two reports run queries of their own, so they show what
 * has been written and not what is being typed.
 */
#include "tfrmaile.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "personnel/familyforms.h"
#include "reports/tfrpreviewform.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Takes its own copy of the person's number, so dm->MemberCardId must be set before construction,
// and changing it later does not affect an open dialog.
Tfrmaile::Tfrmaile(QWidget* parent) : QDialog(parent), member_(dm->MemberCardId)
{
    setObjectName(QStringLiteral("Tfrmaile"));
    setWindowTitle(QStringLiteral("Aile Bilgileri"));
    // The reports call showDocument without a check, so it must always hold a function. An empty
    // chooseFile is allowed and counts as a cancelled choice.
    showDocument = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Resim Seç"), QString(),
                                            QStringLiteral("Resimler (*.jpg *.jpeg *.bmp *.png *.JPG *.JPEG *.BMP *.PNG)"));
    };

    records_ = new recordkit::RecordController(this, QStringLiteral("AILE"), QStringLiteral("SIRA"), this);
    // Must be in place before the reload at the end of the constructor, or members of other
    // persons would be loaded too.
    records_->set().setFilter(QStringLiteral("ORTAKNO = ?"), {member_});
    records_->set().setOrder(QStringLiteral("SIRA"));

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    records_->addNavigator(bar, {QStringLiteral("İlk Kayıt"), QStringLiteral("Önceki Kayıt"), QStringLiteral("Sonraki Kayıt"),
                                 QStringLiteral("Son Kayıt")});
    bar->addSeparator();
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Yeni Kayıt"), [this] { newRecord(); }},
                                   {QStringLiteral("Kaydet"), [this] { saveRecord(); }},
                                   {QStringLiteral("Sil"), [this] { deleteRecord(); }}});
    auto* reports = new QToolButton(bar);
    reports->setText(QStringLiteral("Raporlar"));
    reports->setPopupMode(QToolButton::InstantPopup);
    auto* reportMenu = new QMenu(reports);
    reportMenu->addAction(QStringLiteral("Aile Bilgi Formu"), this, &Tfrmaile::infoForm);
    reportMenu->addAction(QStringLiteral("Aile Detay Formu"), this, &Tfrmaile::detailForm);
    reports->setMenu(reportMenu);
    bar->addWidget(reports);
    definitioneditor::addCommands(bar, this, {{QStringLiteral("Çıkış"), [this] { reject(); }}});

    // The binding gives each edit its column's length.
    auto edit = [this] { return new QLineEdit(this); };
    // These two edits have names of their own so that the loop below can recognise them and bind
    // them read-only.
    auto* sira = new QLineEdit(this);
    auto* ortakNo = new QLineEdit(this);
    auto* kinship = new QComboBox(this);
    kinship->addItems({QStringLiteral("Eşi"), QStringLiteral("Çocuğu"), QStringLiteral("Babası"), QStringLiteral("Annesi"),
                       QStringLiteral("Kızı"), QStringLiteral("Oğlu"), QStringLiteral("Ananesi"), QStringLiteral("Babannesi"),
                       QStringLiteral("Diğer")});
    auto* marital = new QComboBox(this);
    marital->addItems({QStringLiteral("EVLİ"), QStringLiteral("BEKAR")});
    auto* born = new recordkit::DateField(this);
    // The order of this table is the order of the rows on the form. Labels are decoded as UTF-8
    // because of their Turkish letters; column names are plain Latin.
    const struct {
        const char* column;
        const char* label;
        QWidget* control;
    } fields[] = {{"SIRA", "Sıra", sira},
                  {"ORTAKNO", "Öğrenci No", ortakNo},
                  {"ADI", "Adı", edit()},
                  {"SOYADI", "Soyadı", edit()},
                  {"TCKIMLIK", "TC Kimlik No", edit()},
                  {"AILEDURUM", "Yakınlık", kinship},
                  {"MEDHAL", "Medeni Hali", marital},
                  {"PLAKA", "Araç Plakası", edit()},
                  {"DOGYER", "Doğum Yeri", edit()},
                  {"DOGTAR", "Doğum Tarihi", born},
                  {"CEPTEL", "Cep Telefon", edit()},
                  {"ISTEL", "İş Telefon", edit()},
                  {"EMAIL", "E-Mail", edit()},
                  {"ACIKLAMA", "Açıklama", edit()}};
    auto* form = new QFormLayout;
    recordkit::FieldBinder& f = records_->fields();
    f.setTable(QStringLiteral("AILE"));
    for (const auto& fd : fields) {
        form->addRow(QString::fromUtf8(fd.label), fd.control);
        // SIRA is the key by which the picture is read and written, and ORTAKNO ties the row to
        // the person; typing over either would detach the row from its picture or its owner.
        const bool fixed = fd.control == sira || fd.control == ortakNo;
        f.bind(QString::fromLatin1(fd.column), fd.control, fixed ? recordkit::FieldBinder::ReadOnly : recordkit::FieldBinder::None);
    }

    picture_ = new recordkit::PhotoPanel(this, false);
    picture_->setMinimumSize(180, 220);
    // Without this policy Qt does not emit customContextMenuRequested, and the menu below would
    // not open.
    picture_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Tarayıcı Seç"), this, &Tfrmaile::scannerMessage);
    menu->addAction(QStringLiteral("Tarayıcıdan Resim Al"), this, &Tfrmaile::scannerMessage);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Resmi Panoya Gönder"), this, &Tfrmaile::pictureToClipboard);
    menu->addAction(QStringLiteral("Panodaki Resmi Al"), this, &Tfrmaile::pictureFromClipboard);
    menu->addAction(QStringLiteral("Dosyadan Resim Al"), this, &Tfrmaile::pictureFromFile);
    menu->addAction(QStringLiteral("Resmi Sil"), this, &Tfrmaile::clearPicture);
    // The point arrives in the panel's coordinates, while popup expects screen coordinates.
    connect(picture_, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& p) { menu->popup(picture_->mapToGlobal(p)); });
    auto* load = new QPushButton(QStringLiteral("Resim Yükle"), this);
    // Keeps Enter in an edit from pressing this button and opening the file chooser.
    load->setAutoDefault(false);
    connect(load, &QPushButton::clicked, this, &Tfrmaile::pictureFromFile);
    auto* pictureBox = new QVBoxLayout;
    pictureBox->addWidget(picture_, 1);
    pictureBox->addWidget(load);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(pictureBox);

    // KISISAY appears only in this list; the form has no control for it.
    grid_ = new recordkit::ListModel({{QStringLiteral("Öğrenci No"), QStringLiteral("ORTAKNO")},
                                      {QStringLiteral("Adı"), QStringLiteral("ADI")},
                                      {QStringLiteral("Soyadı"), QStringLiteral("SOYADI")},
                                      {QStringLiteral("TC Kimlik No"), QStringLiteral("TCKIMLIK")},
                                      {QStringLiteral("Yakınlık"), QStringLiteral("AILEDURUM")},
                                      {QStringLiteral("Medeni Hali"), QStringLiteral("MEDHAL")},
                                      {QStringLiteral("Plaka"), QStringLiteral("PLAKA")},
                                      {QStringLiteral("Kişi Sayısı"), QStringLiteral("KISISAY")},
                                      {QStringLiteral("Doğum Tarihi"), QStringLiteral("DOGTAR")},
                                      {QStringLiteral("Doğum Yeri"), QStringLiteral("DOGYER")},
                                      {QStringLiteral("Cep Telefonu"), QStringLiteral("CEPTEL")},
                                      {QStringLiteral("İş Telefonu"), QStringLiteral("ISTEL")}},
                                     this);
    view_ = definitioneditor::listView(grid_, this);
    definitioneditor::locateOnClick(this, view_, grid_, records_);
    definitioneditor::followCurrent(this, view_, grid_, records_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    Tdm::enableEnterToNext(this);
    // Connected before the first reload, so that a move to the first member can already load its
    // picture.
    connect(records_, &recordkit::RecordController::currentChanged, this, &Tfrmaile::showPicture);
    resize(900, 680);

    // A person without members gets a new row at once, with ORTAKNO filled in, instead of an empty
    // form.
    runCommand(this, [&] {
        records_->reload();   // stands on the first member
        reloadGrid();
        if (records_->set().isEmpty()) records_->startNew({{QStringLiteral("ORTAKNO"), member_}});
    });
    // Brings the panel and pictureChanged_ in line with the current record whatever signals the
    // load sent, also when it failed.
    showPicture();
}

void Tfrmaile::reloadGrid()
{
    // Uses the same filter and order as records_, so the list runs parallel to the records being
    // browsed.
    grid_->select(QStringLiteral("SELECT * FROM AILE WHERE ORTAKNO = ? ORDER BY SIRA"), {member_});
}

// Loads the current row's picture and drops one that was chosen but not saved. A row still being
// inserted has nothing stored, so the panel is emptied; the same happens when RESIM is null or its
// bytes cannot be decoded.
void Tfrmaile::showPicture()
{
    pictureChanged_ = false;
    QImage img;
    const QVariant key = records_->currentKey();
    if (!records_->isInserting() && key.isValid() && !key.isNull())
        img.loadFromData(dm->scalar(QStringLiteral("SELECT RESIM FROM AILE WHERE SIRA = ?"), {key}).toByteArray());
    if (img.isNull()) picture_->clearPicture();
    else picture_->setImage(img);
}

// The common path for a picture from a file, from the clipboard or none at all. Nothing reaches
// the database until saveRecord. showPicture sets the panel directly, because showing a stored
// picture must not count as an edit.
void Tfrmaile::setPicture(const QImage& image)
{
    if (image.isNull()) picture_->clearPicture();
    else picture_->setImage(image);
    pictureChanged_ = true;
    records_->fields().setModified(true);   // the row is in editing until it is saved
}

// ORTAKNO is preset because its edit is read-only, and a row without it would fall outside the
// filter of this dialog.
void Tfrmaile::newRecord()
{
    definitioneditor::newRecord(this, records_, records_->fields().control(QStringLiteral("ADI")),
                                {{QStringLiteral("ORTAKNO"), member_}}, [this](qint64) { showPicture(); });
}

void Tfrmaile::saveRecord()
{
    runCommand(this, [&] {
        if (!records_->isEditing() && !pictureChanged_) return;
        // Flag and image are copied before post: a currentChanged sent during it would run
        // showPicture, which clears the flag and reloads the panel.
        const bool changed = pictureChanged_;
        const QImage img = picture_->image();
        // A refused post leaves the picture unwritten and pictureChanged_ as it was, so the user
        // can correct the row and save again.
        if (!records_->post()) return;
        // A picture that was not touched is not written again, which spares it another round of
        // lossy JPEG compression.
        if (changed) {
            QByteArray bytes;
            if (!img.isNull()) {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                img.save(&buffer, "JPEG", 90);
            }
            // Runs after post because a new member's row must exist before it can be updated.
            // After clearPicture the image is null, bytes stays empty and a null of byte array
            // type is bound, so RESIM becomes NULL.
            dm->exec(QStringLiteral("UPDATE AILE SET RESIM = ? WHERE SIRA = ?"),
                     {bytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(bytes), records_->currentKey()});
        }
        reloadGrid();
        // Reads the stored picture back and resets pictureChanged_; otherwise the next save would
        // write the picture again.
        showPicture();
    });
}

void Tfrmaile::deleteRecord()
{
    // The list is a separate query and would go on showing the deleted member, so it is read
    // again.
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Later, [this] { reloadGrid(); });
}

void Tfrmaile::infoForm()
{
    std::vector<QSqlRecord> rows;
    // Only the query runs inside runCommand; the preview opens after it, and not at all when the
    // query failed.
    if (!runCommand(this, [&] { rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM AILE WHERE ORTAKNO = ? ORDER BY SIRA"), {member_}); }))
        return;
    showDocument(this, familyforms::infoForm(rows));
}

void Tfrmaile::detailForm()
{
    std::vector<QSqlRecord> card, rows;
    if (!runCommand(this, [&] {
            // The person's number is held as text and converted here to match the numeric key of
            // KART.
            const QVariant id = member_.toLongLong();
            card = recordkit::fetchAll(QStringLiteral("SELECT * FROM KART WHERE SIRA = ?"), {id});
            rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM AILE WHERE ORTAKNO = ? ORDER BY SIRA"), {member_});
        }))
        return;
    // If the person has no row in KART, an empty record is passed and the form is still made from
    // the family rows.
    showDocument(this, familyforms::detailForm(card.empty() ? QSqlRecord() : card.front(), rows));
}

void Tfrmaile::scannerMessage()
{
    msg::info(this, QStringLiteral("Bilgisayarınızda Tarayıcı Programı Kurulu Değil!\nTaramaİşlemi Yapılamaz."));
}

void Tfrmaile::pictureToClipboard()
{
    // An empty panel leaves the clipboard's contents untouched.
    if (!picture_->image().isNull()) QApplication::clipboard()->setImage(picture_->image());
}

void Tfrmaile::pictureFromClipboard()
{
    const QImage img = QApplication::clipboard()->image();
    // The member's present picture stays when the clipboard holds no image.
    if (img.isNull()) {
        msg::warning(this, QStringLiteral("Panoda alınabilecek formatta bir görüntü yok !..."));
        return;
    }
    setPicture(img);
}

void Tfrmaile::pictureFromFile()
{
    const QString file = chooseFile ? chooseFile() : QString();
    if (file.isEmpty()) return;
    const QImage img(file);
    // QImage is null both for a file that cannot be opened and for a format it cannot read.
    if (img.isNull()) {
        msg::error(this, QStringLiteral("Resim okunamadı: ") + file);
        return;
    }
    setPicture(img);
}

void Tfrmaile::clearPicture() { setPicture(QImage()); }
