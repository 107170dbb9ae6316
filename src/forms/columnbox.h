#pragma once
// A drop-down whose list is a small table: one row per choice under column headings, the box
// showing the chosen row's first column (its code). Choosing a row from the list emits the
// box's activated signal, on which a screen moves the focus on.
#include <QStringList>

#include <vector>

class QComboBox;

namespace columnbox {

// Fills (or refills) box with rows (each as many texts as there are headings); an empty first
// row when emptyFirst. The box keeps the text it had.
void fill(QComboBox* box, const QStringList& headings, const std::vector<QStringList>& rows, bool emptyFirst);

// The rows of a query of code and name columns, for fill().
std::vector<QStringList> queryRows(const QString& sql);

} // namespace columnbox
