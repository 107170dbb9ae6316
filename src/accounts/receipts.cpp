#include "accounts/receipts.h"

#include <QAction>
#include <QMenu>

namespace accounts {

void addReceiptCommands(QMenu* menu, Tfrmodeme*)
{
    for (const char* caption : {"Makbuz Bas (1 li)", "Makbuz Bas (2 li)", "Makbuz Bas (3 li)", "Toplu Makbuz Basımı",
                                "Tahakkuk Makbuzu", "Makbuz Bas (2 li) Özel", "Makbuz Bas (2 li) Özel 2", "Makbuz Bas (3 li) ",
                                "Makbuz Bas Özel", "Makbuz Bas 1 İngilizce", "Makbuz Bas 2 İngilizce"})
        menu->addAction(QString::fromUtf8(caption))->setEnabled(false);
}

} // namespace accounts
