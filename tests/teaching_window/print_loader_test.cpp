// The program's print preview goes through libproject1_print.so, loaded when first needed from
// beside the executable: this test binary links the program's loader, not the preview itself,
// and runs from a folder of its own where it puts the library and takes it away again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QWidget>

#include "errors/program_error.h"
#include "modal_answer.h"
#include "teaching_window/print_preview_library.h"

namespace {

QString besideUs() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libproject1_print.so"));
}

}  // namespace

TEST(PrintLoader, WithoutTheLibraryPrintingFailsByNameAndWithTheLibraryThePreviewOpens) {
    QFile::remove(besideUs());
    ASSERT_FALSE(QFile::exists(besideUs()));
    QWidget window;
    int setUps = 0;
    int deviceType = -1;
    const teaching_window::PagePainting setUp = [&](QPagedPaintDevice& device) {
        ++setUps;
        deviceType = device.devType();
    };
    const teaching_window::PagePainting paint = [](QPagedPaintDevice&) {};
    try {
        teaching_window::printPreviewThroughLibrary(&window, QStringLiteral("Лист"), setUp, paint);
        ADD_FAILURE() << "no error without the library";
    } catch (const errors::ProgramError& e) {
        EXPECT_EQ(e.message(), "Печать недоступна: не найдена библиотека libproject1_print.so");
    }
    EXPECT_EQ(setUps, 0);

    // Looked for again on the next print, once it is there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PRINT_LIBRARY), besideUs()));
    QString type, title;
    testsupport::ModalAnswerer answer(
        [&](QWidget* dialog) {
            type = QString::fromLatin1(dialog->metaObject()->className());
            title = dialog->windowTitle();
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        },
        1);
    teaching_window::printPreviewThroughLibrary(&window, QStringLiteral("Лист"), setUp, paint);
    QFile::remove(besideUs());
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(type, QStringLiteral("QPrintPreviewDialog"));
    EXPECT_EQ(title, QStringLiteral("Лист"));
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(deviceType, static_cast<int>(QInternal::Printer));
}
