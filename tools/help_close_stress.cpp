// Opens the help and closes it again after a random short while, over and over in one process,
// the way a user who closes the program right after pressing F1 does; some rounds type a search
// first. A fault in the help's teardown (its indexing or search threads left running while the
// engine goes) crashes this program within a few hundred rounds on a busy machine. Run by hand:
//   help_close_stress [rounds] [longest delay in ms]      (defaults 300 and 40)
// It prints the number of rounds done and exits with status 0 when every folder was removed.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "help/help_launcher.h"
#include "help/help_window.h"
#include "help/linked_help_viewer.h"

namespace {

void handleEventsFor(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    } while (!deadline.hasExpired());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    help::useHelpViewer(help::linkedHelpViewer);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    const int longest = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 40;
    QTemporaryDir base;
    int leftBehind = 0;
    for (int round = 0; round < rounds; ++round) {
        help::HelpLauncher launcher(QStringLiteral(":/help/help.qch"), base.path());
        launcher.open();
        QRandomGenerator* random = QRandomGenerator::global();
        handleEventsFor(static_cast<int>(random->bounded(longest + 1)));
        if (random->bounded(2) == 0) {
            auto* input =
                launcher.helpWindow()->engine()->searchEngine()->queryWidget()->findChild<QLineEdit*>();
            input->setText(QString::fromUtf8("остова"));
            QTest::keyClick(input, Qt::Key_Return);
            handleEventsFor(static_cast<int>(random->bounded(longest / 4 + 1)));
        }
        const QString folder = launcher.folder();
        launcher.close();
        leftBehind += QFileInfo::exists(folder) ? 1 : 0;
    }
    // The last round's help goes with the application, as the program's own does.
    help::launcher().open();
    handleEventsFor(static_cast<int>(QRandomGenerator::global()->bounded(longest + 1)));
    std::printf("%d rounds, %d folders left behind\n", rounds, leftBehind);
    return leftBehind == 0 ? 0 : 1;
}
