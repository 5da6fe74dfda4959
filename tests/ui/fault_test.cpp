// File failures of the exchange file provoked under the running window, each in a way that
// holds when the tests run as root: every one gives exactly one report with its exact text,
// leaves the window usable, and the next compute after the cause is gone runs the whole sequence.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>

#include "form_fixture.h"
#include "modal_answer.h"
#include "platform/picture_box.h"
#include "platform/step_button.h"
#include "qt_printers.h"
#include "reconnect.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::records;

constexpr int32_t D = graph::NoEdge;
constexpr uid_t Nobody = 65534;
constexpr long SysfsMagic = 0x62656572;

// Root passes every permission check, so the refusal comes from file-system identities of
// nobody on the user-interface thread only: setfsuid acts per thread and drops the
// capabilities that override file permissions while it is in force.
void becomeNobodyForFiles() {
    setfsgid(Nobody);
    setfsuid(Nobody);
}

void becomeRootForFilesAgain() {
    setfsuid(0);
    setfsgid(0);
}

// Lowers the soft descriptor limit to the lowest free descriptor number, so that every number
// below the limit is taken and the next open() fails with EMFILE.
class DescriptorLimit {
public:
    bool lower() {
        if (getrlimit(RLIMIT_NOFILE, &m_saved) != 0)
            return false;
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree < 0)
            return false;
        ::close(lowestFree);
        rlimit lowered = m_saved;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        m_lowered = setrlimit(RLIMIT_NOFILE, &lowered) == 0;
        return m_lowered;
    }

    void restore() {
        if (m_lowered)
            setrlimit(RLIMIT_NOFILE, &m_saved);
        m_lowered = false;
    }

private:
    rlimit m_saved{};
    bool m_lowered = false;
};

class FaultTest;
struct Fault;
void PrintTo(const Fault& fault, std::ostream* out);

struct Fault {
    const char* name;
    const char* report;
    // WeightMatrix[1][2] after the failure: a load cut short has stored the entries before it.
    int32_t storedAt12;
    // Sets up the cause before the press; false (with a failed assertion) when it cannot.
    std::function<void(FaultTest&)> provoke;
    // Takes the cause away once the report is shown.
    std::function<void(FaultTest&)> remove;
};

class FaultTest : public uitest::FormFixture, public ::testing::WithParamInterface<Fault> {
public:
    // The rows of the table act on the window and its folder.
    using FormFixture::exchangeFile;
    using FormFixture::folder;
    using FormFixture::form;

    void TearDown() override {
        // A failed assertion may leave a lowered limit or another identity behind.
        limit.restore();
        becomeRootForFilesAgain();
        chmod(QFile::encodeName(folder()).constData(), 0700);
        FormFixture::TearDown();
    }

    QString path(const QString& name) const { return QDir(folder()).filePath(name); }

    // The folder reachable for nobody, so that a refusal concerns the file or the folder
    // where it is created and not the way there.
    void openFolderToEveryone() { ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0755), 0); }

    // The sequence with the real save step, then something that happens to the file before
    // the load step runs, as another program might do.
    void betweenSaveAndLoad(std::function<void()> act) {
        testsupport::reconnect(form->SpeedButton1, &platform::StepButton::clicked, [this, act] {
            form->SpeedButton1Click();
            act();
        });
    }

    void restoreSaveStep() {
        testsupport::reconnect(form->SpeedButton1, &platform::StepButton::clicked,
                               [this] { form->SpeedButton1Click(); });
    }

    DescriptorLimit limit;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

void expectErrno(const QString& file, int flags, std::initializer_list<int> refusals) {
    errno = 0;
    const int fd = ::open(QFile::encodeName(file).constData(), flags | O_CLOEXEC, 0666);
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    EXPECT_LT(fd, 0) << "the cause does not hold on this machine";
    EXPECT_TRUE(std::find(refusals.begin(), refusals.end(), error) != refusals.end()) << "errno " << error;
}

const Fault faults[] = {
    {"folderWhereTheFileShouldBe", "File access denied.", 0,
     [](FaultTest& t) { ASSERT_TRUE(QDir(t.folder()).mkdir("in.krs")); },
     [](FaultTest& t) { ASSERT_TRUE(QDir(t.folder()).rmdir("in.krs")); }},
    {"fullDisk", "Disk full.", 0,
     [](FaultTest& t) { ASSERT_TRUE(QFile::link("/dev/full", t.exchangeFile())); },
     [](FaultTest& t) { ASSERT_TRUE(QFile::remove(t.exchangeFile())); }},
    {"missingDirectory", "Invalid filename.", 0,
     [](FaultTest& t) { t.form->setExchangeDirectory(t.path("missing")); },
     [](FaultTest& t) { t.form->setExchangeDirectory(t.folder()); }},
    {"directoryIsAFile", "Invalid filename.", 0,
     [](FaultTest& t) {
         QFile plain(t.path("plain"));
         ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
         t.form->setExchangeDirectory(t.path("plain"));
     },
     [](FaultTest& t) { t.form->setExchangeDirectory(t.folder()); }},
    {"tooManyOpenFiles", "Too many open files.", 0,
     [](FaultTest& t) {
         ASSERT_TRUE(t.limit.lower());
         errno = 0;
         const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
         const int error = errno;
         if (probe >= 0)
             ::close(probe);
         ASSERT_EQ(error, EMFILE) << "the lowered limit does not hold";
     },
     [](FaultTest& t) { t.limit.restore(); }},
    {"folderNotWritableForTheUser", "File access denied.", 0,
     [](FaultTest& t) {
         t.openFolderToEveryone();
         ASSERT_TRUE(QDir(t.folder()).mkdir("locked"));
         ASSERT_EQ(chmod(QFile::encodeName(t.path("locked")).constData(), 0555), 0);
         t.form->setExchangeDirectory(t.path("locked"));
         becomeNobodyForFiles();
         expectErrno(t.path("locked/in.krs"), O_RDWR | O_CREAT | O_TRUNC, {EACCES});
     },
     [](FaultTest& t) {
         becomeRootForFilesAgain();
         t.form->setExchangeDirectory(t.folder());
     }},
    {"readOnlyFileForTheUser", "File access denied.", 0,
     [](FaultTest& t) {
         t.openFolderToEveryone();
         QFile old(t.exchangeFile());
         ASSERT_TRUE(old.open(QIODevice::WriteOnly));
         old.close();
         ASSERT_EQ(chmod(QFile::encodeName(t.exchangeFile()).constData(), 0444), 0);
         becomeNobodyForFiles();
         expectErrno(t.exchangeFile(), O_RDWR | O_CREAT | O_TRUNC, {EACCES});
     },
     [](FaultTest&) { becomeRootForFilesAgain(); }},
    {"kernelFileSystemRefusesNewFiles", "File access denied.", 0,
     [](FaultTest& t) {
         struct statfs info {};
         if (statfs("/sys", &info) != 0 || info.f_type != SysfsMagic)
             GTEST_SKIP() << "no sysfs at /sys";
         // sysfs creates no files from user space, root or not.
         t.form->setExchangeDirectory("/sys");
     },
     [](FaultTest& t) { t.form->setExchangeDirectory(t.folder()); }},
    {"fileDeletedBeforeTheLoad", "File not found.", 0,
     [](FaultTest& t) { t.betweenSaveAndLoad([&t] { QFile::remove(t.exchangeFile()); }); },
     [](FaultTest& t) { t.restoreSaveStep(); }},
    {"fileCutShortBeforeTheLoad", "Read beyond end of file.", 5,
     [](FaultTest& t) { t.betweenSaveAndLoad([&t] { QFile::resize(t.exchangeFile(), 63); }); },
     [](FaultTest& t) { t.restoreSaveStep(); }},
    {"fileClosedToTheUserBeforeTheLoad", "File access denied.", 0,
     [](FaultTest& t) {
         t.openFolderToEveryone();
         t.betweenSaveAndLoad([&t] {
             chmod(QFile::encodeName(t.exchangeFile()).constData(), 0444);
             becomeNobodyForFiles();
         });
     },
     [](FaultTest& t) {
         becomeRootForFilesAgain();
         t.restoreSaveStep();
     }},
};

TEST_P(FaultTest, ReportedOnceThenTheNextComputeWorks) {
    const Fault& fault = GetParam();
    form->sg->setCells(2, 1, "5");
    const QImage sourceBefore = form->Image1->bitmap();
    const QImage treeBefore = form->Image2->bitmap();

    fault.provoke(*this);
    if (IsSkipped() || HasFatalFailure())
        return;
    {
        ModalAnswerer answerer(
            [&](QWidget* report) {
                // Taken away while the report is up, so that Qt has descriptors and rights for
                // whatever closing it needs.
                fault.remove(*this);
                EXPECT_EQ(report->objectName(), "errorReport");
                testsupport::acceptDialog(report);
            },
            2);
        computeUntilReported(answerer);
        ASSERT_EQ(answerer.answered(), 1) << answerer.texts().join(" | ").toStdString();
        EXPECT_EQ(answerer.texts().value(0), fault.report);
    }
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(cells(form->sr, 4), QStringList(16, "")) << "no growth after the failure";
    EXPECT_EQ(form->graphState().WeightMatrix[1][2], fault.storedAt12);
    EXPECT_EQ(form->graphState().WeightMatrix[4][4], 0) << "the failing entry and all after it kept";
    EXPECT_EQ(form->Image1->bitmap(), sourceBefore) << "no drawing";
    EXPECT_EQ(form->Image2->bitmap(), treeBefore) << "no drawing";

    compute();
    EXPECT_EQ(exchangeBytes(), records({D, 5, D, D, 5, D, D, D, D, D, D, D, D, D, D, D}));
    EXPECT_EQ(form->graphState().WeightMatrix[2][1], 5);
    EXPECT_EQ(cells(form->sr, 4),
              QStringList({"-", "5", "-", "-", "5", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_NE(form->Image1->bitmap(), sourceBefore) << "the given graph is drawn";
    EXPECT_NE(form->Image2->bitmap(), treeBefore) << "the tree is drawn";
    EXPECT_FALSE(form->Timer2->enabled());
}

INSTANTIATE_TEST_SUITE_P(ExchangeFile, FaultTest, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
