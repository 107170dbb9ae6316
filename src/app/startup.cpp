#include "app/startup.h"

#include "data/config.h"
#include "data/tdm.h"
#include "mainwindow/tfrmmain.h"

#include <QApplication>
#include <QMessageBox>

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kiru"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora Personel Devam Kontrol Programı (KIRU)"));
    Tdm module;
    try {
        module.openDefault();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), QString::fromUtf8(e.what()));
        return 1;
    }
    Tfrmmain frmmain;
    frmmain.show();
    const int rc = QApplication::exec();
    module.close();
    return rc;
}
