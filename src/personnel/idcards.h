#pragma once
// Staff and visitor ID cards: the layouts PERKIM and PERZIY in the ID-card folder, filled
// from the card with the given enrol number and the settings row.
#include <QString>

class QWidget;

namespace idcards {

// Loads the layout, fills it for the card and shows the preview (printing from there).
void print(QWidget* parent, bool visitor, const QString& enrolNo);
// Loads the layout and opens it for editing.
void design(QWidget* parent, bool visitor, const QString& enrolNo);

} // namespace idcards
