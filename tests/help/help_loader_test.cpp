// The program's help goes through libproject1_help.so, loaded when the help is first opened from
// beside the executable, and the compiled help document comes with that library: this test
// binary links the program's loader, not the help window itself, and runs from a folder of its
// own where it puts the library.
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "errors/program_error.h"
#include "help/help_launcher.h"

namespace {

QString besideUs() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libproject1_help.so"));
}

}  // namespace

TEST(HelpLoader, WithoutTheLibraryTheHelpFailsByNameAndWithItTheHelpAndItsDocumentCome) {
    QFile::remove(besideUs());
    ASSERT_FALSE(QFile::exists(besideUs()));
    const QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    help::HelpLauncher launcher(QStringLiteral(":/help/help.qch"), base.path());

    QString failure;
    try {
        launcher.open();
    } catch (const errors::ProgramError& error) {
        failure = QString::fromUtf8(error.what());
    }
    EXPECT_EQ(failure, QString::fromUtf8(
                           "Не удалось открыть справку: не найдена библиотека справки libproject1_help.so."));
    EXPECT_EQ(launcher.window(), nullptr);
    EXPECT_TRUE(QDir(base.path()).isEmpty()) << "the failed opening leaves its folder behind";
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/help/help.qch"))) << "the document lies outside the library";

    // Looked for again on the next opening, once it is there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(HELP_LIBRARY), besideUs()));
    launcher.open();
    QFile::remove(besideUs());
    ASSERT_NE(launcher.window(), nullptr);
    EXPECT_TRUE(launcher.window()->isVisible());
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/help.qch")));
    EXPECT_TRUE(QFile::exists(launcher.folder() + QStringLiteral("/help.qch")));
    launcher.close();
}
