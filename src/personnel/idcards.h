#pragma once
// Staff and visitor ID cards. Their layouts are the files PERKIM.frf and PERZIY.frf in the
// ID-card folder ("Kimlik Kartları"): a small JSON description of the card (size in
// millimetres, positioned texts with the card column they print, pictures, frames). Printing
// fills the layout from the card with the enrol number (QBAS: "SELECT * FROM KART WHERE
// PARMAKIZINO=:PANA") and the settings row, and shows the report preview. A missing layout
// file is written with the default layout first.
#include "reports/reportdocument.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSqlRecord>
#include <QString>

class QWidget;

namespace idcards {

struct CardText {
    QString text;       // printed before the value
    QString field;      // a KART column, "KOOP.<column>" for the settings row, or empty
    QRectF rect;        // millimetres
    double size = 7;
    bool bold = false;
    report::Align align = report::Align::Left;
    bool wrap = false;  // a text longer than the width goes on to further lines
};
struct CardImage {
    // "LOGO" (the settings row's logo), "FOTO" (the person's photo file) or "DOSYA:<name>"
    // (a picture file in the ID-card folder, such as the visitor card's background).
    QString source;
    QRectF rect;
    bool frame = false;
};
struct CardLayout {
    QSizeF size{85.6, 54};
    QList<CardText> texts;
    QList<CardImage> images;
    QList<QRectF> boxes;
};

// The layout file of the staff card (visitor false) or the visitor card.
QString layoutFile(bool visitor);
// The layout the program writes when the file is missing.
CardLayout defaultLayout(bool visitor);
QByteArray layoutBytes(const CardLayout& layout);
// Reads a layout; false with the reason when it is not one.
bool parseLayout(const QByteArray& bytes, CardLayout& layout, QString* error);
// Reads the layout file, writing the default first when it is missing; false with the reason
// when it cannot be read or written.
bool loadLayout(bool visitor, CardLayout& layout, QString* error);

// The printable card of one person (an empty card record gives a document with no page).
// settings holds the settings row's columns that the layout names, logo its picture, photo
// the person's photo; "DOSYA:" pictures are read from pictureFolder and never outside it.
report::ReportDocument buildDocument(const CardLayout& layout, const QSqlRecord& card, const QHash<QString, QString>& settings,
                                     const QImage& logo, const QImage& photo, const QString& pictureFolder);

// The card row of an enrol number as typed (empty when it is no number or matches no card).
QSqlRecord cardOfEnrolNumber(const QString& enrolNo);

// Loads the layout, fills it for the card and shows the preview (printing from there).
void print(QWidget* parent, bool visitor, const QString& enrolNo);
// Opens the layout file for editing, with a preview of the card.
void design(QWidget* parent, bool visitor, const QString& enrolNo);

} // namespace idcards
