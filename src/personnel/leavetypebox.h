#pragma once
// The leave-type drop-down of the leave screens: the TATIL list with the columns "Sira" and
// "İzin Adi", ordered by SIRA; the box's text is the chosen type's name.
class QComboBox;

namespace leave {
// Fills (or refills) box with the leave types; an empty first item when emptyFirst. The text
// typed or chosen before stays.
void fillLeaveTypeBox(QComboBox* box, bool emptyFirst);
} // namespace leave
