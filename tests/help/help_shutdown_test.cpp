// The help on the way out: closing while searches run, the temporary folder chosen from TMPDIR,
// the folder's lock, and the sweep at start that removes what earlier runs left behind without
// following any link.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "help/help_folder.h"
#include "help/help_launcher.h"
#include "help/help_window.h"
#include "help_wait.h"

namespace {

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The window is closed and destroyed while searches typed into its search form are still
// running or queued, over and over: nothing may crash, and the folder goes each time.
TEST(HelpShutdown, ClosingWhileSearchesRunIsSafeAndLeavesNoFolder) {
    QTemporaryDir base;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        help::HelpLauncher launcher(QStringLiteral(":/help/help.qch"), base.path());
        launcher.open();
        help::HelpWindow* window = launcher.helpWindow();
        ASSERT_NE(window, nullptr);
        QHelpSearchEngine* search = window->engine()->searchEngine();
        auto* input = search->queryWidget()->findChild<QLineEdit*>();
        ASSERT_NE(input, nullptr);
        // Let the indexer get going on some rounds and catch it at the start on others.
        if (round % 3 == 1)
            helptest::waitUntil([] { return false; }, 5 * round);
        for (const char* words : {"остова", "вершин", "диагональ", "Краскала"}) {
            input->setText(QString::fromUtf8(words));
            QTest::keyClick(input, Qt::Key_Return);
        }
        if (round % 2 == 1)
            QCoreApplication::processEvents();
        const QString folder = launcher.folder();
        launcher.close();
        EXPECT_EQ(launcher.window(), nullptr);
        EXPECT_FALSE(QFileInfo::exists(folder)) << qPrintable(folder);
    }
    EXPECT_TRUE(QDir(base.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Closed right after opening, before a single event is handled (the user closes the program
// at once after F1): the window is hidden at once, and its widgets and the engine go only after
// Qt Help's background work has ended, with the search index built rather than cancelled.
TEST(HelpShutdown, ClosingRightAfterOpeningLetsTheBackgroundWorkEndFirst) {
    QTemporaryDir base;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        help::HelpLauncher launcher(QStringLiteral(":/help/help.qch"), base.path());
        launcher.open();
        help::HelpWindow* window = launcher.helpWindow();
        ASSERT_NE(window, nullptr);
        QHelpEngine* engine = window->engine();
        QSignalSpy indexed(engine->searchEngine(), &QHelpSearchEngine::indexingFinished);
        struct {
            bool seen = false;
            bool visible = true;
            bool creatingContents = true;
            bool creatingIndex = true;
            qsizetype indexingRunsFinished = 0;
        } atTeardown;
        // The contents widget is among the first of the engine's parts to go.
        QObject::connect(engine->contentWidget(), &QObject::destroyed, [&] {
            atTeardown = {true, window->isVisible(), engine->contentModel()->isCreatingContents(),
                          engine->indexModel()->isCreatingIndex(), indexed.count()};
        });
        launcher.close();
        ASSERT_TRUE(atTeardown.seen);
        EXPECT_FALSE(atTeardown.visible);
        EXPECT_FALSE(atTeardown.creatingContents);
        EXPECT_FALSE(atTeardown.creatingIndex);
        EXPECT_EQ(atTeardown.indexingRunsFinished, 1);
    }
}

// Qt starts no indexing run, and sends no signal, when the collection's folder has gone; the
// window must then not count on a run and wait for it at its end.
TEST(HelpShutdown, AnIndexingRunQtNeverStartsIsNotWaitedFor) {
    auto folder = std::make_unique<QTemporaryDir>();
    const QString qch = folder->filePath(QStringLiteral("help.qch"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/help/help.qch"), qch));
    auto engine = std::make_unique<QHelpEngine>(folder->filePath(QStringLiteral("help.qhc")));
    engine->setReadOnly(false);
    ASSERT_TRUE(engine->setupData());
    ASSERT_TRUE(engine->registerDocumentation(qch));
    ASSERT_TRUE(engine->setupData());
    QSignalSpy started(engine->searchEngine(), &QHelpSearchEngine::indexingStarted);
    folder.reset();
    help::HelpWindow window(engine.release(), help::HelpLauncher::pageUrl());
    EXPECT_TRUE(helptest::waitUntil([&] { return !window.busy(); }))
        << "still busy; indexing runs started: " << started.count();
    EXPECT_EQ(started.count(), 0);
}

// Sets TMPDIR for the life of the object; nullopt unsets it.
class TmpdirAs {
public:
    explicit TmpdirAs(const std::optional<std::string>& value) {
        if (const char* old = std::getenv("TMPDIR"))
            m_saved = old;
        value ? setenv("TMPDIR", value->c_str(), 1) : unsetenv("TMPDIR");
    }
    ~TmpdirAs() { m_saved ? setenv("TMPDIR", m_saved->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    std::optional<std::string> m_saved;
};

TEST(TemporaryBase, OnlyAnAbsoluteExistingWritableFolderIsTaken) {
    QTemporaryDir scratch;
    const std::string good = local(scratch.path());
    const std::string plainFile = good + "/plain";
    QFile(QString::fromStdString(plainFile)).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkdir(scratch.filePath("relative")));
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    const struct {
        const char* name;
        std::optional<std::string> tmpdir;
        std::string expected;
    } rows[] = {
        {"unset", std::nullopt, "/tmp"},  {"empty", "", "/tmp"},
        {"absoluteFolder", good, good},   {"relativeFolderThatExists", "relative", "/tmp"},
        {"dotFolder", ".", "/tmp"},       {"missingFolder", good + "/missing", "/tmp"},
        {"plainFile", plainFile, "/tmp"},
    };
    for (const auto& row : rows) {
        TmpdirAs tmpdir(row.tmpdir);
        EXPECT_EQ(help::temporaryBase(), row.expected) << row.name;
    }
    QDir::setCurrent(QDir::rootPath());
}

TEST(TemporaryBase, TheProgramsHelpNeverGoesIntoTheWorkingFolder) {
    QTemporaryDir working;
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    {
        TmpdirAs tmpdir(std::string("missing-relative"));
        help::launcher().open();
        const QString folder = help::launcher().folder();
        EXPECT_TRUE(folder.startsWith(QStringLiteral("/tmp/project1-help-"))) << qPrintable(folder);
        help::releaseProgramHelp();
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    EXPECT_TRUE(QDir(working.path()).isEmpty());
    QDir::setCurrent(QDir::rootPath());
}

TEST(HelpFolder, IsLockedWhileItLivesAndRemovedWithIt) {
    QTemporaryDir base;
    std::string path;
    {
        const help::HelpFolder folder(local(base.path()));
        path = folder.path();
        struct stat info {};
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        const int lock = open((path + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(lock, 0);
        EXPECT_NE(flock(lock, LOCK_EX | LOCK_NB), 0) << "the folder's lock is not held";
        close(lock);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

// What an earlier run left in the temporary folder, and whether the sweep removes it.
struct Leftover {
    const char* name;
    bool removed;
    // Makes the entry `entry` in `base`; `outside` is a folder beside base for link targets.
    void (*make)(const QString& entry, const QString& outside);
    int ageSeconds = 120;
};

void ageTo(const QString& path, int seconds) {
    const timespec when[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, local(path).c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << qPrintable(path);
}

void writeFile(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

void helpFiles(const QString& entry, const QString&) {
    ASSERT_TRUE(QDir().mkdir(entry));
    writeFile(entry + "/help.qch");
    writeFile(entry + "/help.qhc");
}

void withUnlockedLock(const QString& entry, const QString& outside) {
    helpFiles(entry, outside);
    writeFile(entry + "/lock", "");
}

// The lock file of a run that still lives: held through a descriptor of its own, which this
// test keeps open (a separate open file, so it excludes this process's sweep as well).
int heldLock = -1;
void withHeldLock(const QString& entry, const QString& outside) {
    withUnlockedLock(entry, outside);
    heldLock = open(local(entry + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(heldLock, LOCK_EX | LOCK_NB), 0);
}

void withLinksOut(const QString& entry, const QString& outside) {
    helpFiles(entry, outside);
    writeFile(outside + "/precious");
    ASSERT_TRUE(QDir().mkdir(outside + "/tree"));
    writeFile(outside + "/tree/precious");
    ASSERT_TRUE(QFile::link(outside + "/precious", entry + "/file-link"));
    ASSERT_TRUE(QFile::link(outside + "/tree", entry + "/folder-link"));
    ASSERT_TRUE(QFile::link(outside + "/precious", entry + "/lock"));
    ASSERT_TRUE(QDir().mkdir(entry + "/inner"));
    ASSERT_TRUE(QFile::link(outside + "/tree", entry + "/inner/folder-link"));
}

void linkToAnOldFolder(const QString& entry, const QString& outside) {
    helpFiles(outside + "/target", outside);
    ageTo(outside + "/target", 120);
    ASSERT_TRUE(QFile::link(outside + "/target", entry));
}

void plainFile(const QString& entry, const QString&) {
    writeFile(entry);
}

const Leftover leftovers[] = {
    {"oldWithoutLockFile", true, helpFiles},
    {"oldWithUnlockedLockFile", true, withUnlockedLock},
    {"oldButLockHeldByALiveRun", false, withHeldLock},
    {"unlockedButYoungerThanAMinute", false, withUnlockedLock, 20},
    {"oldWithLinksPointingOut", true, withLinksOut},
    {"linkToAnOldFolder", false, linkToAnOldFolder},
    {"plainFileWithTheName", false, plainFile},
};

void PrintTo(const Leftover& row, std::ostream* out) {
    *out << row.name;
}

class Sweep : public ::testing::TestWithParam<Leftover> {
protected:
    void TearDown() override {
        if (heldLock >= 0)
            close(heldLock);
        heldLock = -1;
    }
};

TEST_P(Sweep, RemovesOnlyStaleFoldersOfThisUserAndFollowsNoLink) {
    const Leftover& row = GetParam();
    QTemporaryDir scratch;
    const QString base = scratch.filePath("tmp");
    const QString outside = scratch.filePath("outside");
    ASSERT_TRUE(QDir().mkdir(base));
    ASSERT_TRUE(QDir().mkdir(outside));
    const QString entry = base + "/project1-help-Ab12Cd";
    row.make(entry, outside);
    if (HasFatalFailure())
        return;
    if (QFileInfo(entry).isDir() && !QFileInfo(entry).isSymLink())
        ageTo(entry, row.ageSeconds);
    // Not of the pattern: never looked at, however old.
    const QString other = base + "/project1-helper-Ab12Cd";
    helpFiles(other, outside);
    ageTo(other, 3600);

    EXPECT_EQ(help::sweepStaleFolders(local(base)), row.removed ? 1 : 0);
    EXPECT_EQ(QFileInfo::exists(entry) || QFileInfo(entry).isSymLink(), !row.removed);
    EXPECT_TRUE(QFileInfo::exists(other));
    // Whatever a link pointed at is untouched.
    if (row.make == withLinksOut) {
        EXPECT_TRUE(QFileInfo(outside + "/precious").isFile());
        EXPECT_TRUE(QFileInfo(outside + "/tree/precious").isFile());
    }
    if (row.make == linkToAnOldFolder) {
        EXPECT_TRUE(QFileInfo(outside + "/target/help.qch").isFile()) << "the sweep went through the link";
    }
}

INSTANTIATE_TEST_SUITE_P(Leftovers, Sweep, ::testing::ValuesIn(leftovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SweepOwnership, AFolderOfAnotherUserStays) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the folder away";
    QTemporaryDir scratch;
    const QString entry = scratch.filePath("project1-help-Zz99Yy");
    helpFiles(entry, scratch.path());
    ASSERT_EQ(chown(local(entry).c_str(), 65534, 65534), 0);
    ageTo(entry, 120);
    EXPECT_EQ(help::sweepStaleFolders(local(scratch.path())), 0);
    EXPECT_TRUE(QFileInfo::exists(entry + "/help.qch"));
}

}  // namespace
