// Saving a picture fails whole or not at all: on every failure the message names the file and
// the cause in Russian and nothing is left in the folder, neither a part of the picture nor a
// temporary file; on success the file holds exactly the bytes meant.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "noisy_picture.h"
#include "teaching_window/picture_export.h"

namespace {

// The tests save pictures into fresh temporary folders and compare the returned message, the names
// left in the folder, and the bytes and permissions of the file. A condition that would outlast
// one save, such as lost rights or a lowered size limit, is held by a guard object whose
// destructor undoes it before the folder is listed. A full or read-only file system needs a mount,
// so that case runs in a child process and is judged by what the child prints.
constexpr uid_t Nobody = 65534;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Both values go in through one arg() call, so a percent sign followed by a digit in the path is
// not taken for a second placeholder.
QString failure(const QString& path, const char* cause) {
    return text("Не удалось сохранить рисунок в файл «%1»: %2").arg(path, text(cause));
}

// Every name in the folder, hidden ones too, so a temporary file left behind shows.
QStringList namesIn(const QString& folder) {
    // Sorting by name makes two listings comparable as plain lists. Only the top level is read,
    // not the contents of subfolders.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with non-empty bytes only.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Root passes every permission check; the file-system identity of nobody, on this thread only,
// drops that. A user who is not root loses the right to write into the folder instead.
class NoRightToWrite {
public:
    explicit NoRightToWrite(const QString& folder) : m_folder(folder) {
        // Changing the file-system identity leaves the effective user id at 0, so the destructor's
        // same test takes the same branch and restores what was changed here.
        if (::geteuid() == 0) {
            ::setfsgid(Nobody);
            ::setfsuid(Nobody);
        } else {
            // Read and search stay allowed, so the folder can still be entered; only creating,
            // renaming and removing names in it is refused.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~NoRightToWrite() {
        if (::geteuid() == 0) {
            ::setfsuid(0);
            ::setfsgid(0);
        } else {
            // Without the write bit back, the temporary folder could not delete its own contents
            // at the end of the test.
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

private:
    QString m_folder;
};

// A file-size limit of 4 KB for this process while it stands.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        rlimit lowered = m_saved;
        lowered.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit covers every file this process writes, test reports included, so the object should
    // live no longer than the save itself.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

// Each row gives a way to spoil the target, a wrapper that runs the save under that condition, and
// the cause expected in the message. Each row runs for both suffixes in a new folder, so no row
// sees what another left behind.
TEST(PictureExport, EveryFailureNamesTheFileAndItsCauseAndLeavesTheFolderAsItWas) {
    const struct {
        const char* name;
        // Prepares the folder and returns the path to save to, relative to it.
        std::function<QString(const QString& folder)> prepare;
        // Runs the save under the condition the row is about.
        std::function<QString(const QString& folder, const std::function<QString()>& save)> under;
        const char* cause;
    } rows[] = {
        {"a missing folder", [](const QString&) { return text("нет такой папки/рисунок"); },
         [](const QString&, const auto& save) { return save(); }, "такой папки нет"},
        {"a file where the folder should be",
         [](const QString& folder) {
             QFile file(folder + "/файл");
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return text("файл/рисунок");
         },
         [](const QString&, const auto& save) { return save(); }, "в пути к файлу вместо папки стоит файл"},
        {"a folder at the file's name",
         [](const QString& folder) {
             // prepare does not know which suffix comes next, so it makes a folder for both; the
             // one not being saved to simply belongs to the listing taken beforehand.
             EXPECT_TRUE(QDir(folder).mkdir(text("рисунок.png")));
             EXPECT_TRUE(QDir(folder).mkdir(text("рисунок.svg")));
             return text("рисунок");
         },
         [](const QString&, const auto& save) { return save(); }, "на месте файла стоит папка"},
        {"no right to write", [](const QString&) { return text("рисунок"); },
         [](const QString& folder, const auto& save) {
             // The returned message is built before this guard is destroyed, so the whole save
             // runs without the rights and the caller gets them back.
             const NoRightToWrite refused(folder);
             return save();
         },
         "нет прав на запись в эту папку или в этот файл"},
        {"a file-size limit", [](const QString&) { return text("рисунок"); },
         [](const QString&, const auto& save) {
             const FileSizeLimit limit;
             return save();
         },
         "файл больше, чем разрешено для одного файла"},
    };
    // The size-limit row works only while this picture takes more than 4096 bytes both as PNG and
    // as SVG; a smaller one would be saved without an error.
    const QImage picture = noisyPicture();
    for (const auto& row : rows) {
        for (const char* suffix : {".png", ".svg"}) {
            SCOPED_TRACE(std::string(row.name) + ", " + suffix);
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            // The suffix is added to the relative name: «файл/рисунок» becomes «файл/рисунок.png»
            // inside the temporary folder.
            const QString path = folder.filePath(row.prepare(folder.path()) + suffix);
            // Listed after prepare, so the obstacles it made are expected to remain, and anything
            // else in the later listing comes from the save.
            const QStringList before = namesIn(folder.path());
            const QString error =
                row.under(folder.path(), [&] { return teaching_window::saveBitmap(path, picture); });
            EXPECT_EQ(error, failure(path, row.cause));
            EXPECT_EQ(namesIn(folder.path()), before);
        }
    }
}

TEST(PictureExport, TheFileHoldsExactlyTheBytesMeantWithTheUsualPermissions) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    // The bytes are the PNG signature and 100000 letters, 100008 in all, and not a valid picture:
    // exportFile must write what it is given without decoding it. The signature holds a line-end
    // pair, so any newline translation would show.
    const QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100000, 'x');
    // The umask belongs to the whole process. Setting it to 022 makes the expected mode
    // independent of the machine: 0666 without 022 is 0644. The call below is wrapped so that an
    // exception cannot skip the restoring line.
    const mode_t mask = ::umask(022);
    EXPECT_NO_THROW(teaching_window::exportFile(path, bytes));
    ::umask(mask);
    EXPECT_EQ(contentOf(path), bytes);
    EXPECT_EQ(namesIn(folder.path()), QStringList{QStringLiteral("picture.png")});
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // st_mode also carries the file type; the mask 07777 keeps the permission bits alone.
    EXPECT_EQ(status.st_mode & 07777, 0644u) << "a new file: what the umask leaves of rw for everyone";
}

TEST(PictureExport, SavingOverAFileKeepsItsPermissionsAndSavingThroughALinkKeepsTheLink) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("picture.png"));
    const QString link = folder.filePath(QStringLiteral("link.png"));
    {
        // The inner block closes the file, which flushes the old bytes before the mode is changed
        // and the new picture is written.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old picture");
    }
    // 0600 differs from the 0644 that a new file gets under the common umask 022, so a replacement
    // that forgot the old mode would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(target, link));

    teaching_window::exportFile(link, QByteArray("new picture"));
    EXPECT_EQ(contentOf(target), QByteArray("new picture"));
    // Moving a finished temporary file onto the link's own name would turn the link into a plain
    // file and leave the target with its old bytes.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(namesIn(folder.path()),
              QStringList({QStringLiteral("link.png"), QStringLiteral("picture.png")}));
}

TEST(PictureExport, APngOrSvgSavedWholeReadsBackAsThePicture) {
    QTemporaryDir folder;
    const QImage picture = noisyPicture();
    const QString png = folder.filePath(QStringLiteral("picture.png"));
    ASSERT_EQ(teaching_window::saveBitmap(png, picture), QString());
    // An image read from a PNG may come back in another pixel format, and QImage compares unequal
    // across most formats, so it is converted first.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), picture);
    const QString svg = folder.filePath(QStringLiteral("picture.svg"));
    ASSERT_EQ(teaching_window::saveBitmap(svg, picture), QString());
    EXPECT_TRUE(contentOf(svg).trimmed().endsWith("</svg>")) << "the document is complete";
}

// A small file system that only the child sees: mounted in a mount namespace of its own, so
// nothing of it outlives the child. Empty when this machine allows no such mount.
QString runOnSmallFileSystem(const QString& options, const QString& folder, const QString& file) {
    QProcess child;
    // The word sh after the script becomes $0, so options, folder, child program and file name are
    // $1 to $4. With the file picture.png the child receives the path folder/picture.png. Passing
    // them as arguments, in quotes, keeps spaces in a path from splitting it.
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                 QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o \"$1\" none \"$2\" || exit 3; exec \"$3\" \"$2/$4\""),
                 QStringLiteral("sh"), options, folder, QStringLiteral(PICTURE_EXPORT_CHILD), file});
    // A failed mount (exit code 3), a crash, a timeout and a child that returns an error all end
    // as an empty string. The child must therefore exit with 0 even when the save fails, or its
    // message is lost.
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QString();
    return QString::fromUtf8(child.readAllStandardOutput());
}

TEST(PictureExport, AFullOrReadOnlyFileSystemIsNamedAndNothingIsLeftOnIt) {
    QTemporaryDir folder;
    // The probe uses a writable 64 KB system; only an answer from it shows that an empty result in
    // the rows below is a failure and not a missing right to mount.
    if (runOnSmallFileSystem(QStringLiteral("size=64k"), folder.path(), QStringLiteral("probe.png"))
            .isEmpty())
        GTEST_SKIP() << "this machine allows no tmpfs in a mount namespace of a child";
    const struct {
        const char* name;
        const char* options;
        const char* cause;
    } rows[] = {
        {"full", "size=16k", "недостаточно места на диске"},
        {"read-only", "ro,size=64k", "файловая система доступна только для чтения"},
    };
    for (const auto& row : rows) {
        for (const char* file : {"picture.png", "picture.svg"}) {
            SCOPED_TRACE(std::string(row.name) + ", " + file);
            const QString path = folder.path() + "/" + file;
            const QString output = runOnSmallFileSystem(QString::fromUtf8(row.options), folder.path(), file);
            // Two line ends follow the message: one closes its line, the other is the empty line
            // where names of leftover files would stand.
            EXPECT_EQ(output, failure(path, row.cause) + "\n\n") << "the message, then no file at all";
        }
    }
    EXPECT_EQ(namesIn(folder.path()), QStringList()) << "the mounts were the child's alone";
}

}  // namespace
