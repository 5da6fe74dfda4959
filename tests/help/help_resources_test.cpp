// The help's files are embedded in every executable that links the help library.
#include <gtest/gtest.h>

#include <QFile>

#include "help/help_launcher.h"
#include "help/help_resources.h"

namespace {

QByteArray resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

TEST(HelpResources, compiledHelpIsEmbeddedAsAQtHelpDatabase) {
    help::initHelpResources();
    ASSERT_TRUE(QFile(QStringLiteral(":/help/help.qch")).exists());
    // A compressed help file is an SQLite database.
    EXPECT_TRUE(resource(":/help/help.qch").startsWith("SQLite format 3"));
}

TEST(HelpResources, badgeIsEmbeddedAsAJpegStream) {
    help::initHelpResources();
    ASSERT_TRUE(QFile(QStringLiteral(":/help/help_badge.jpg")).exists());
    EXPECT_TRUE(resource(":/help/help_badge.jpg").startsWith("\xFF\xD8\xFF"));
}

TEST(HelpResources, programWideLauncherIsOneObject) {
    EXPECT_EQ(&help::launcher(), &help::launcher());
    EXPECT_EQ(help::launcher().window(), nullptr);
}

}  // namespace
