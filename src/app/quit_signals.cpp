#include "app/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>

namespace app {
namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// Plain integers: the handler may touch nothing else.
int pipeRead = -1;
int pipeWrite = -1;

void onSignal(int number) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal that will end the loop; nothing is lost.
    [[maybe_unused]] const ssize_t ignored = ::write(pipeWrite, &byte, 1);
    errno = saved;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : Handled) ::sigaction(number, &action, nullptr);
}

}  // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // without a pipe the signals keep their default effect
    pipeRead = ends[0];
    pipeWrite = ends[1];
    m_notifier = new QSocketNotifier(pipeRead, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignals::readSignal);
    setHandler(onSignal);
}

QuitOnSignals::~QuitOnSignals() {
    if (pipeRead < 0)
        return;
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(std::exchange(pipeRead, -1));
    ::close(std::exchange(pipeWrite, -1));
}

void QuitOnSignals::readSignal() {
    unsigned char byte = 0;
    while (::read(pipeRead, &byte, 1) == 1) {
        if (m_caught == 0)
            m_caught = byte;
    }
    if (m_caught == 0)
        return;
    // A second signal while the program closes ends it at once, as without this object.
    setHandler(SIG_DFL);
    QCoreApplication::exit(128 + m_caught);
}

}  // namespace app
