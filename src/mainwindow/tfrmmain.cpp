#include "mainwindow/tfrmmain.h"

Tfrmmain::Tfrmmain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Velmora Personel Devam Kontrol Programı (KIRU)"));
}
