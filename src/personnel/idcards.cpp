/*
 * Turns a JSON card layout and one KART row into a printable card, and offers an editor for the
 * layout file. loadLayout reads or creates the file, parseLayout turns its bytes into a
 * CardLayout, documentFor collects settings values, logo and photo, and buildDocument places all
 * of it in a record report. buildDocument gets its data as arguments and itself reads only the
 * "DOSYA:" pictures, while documentFor depends on the shared data module dm. layoutBytes and
 * parseLayout have to agree on JSON keys and format mark, or default layouts written here could
 * not be read back.
 */
#include "idcards.h"

#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "reports/reportrenderer.h"
#include "reports/tfrpreviewform.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QSqlField>
#include <QVBoxLayout>

namespace idcards {
namespace {

// Written under "bicim" by layoutBytes and compared by parseLayout, so a changed mark makes
// existing layout files unreadable.
const QString kFormat = QStringLiteral("KIRU-KIMLIK-KARTI-1");

QJsonArray rectJson(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Accepts exactly four numbers with a positive width and height. A missing key gives an empty
// array and fails on the count. r may already be overwritten when the size test fails, so use it
// only after true.
bool rectOf(const QJsonValue& v, QRectF& r)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4) return false;
    for (const auto& x : a)
        if (!x.isDouble()) return false;
    r = QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    return r.width() > 0 && r.height() > 0;
}

QString alignName(report::Align a)
{
    return a == report::Align::Center ? QStringLiteral("orta") : a == report::Align::Right ? QStringLiteral("sag") : QStringLiteral("sol");
}

// An unknown or missing word gives left, so a misspelt alignment does not refuse the whole layout.
report::Align alignOf(const QString& s)
{
    if (s == QLatin1String("orta")) return report::Align::Center;
    if (s == QLatin1String("sag")) return report::Align::Right;
    return report::Align::Left;
}

QImage readImage(const QString& file)
{
    if (file.isEmpty()) return {};
    QImageReader r(file);
    // Applies the orientation stored in the picture's metadata; without it a photo taken with a
    // turned camera would print on its side.
    r.setAutoTransform(true);
    return r.read();
}

// The settings row's logo, when it holds a readable picture.
QImage settingsLogo()
{
    // A throwaway document is filled by the reports' own company routine, and only its logo is
    // kept.
    report::ReportDocument d;
    report::applyCompany(d, false, true);
    return d.logo;
}

// Reads just the columns the layout names and stores them without their prefix: "KOOP.UNVANI"
// becomes the key "UNVANI", which is how buildDocument looks it up.
QHash<QString, QString> settingsValues(const CardLayout& layout)
{
    QHash<QString, QString> values;
    if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
    for (const CardText& t : layout.texts) {
        if (!t.field.startsWith(QLatin1String("KOOP."))) continue;
        const QString column = t.field.mid(5);
        // The catch sits inside the loop so that one unknown column does not cost the layout its
        // other settings values.
        try {
            values.insert(column, dm->IBkoop.text(column));
        } catch (const DbError&) {
            // A column the settings row does not have prints nothing.
        }
    }
    return values;
}

// The photo is looked up by the card's PARMAKIZINO; an empty record skips the lookup and leaves
// the photo null.
report::ReportDocument documentFor(const CardLayout& layout, const QSqlRecord& card)
{
    QImage photo;
    if (!card.isEmpty()) photo = readImage(paths::findPhoto(card.value(QStringLiteral("PARMAKIZINO")).toString()));
    return buildDocument(layout, card, settingsValues(layout), settingsLogo(), photo, paths::idCardFolder());
}

} // namespace

QString layoutFile(bool visitor)
{
    return paths::idCardFolder() + (visitor ? QStringLiteral("/PERZIY.frf") : QStringLiteral("/PERKIM.frf"));
}

CardLayout defaultLayout(bool visitor)
{
    using report::Align;
    CardLayout l;
    // The frame keeps 1 mm free on every side of the 85.6 x 54 card: 1 + 83.6 = 84.6 and 1 + 52 =
    // 53.
    l.boxes = {QRectF(1, 1, 83.6, 52)};
    if (visitor) {
        // The background covers the whole frame and the logo lies within it, so the background is
        // listed first; buildDocument keeps the list order.
        l.images = {{QStringLiteral("DOSYA:ziyaretci.jpg"), QRectF(1, 1, 83.6, 52)},
                    {QStringLiteral("LOGO"), QRectF(4, 4, 24, 14)}};
        l.texts = {{QString(), QStringLiteral("KOOP.UNVANI"), QRectF(30, 4, 52, 10), 8, true, Align::Center, true},
                   {QStringLiteral("ZİYARETÇİ"), QString(), QRectF(0, 24, 85.6, 12), 18, true, Align::Center},
                   {QStringLiteral("Kart No : "), QStringLiteral("PARMAKIZINO"), QRectF(0, 42, 85.6, 6), 8, false, Align::Center}};
        return l;
    }
    l.images = {{QStringLiteral("LOGO"), QRectF(3, 3, 20, 10)}, {QStringLiteral("FOTO"), QRectF(4, 15, 24, 32), true}};
    // A full company title takes two lines.
    l.texts = {{QString(), QStringLiteral("KOOP.UNVANI"), QRectF(25, 3, 58, 9), 8, true, Align::Center, true}};
    const std::pair<const char*, const char*> lines[] = {{"Tc Kimlik No", "KTCKIMLIK"}, {"Adı", "ADI"},       {"Soyadı", "SOYADI"},
                                                         {"Kurumu", "KURUM"},           {"Departman", "DEPARTMAN"}, {"Bölüm", "BOLUM"}};
    // Six rows of height 5 start at 16 and step by 5.5, so the last one runs from 43.5 to 48.5,
    // inside the frame that ends at 53. Labels end at 31 + 19.5 = 50.5, where the values begin. A
    // seventh row would end at 54, outside the frame.
    double y = 16;
    for (const auto& [label, field] : lines) {
        l.texts.append({QString::fromUtf8(label), QString(), QRectF(31, y, 19.5, 5), 6.5, true, Align::Left});
        l.texts.append({QStringLiteral(": "), QString::fromLatin1(field), QRectF(50.5, y, 32.5, 5), 6.5, false, Align::Left});
        y += 5.5;
    }
    return l;
}

// Optional keys are written only when they are set; parseLayout reads an absent one as empty or
// false, so nothing is lost on the way back.
QByteArray layoutBytes(const CardLayout& layout)
{
    QJsonObject root;
    root.insert(QStringLiteral("bicim"), kFormat);
    root.insert(QStringLiteral("genislik"), layout.size.width());
    root.insert(QStringLiteral("yukseklik"), layout.size.height());
    QJsonArray texts, images, boxes;
    for (const CardText& t : layout.texts) {
        QJsonObject o;
        o.insert(QStringLiteral("yazi"), t.text);
        if (!t.field.isEmpty()) o.insert(QStringLiteral("alan"), t.field);
        o.insert(QStringLiteral("yer"), rectJson(t.rect));
        o.insert(QStringLiteral("punto"), t.size);
        if (t.bold) o.insert(QStringLiteral("kalin"), true);
        if (t.wrap) o.insert(QStringLiteral("sar"), true);
        o.insert(QStringLiteral("hiza"), alignName(t.align));
        texts.append(o);
    }
    for (const CardImage& i : layout.images) {
        QJsonObject o;
        o.insert(QStringLiteral("kaynak"), i.source);
        o.insert(QStringLiteral("yer"), rectJson(i.rect));
        if (i.frame) o.insert(QStringLiteral("cerceve"), true);
        images.append(o);
    }
    for (const QRectF& b : layout.boxes) boxes.append(rectJson(b));
    root.insert(QStringLiteral("yazilar"), texts);
    root.insert(QStringLiteral("resimler"), images);
    root.insert(QStringLiteral("cerceveler"), boxes);
    // Each place stays on one line ("[x, y, width, height]") so the file reads well by hand.
    QString text = QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    // Indented output puts each array element on its own line. The pattern matches only arrays of
    // exactly four numbers and joins them, so "yazilar" and "resimler", which hold objects, keep
    // their line breaks.
    static const QRegularExpression place(QStringLiteral("\\[\\s*([-0-9.e]+),\\s*([-0-9.e]+),\\s*([-0-9.e]+),\\s*([-0-9.e]+)\\s*\\]"));
    text.replace(place, QStringLiteral("[\\1, \\2, \\3, \\4]"));
    return text.toUtf8();
}

// Works on a local layout and assigns the caller's only at the very end, so a refused file leaves
// it unchanged. error may be null.
bool parseLayout(const QByteArray& bytes, CardLayout& layout, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
    if (doc.isNull() || !doc.isObject()) return fail(QStringLiteral("Kimlik kartı dizaynı okunamadı (%1)").arg(pe.errorString()));
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("bicim")).toString() != kFormat) return fail(QStringLiteral("Kimlik kartı dizayn dosyası değil"));
    CardLayout l;
    // A missing or non-numeric size falls back to 85.6 x 54. Zero, negative sizes and those above
    // 1000 mm are refused; exactly 1000 still passes.
    l.size = QSizeF(root.value(QStringLiteral("genislik")).toDouble(85.6), root.value(QStringLiteral("yukseklik")).toDouble(54));
    if (l.size.width() <= 0 || l.size.height() <= 0 || l.size.width() > 1000 || l.size.height() > 1000)
        return fail(QStringLiteral("Kart ölçüsü geçersiz"));
    // A missing list reads as an empty array and is allowed, but one entry with a bad place
    // refuses the whole layout.
    for (const QJsonValue& v : root.value(QStringLiteral("yazilar")).toArray()) {
        const QJsonObject o = v.toObject();
        CardText t;
        t.text = o.value(QStringLiteral("yazi")).toString();
        // Field names may be typed in any case: "koop.unvani" still meets the "KOOP." test later.
        // QString::toUpper ignores the system locale, so "adi" becomes "ADI" even on a Turkish
        // system.
        t.field = o.value(QStringLiteral("alan")).toString().trimmed().toUpper();
        if (!rectOf(o.value(QStringLiteral("yer")), t.rect)) return fail(QStringLiteral("Yazı yeri geçersiz: ") + t.text + t.field);
        t.size = o.value(QStringLiteral("punto")).toDouble(7);
        t.bold = o.value(QStringLiteral("kalin")).toBool();
        t.wrap = o.value(QStringLiteral("sar")).toBool();
        t.align = alignOf(o.value(QStringLiteral("hiza")).toString());
        l.texts.append(t);
    }
    for (const QJsonValue& v : root.value(QStringLiteral("resimler")).toArray()) {
        const QJsonObject o = v.toObject();
        CardImage i;
        // Not upper-cased, as it can hold a file name; "logo" in small letters therefore matches
        // none of the known sources and draws nothing.
        i.source = o.value(QStringLiteral("kaynak")).toString().trimmed();
        if (!rectOf(o.value(QStringLiteral("yer")), i.rect)) return fail(QStringLiteral("Resim yeri geçersiz: ") + i.source);
        i.frame = o.value(QStringLiteral("cerceve")).toBool();
        l.images.append(i);
    }
    for (const QJsonValue& v : root.value(QStringLiteral("cerceveler")).toArray()) {
        QRectF r;
        if (!rectOf(v, r)) return fail(QStringLiteral("Çerçeve yeri geçersiz"));
        l.boxes.append(r);
    }
    layout = l;
    return true;
}

bool loadLayout(bool visitor, CardLayout& layout, QString* error)
{
    const QString file = layoutFile(visitor);
    // The path found here is the one that is read and named in read errors; the plain path serves
    // only for creating the file.
    const QString existing = paths::findExisting(file);
    if (!QFileInfo(existing).isFile()) {
        QDir().mkpath(paths::idCardFolder());
        // QSaveFile replaces the target only on commit, so a failed write does not leave a
        // half-written layout that the next start would try to parse.
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(layoutBytes(defaultLayout(visitor))) < 0 || !out.commit()) {
            if (error) *error = QStringLiteral("%1 yazılamadı (%2)").arg(QDir::toNativeSeparators(file), out.errorString());
            return false;
        }
        layout = defaultLayout(visitor);
        return true;
    }
    QFile in(existing);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1 okunamadı (%2)").arg(QDir::toNativeSeparators(existing), in.errorString());
        return false;
    }
    QString why;
    if (!parseLayout(in.readAll(), layout, &why)) {
        if (error) *error = QDir::toNativeSeparators(existing) + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

// Splits the layout into positions and values: a text with a field keeps an index into values, one
// without a field keeps only its fixed text. In the default staff card the title takes value 0,
// the label "Tc Kimlik No" takes none, and the text beside it takes value 1.
report::ReportDocument buildDocument(const CardLayout& layout, const QSqlRecord& card, const QHash<QString, QString>& settings,
                                     const QImage& logo, const QImage& photo, const QString& pictureFolder)
{
    report::ReportLayout l;
    l.isRecord = true;
    l.showCompanyTitle = false;
    // The page is the card itself; with no margin, layout coordinates count from the card's
    // corner.
    l.pageSize = layout.size;
    l.landscape = false;
    l.margin = 0;
    l.record.boxes = layout.boxes;
    QVariantList values;
    for (const CardText& t : layout.texts) {
        report::RecordText rt;
        rt.text = t.text;
        rt.rect = t.rect;
        rt.pointSize = t.size;
        rt.bold = t.bold;
        rt.align = t.align;
        rt.wrap = t.wrap;
        if (!t.field.isEmpty()) {
            // The index is taken before the append below. A value has to be appended for every
            // field, even one that is not found, or the indexes of later texts would point at the
            // wrong values.
            rt.field = int(values.size());
            QVariant v;
            if (t.field.startsWith(QLatin1String("KOOP.")))
                v = settings.value(t.field.mid(5));
            else if (card.indexOf(t.field) >= 0)
                v = card.value(t.field);
            // Dates stay dates and are marked as such for the report; everything else goes over as
            // text, with null or an unknown column as an empty string.
            if (v.metaType().id() == QMetaType::QDate) rt.kind = report::ValueKind::Date;
            values.append(v.metaType().id() == QMetaType::QDate ? v : QVariant(v.isNull() ? QString() : v.toString()));
        }
        l.record.texts.append(rt);
    }
    QList<QImage> images;
    for (const CardImage& i : layout.images) {
        QImage img;
        if (i.source == QLatin1String("LOGO")) {
            img = logo;
        } else if (i.source == QLatin1String("FOTO")) {
            img = photo;
        } else if (i.source.startsWith(QLatin1String("DOSYA:"))) {
            // A picture of the layout is read only from the ID-card folder.
            const QString name = i.source.mid(6).trimmed();
            // The name comes from a file edited by hand and may contain "..", so the joined path
            // has to pass isInside before it is opened. A refused or empty name leaves img null.
            const QString file = pictureFolder + QLatin1Char('/') + name;
            if (!name.isEmpty() && paths::isInside(pictureFolder, file)) img = readImage(paths::findExisting(file));
        }
        if (img.isNull()) continue;   // nothing to draw there
        // Numbered by the pictures kept so far, not by layout position: when the logo is missing,
        // the photo gets index 0.
        l.record.images.append({int(images.size()), i.rect, i.frame});
        images.append(img);
    }
    report::ReportDocument doc(l);
    // The card prints nothing when no card matches.
    if (!card.isEmpty()) doc.addRecord(values, images);
    return doc;
}

QSqlRecord cardOfEnrolNumber(const QString& enrolNo)
{
    bool ok = false;
    // The typed text is compared as a number, so "0012" and "12" find the same card.
    const qlonglong n = enrolNo.trimmed().toLongLong(&ok);
    if (!ok) return {};
    const auto rows = recordkit::fetchAll(QStringLiteral("SELECT *  FROM KART WHERE PARMAKIZINO=?"), {n});
    return rows.empty() ? QSqlRecord() : rows.front();
}

// The layout is loaded before the query, so a bad layout file is reported without touching KART.
// When runCommand returns false, the method ends without a message of its own.
void print(QWidget* parent, bool visitor, const QString& enrolNo)
{
    CardLayout layout;
    QString error;
    if (!loadLayout(visitor, layout, &error)) {
        msg::error(parent, error);
        return;
    }
    QSqlRecord card;
    if (!runCommand(parent, [&] { card = cardOfEnrolNumber(enrolNo); })) return;
    if (card.isEmpty()) return;   // no card, no page
    report::showReport(parent, documentFor(layout, card));
}

void design(QWidget* parent, bool visitor, const QString& enrolNo)
{
    CardLayout layout;
    QString error;
    // Called mainly to create a missing file, so that the editor below has text to read; the
    // preview parses the editor's text instead of this layout.
    if (!loadLayout(visitor, layout, &error)) {
        msg::error(parent, error);
        return;
    }
    QSqlRecord card;
    if (!runCommand(parent, [&] { card = cardOfEnrolNumber(enrolNo); })) return;

    QDialog d(parent);
    d.setWindowTitle(visitor ? QStringLiteral("Ziyaretçi Kimlik Kart Dizayni") : QStringLiteral("Personel Kimlik Kart Dizayni"));
    d.resize(1000, 600);
    auto* box = new QVBoxLayout(&d);
    box->addWidget(new QLabel(QDir::toNativeSeparators(layoutFile(visitor)), &d));
    auto* row = new QHBoxLayout;
    auto* text = new QPlainTextEdit(&d);
    QFile in(paths::findExisting(layoutFile(visitor)));
    // The file's raw text is shown, not a rewritten layout, so spacing and key order made by hand
    // survive an edit.
    if (in.open(QIODevice::ReadOnly)) text->setPlainText(QString::fromUtf8(in.readAll()));
    text->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    row->addWidget(text, 1);
    auto* preview = new QLabel(&d);
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumWidth(420);
    row->addWidget(preview);
    box->addLayout(row, 1);
    auto* note = new QLabel(&d);
    box->addWidget(note);
    auto* buttons = new QDialogButtonBox(&d);
    QPushButton* show = buttons->addButton(QStringLiteral("Önizle"), QDialogButtonBox::ActionRole);
    QPushButton* save = buttons->addButton(QStringLiteral("Kaydet"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Kapat"), QDialogButtonBox::RejectRole);
    box->addWidget(buttons);

    // The preview shows the current card, or an empty card when there is none.
    auto render = [&]() -> bool {
        // Parses the editor's current text each time; on failure the note shows the reason and the
        // last good picture stays.
        CardLayout l;
        QString why;
        if (!parseLayout(text->toPlainText().toUtf8(), l, &why)) {
            note->setText(why);
            return false;
        }
        // buildDocument adds no page for a record without fields, so a record with KART's columns
        // and blank values stands in and the layout can still be seen.
        QSqlRecord sample = card;
        if (sample.isEmpty()) {
            sample = dm->database().record(QStringLiteral("KART"));
            for (int i = 0; i < sample.count(); ++i) sample.setValue(i, QString());
        }
        const report::ReportDocument doc = documentFor(l, sample);
        report::ReportRenderer r(doc);
        if (r.pageCount() > 0) preview->setPixmap(QPixmap::fromImage(r.pageImage(0, 300).scaledToWidth(400, Qt::SmoothTransformation)));
        // Also clears the reason left by an earlier failed attempt.
        note->setText(QStringLiteral("Alanlar: KART sütunları (ADI, SOYADI, KTCKIMLIK ...), KOOP.UNVANI; resimler: LOGO, FOTO, DOSYA:<ad>"));
        return true;
    };
    QObject::connect(show, &QPushButton::clicked, &d, [&] { render(); });
    QObject::connect(save, &QPushButton::clicked, &d, [&] {
        // Rendering first keeps text that parseLayout refuses out of the file; the note then
        // already holds the reason for the warning.
        if (!render()) {
            msg::warning(&d, note->text());
            return;
        }
        QSaveFile out(paths::findExisting(layoutFile(visitor)));
        if (!out.open(QIODevice::WriteOnly) || out.write(text->toPlainText().toUtf8()) < 0 || !out.commit()) {
            msg::error(&d, QStringLiteral("%1 yazılamadı (%2)").arg(QDir::toNativeSeparators(out.fileName()), out.errorString()));
            return;
        }
        msg::info(&d, QStringLiteral("Bilgiler Kayıt Edildi"));
    });
    // Only the closing button ends the dialog. Saving has no such connection, so the user can save
    // and go on editing.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Fills the preview before the dialog appears. The handlers capture local variables by
    // reference, which holds because exec returns before those go out of scope.
    render();
    d.exec();
}

} // namespace idcards
