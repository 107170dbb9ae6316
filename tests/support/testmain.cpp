#include "data/programstyle.h"
#include "data/turkishlocale.h"

#include <QApplication>

#include <gtest/gtest.h>

// Test programs run with a real application object (offscreen), so that screens, pictures
// and fonts work as in the program.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kiru"));
    // As the program does: numbers are Turkish whatever the machine's language.
    useTurkishLocale();
    useProgramStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
