// The quit signals: SIGTERM, SIGINT and SIGHUP end the event loop with 128 + the signal's number,
// and the same signal a second time while the program closes ends it at once, as it would
// without the handling.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QProcess>
#include <QString>

namespace {

struct Ending {
    bool exited = false;
    int status = -1;  // the exit status, or the number of the signal that ended it
    QString output;
};

Ending runChild(int number, bool twice) {
    QProcess child;
    QStringList arguments{QString::number(number)};
    if (twice)
        arguments << "twice";
    child.start(QStringLiteral(QUIT_SIGNALS_CHILD), arguments);
    Ending ending;
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished();
        return ending;
    }
    ending.exited = child.exitStatus() == QProcess::NormalExit;
    ending.status = child.exitCode();
    ending.output = QString::fromLocal8Bit(child.readAllStandardOutput());
    return ending;
}

TEST(QuitSignals, OneSignalEndsTheLoopAndTheProgramClosesNormally) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(number));
        const Ending ending = runChild(number, false);
        EXPECT_TRUE(ending.exited);
        EXPECT_EQ(ending.status, 128 + number);
        EXPECT_EQ(ending.output, QString("loop %1\nclosed\n").arg(128 + number));
    }
}

TEST(QuitSignals, ASecondSignalWhileClosingEndsTheProgramAtOnce) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(number));
        const Ending ending = runChild(number, true);
        EXPECT_FALSE(ending.exited) << "it closed to its end: " << ending.output.toStdString();
        EXPECT_EQ(ending.output, QString("loop %1\n").arg(128 + number));
    }
}

}  // namespace
