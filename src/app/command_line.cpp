#include "app/command_line.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "platform/error_report.h"
#include "ui/tform1.h"

namespace app {

namespace {

// Waits for the window's first activation. The window's own handler of that event fills the
// weight cells with "-", so the file is opened by a queued call that runs after it.
class FirstActivation : public QObject {
public:
    FirstActivation(ui::TForm1& window, QString path)
        : QObject(&window), m_window(window), m_path(std::move(path)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            m_window.removeEventFilter(this);
            QTimer::singleShot(0, &m_window, [window = &m_window, path = m_path] {
                platform::guard(window, [&] { window->openGraphFile(path); });
            });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ui::TForm1& m_window;
    QString m_path;
};

}  // namespace

QString fileToOpen(const QStringList& arguments) {
    if (arguments.size() <= 1)
        return QString();
    if (arguments.size() > 2)
        std::fprintf(stderr, "Project1: opens one file; %d more ignored\n",
                     static_cast<int>(arguments.size() - 2));
    return arguments.at(1);
}

void openAtStart(ui::TForm1& window, const QString& path) {
    if (!path.isEmpty())
        new FirstActivation(window, path);
}

}  // namespace app
