// Ends the event loop cleanly on SIGTERM, SIGINT and SIGHUP, so that the program tears down as
// on a normal close (its windows, the help and the help's temporary folder go). The handler
// only writes the signal's number into a pipe; a socket notifier reads it on the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace app {

class QuitOnSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object at a time.
    explicit QuitOnSignals(QObject* parent = nullptr);
    // Restores the default handling of the three signals.
    ~QuitOnSignals() override;

    // The signal that ended the event loop, or 0. The loop ends with exit code 128 + that
    // number, as a shell reports a program ended by the signal.
    int caughtSignal() const { return m_caught; }

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
    int m_caught = 0;
};

}  // namespace app
