// Hostile file-system objects at in.krs under the running window: each compute ends in its
// report (none freezes the window), the typed weights stay in the grid, a link's target is
// never written, and once the object is gone the next compute runs the whole sequence.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "form_fixture.h"
#include "modal_answer.h"
#include "qt_printers.h"

namespace {

using testsupport::ModalAnswerer;

const QByteArray VictimBytes("victim's own bytes");

QByteArray path8(const QString& path) {
    return QFile::encodeName(path);
}

// Ends the test process when the window blocks for good, so a freeze fails the test instead
// of hanging it until ctest gives up.
class FreezeWatchdog {
public:
    explicit FreezeWatchdog(const char* what)
        : m_thread([this, what] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(10), [this] { return m_finished; })) {
                  std::fprintf(stderr, "the window froze on %s\n", what);
                  std::_Exit(3);
              }
          }) {}
    ~FreezeWatchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

class HostileFilesTest;

struct Hostile {
    const char* name;
    bool sharedFolder;  // the exchange folder is writable by everyone (mode 1777)
    bool savePasses;    // the save writes (into a pipe); the load fails
    const char* report;
    // Puts the object at `at`; `elsewhere` is a private folder beside the exchange folder.
    void (*plant)(const QString& at, const QString& elsewhere);
};

void PrintTo(const Hostile& row, std::ostream* out) {
    *out << row.name;
}

void fifo(const QString& at, const QString&) {
    ASSERT_EQ(mkfifo(path8(at).constData(), 0600), 0);
}

void linkToFifo(const QString& at, const QString& elsewhere) {
    ASSERT_EQ(mkfifo(path8(elsewhere + "/pipe").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(elsewhere + "/pipe", at));
}

void danglingLink(const QString& at, const QString& elsewhere) {
    ASSERT_TRUE(QFile::link(elsewhere + "/victim", at));
}

void linkToFile(const QString& at, const QString& elsewhere) {
    QFile victim(elsewhere + "/victim");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    ASSERT_EQ(victim.write(VictimBytes), VictimBytes.size());
    victim.close();
    ASSERT_TRUE(QFile::link(victim.fileName(), at));
}

void socketFile(const QString& at, const QString&) {
    const QByteArray name = path8(at);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
}

void folder(const QString& at, const QString&) {
    ASSERT_TRUE(QDir().mkdir(at));
}

const Hostile hostiles[] = {
    {"fifo", false, true, "I/O error 11.", fifo},
    {"linkToFifo", false, true, "I/O error 11.", linkToFifo},
    {"fifoInSharedFolder", true, false, "File access denied.", fifo},
    {"danglingLinkInSharedFolder", true, false, "File access denied.", danglingLink},
    {"linkToFileInSharedFolder", true, false, "File access denied.", linkToFile},
    {"socket", false, false, "I/O error 6.", socketFile},
    {"directory", false, false, "File access denied.", folder},
};

class HostileFilesTest : public uitest::FormFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_exchange = QDir(folder()).filePath("exchange");
        m_elsewhere = QDir(folder()).filePath("elsewhere");
        ASSERT_TRUE(QDir().mkdir(m_exchange));
        ASSERT_TRUE(QDir().mkdir(m_elsewhere));
        form->setExchangeDirectory(m_exchange);
    }

    QString at() const { return QDir(m_exchange).filePath("in.krs"); }

    // Takes the object away: a folder, or anything else by its name.
    void removeObject() {
        if (!QDir().rmdir(at())) {
            ASSERT_EQ(unlink(path8(at()).constData()), 0);
        }
    }

    QString m_exchange;
    QString m_elsewhere;
};

TEST_P(HostileFilesTest, EndsInItsReportWithTheWeightsKept) {
    const Hostile& row = GetParam();
    row.plant(at(), m_elsewhere);
    if (HasFatalFailure())
        return;
    if (row.sharedFolder) {
        ASSERT_EQ(chmod(path8(m_exchange).constData(), 01777), 0);
    }
    typeIntoCell(form->sg, 2, 1, "5");
    typeIntoCell(form->sg, 4, 3, "7");
    const QStringList typed = cells(form->sg, 4);

    {
        FreezeWatchdog watchdog(row.name);
        ModalAnswerer answerer(testsupport::acceptDialog, 2);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.answered() > 0; }, 1000))
            << "no report within a second";
        QTest::qWait(150);  // room for a second report, which must not come
        ASSERT_EQ(answerer.answered(), 1) << answerer.texts().join(" | ").toStdString();
        EXPECT_EQ(answerer.texts().value(0), row.report);
    }
    EXPECT_FALSE(form->Timer2->enabled());

    // The typed weights are there; a save that ran has mirrored the upper half downwards.
    QStringList expected = typed;
    if (row.savePasses) {
        expected[(1 - 1) * 4 + (2 - 1)] = "5";
        expected[(3 - 1) * 4 + (4 - 1)] = "7";
    }
    EXPECT_EQ(cells(form->sg, 4), expected);
    EXPECT_EQ(form->graphState().WeightMatrix, graph::Matrix{}) << "nothing was loaded";
    EXPECT_EQ(cells(form->sr, 4), QStringList(16, "")) << "no growth after the failure";

    QFile victim(m_elsewhere + "/victim");
    if (row.plant == linkToFile) {
        ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
        EXPECT_EQ(victim.readAll(), VictimBytes) << "written through the link";
    }
    if (row.plant == danglingLink) {
        EXPECT_FALSE(victim.exists()) << "the link's target was created";
    }

    removeObject();
    compute();
    EXPECT_EQ(form->graphState().WeightMatrix[1][2], 5);
    EXPECT_EQ(form->graphState().WeightMatrix[4][3], 7);
    EXPECT_EQ(form->sr->cells(2, 1), "5");
}

INSTANTIATE_TEST_SUITE_P(AtTheExchangeName, HostileFilesTest, ::testing::ValuesIn(hostiles),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
