// Test main: one QApplication on the offscreen platform for every test of the executable, with
// Qt's Russian texts loaded as the program loads them, and a watchdog that fails a test whose
// modal dialog nobody answers.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/fonts.h"
#include "app/qt_translations.h"
#include "modal_watchdog.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    app::registerFontSubstitutes();
    app::installQtTranslations();
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ModalWatchdog);
    return RUN_ALL_TESTS();
}
