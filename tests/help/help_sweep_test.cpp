// The sweep of earlier runs' help folders at its edges: a folder exactly as old as the minimum
// age goes, one a second younger stays; names that start like a help folder's but are shorter
// or longer than its pattern are never touched, however old.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ctime>
#include <string>

#include "help/help_folder.h"

namespace {

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A folder as an earlier run leaves it, with no lock file, changed `seconds` before `now`.
void leftFolder(const QString& path, std::time_t now, int seconds) {
    ASSERT_TRUE(QDir().mkdir(path)) << qPrintable(path);
    QFile file(path + "/help.qch");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const timespec when[2] = {{now - seconds, 0}, {now - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, local(path).c_str(), when, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(SweepEdges, AFolderExactlyAsOldAsTheMinimumGoesOneSecondYoungerStays) {
    const struct {
        const char* name;
        int minimum;
        int age;
        bool removed;
    } rows[] = {
        {"exactlyTheMinimum", 60, 60, true},
        {"oneSecondUnder", 60, 59, false},
        {"oneSecondOver", 60, 61, true},
        {"anotherMinimumExactly", 300, 300, true},
        {"anotherMinimumOneUnder", 300, 299, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The clock may pass a full second between making the folder and sweeping it; then the
        // age is one more than meant, and the row is tried again.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTemporaryDir base;
            const QString entry = base.filePath("project1-help-Ab12Cd");
            const std::time_t now = std::time(nullptr);
            leftFolder(entry, now, row.age);
            if (HasFatalFailure())
                return;
            const int removed = help::sweepStaleFolders(local(base.path()), row.minimum);
            if (std::time(nullptr) != now)
                continue;
            EXPECT_EQ(removed, row.removed ? 1 : 0);
            EXPECT_EQ(QFileInfo::exists(entry), !row.removed);
            break;
        }
    }
}

TEST(SweepEdges, NamesOfAnotherLengthAreNotHelpFolders) {
    QTemporaryDir base;
    const std::time_t now = std::time(nullptr);
    const char* const others[] = {"project1-help-",           "project1-help-Ab12C", "project1-help-Ab12Cd7",
                                  "project1-help-Ab12Cd-old", "project1-hel-Ab12Cd", "xproject1-help-Ab12C"};
    for (const char* name : others) leftFolder(base.filePath(name), now, 3600);
    leftFolder(base.filePath("project1-help-Zz99Yy"), now, 3600);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(help::sweepStaleFolders(local(base.path())), 1) << "only the folder of the pattern";
    EXPECT_FALSE(QFileInfo::exists(base.filePath("project1-help-Zz99Yy")));
    for (const char* name : others) EXPECT_TRUE(QFileInfo::exists(base.filePath(name))) << name;
}

}  // namespace
