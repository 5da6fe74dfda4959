// The help's files are embedded in every executable that links the help library.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "help/help_launcher.h"
#include "help/help_resources.h"
#include "help/help_viewer.h"
#include "help/help_window.h"

namespace {

QByteArray resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

TEST(HelpResources, compiledHelpIsEmbeddedAsAQtHelpDatabase) {
    help::helpViewer();
    ASSERT_TRUE(QFile(QStringLiteral(":/help/help.qch")).exists());
    // A compressed help file is an SQLite database.
    EXPECT_TRUE(resource(":/help/help.qch").startsWith("SQLite format 3"));
}

TEST(HelpResources, badgeIsEmbeddedAsAJpegStream) {
    help::initHelpResources();
    ASSERT_TRUE(QFile(QStringLiteral(":/help/help_badge.jpg")).exists());
    EXPECT_TRUE(resource(":/help/help_badge.jpg").startsWith("\xFF\xD8\xFF"));
}

int visibleHelpWindows() {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<help::HelpWindow*>(window) && window->isVisible() ? 1 : 0;
    return shown;
}

TEST(HelpResources, programWideHelpIsClosedAtStartAndOpensOneWindowHoweverOftenAsked) {
    EXPECT_EQ(help::launcher().window(), nullptr);
    EXPECT_EQ(visibleHelpWindows(), 0);
    help::launcher().open();
    help::launcher().open();
    QWidget* window = help::launcher().window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(visibleHelpWindows(), 1);
    EXPECT_EQ(window->windowTitle(), help::HelpWindow::pageTitle());
    // The embedded help is written under the system's temporary folder, and removed on closing.
    const QString folder = help::launcher().folder();
    EXPECT_TRUE(folder.startsWith(QDir::tempPath() + QLatin1Char('/'))) << folder.toStdString();
    help::launcher().close();
    EXPECT_EQ(visibleHelpWindows(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

}  // namespace
