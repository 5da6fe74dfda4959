/*
 * Puts another font in place of the application's font for as long as an object lives, and the
 * saved one back when it ends. The constructor copies the current font before setting the new one,
 * so nested objects must end in reverse order of their making.
 */
#include "platform/application_font.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>

namespace platform {

namespace {

const char* const WatcherName = "desktopFontWatcher";

// Takes the desktop's font as the application's on a theme change, as Qt itself does for an
// application font the program never set.
class DesktopFontWatcher : public QObject {
public:
    explicit DesktopFontWatcher(QObject* application) : QObject(application) {
        setObjectName(QString::fromLatin1(WatcherName));
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange) {
            const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            if (QGuiApplication::font() != desktop)
                QGuiApplication::setFont(desktop);
        }
        return false;
    }
};

void watchDesktopFont() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application &&
        !application->findChild<QObject*>(QString::fromLatin1(WatcherName), Qt::FindDirectChildrenOnly))
        new DesktopFontWatcher(application);
}

}  // namespace

ApplicationFontStandIn::ApplicationFontStandIn(const QFont& font)
    : m_applicationFont(QGuiApplication::font()) {
    watchDesktopFont();
    QGuiApplication::setFont(font);
}

ApplicationFontStandIn::~ApplicationFontStandIn() {
    QGuiApplication::setFont(m_applicationFont);
}

}  // namespace platform
