// A top-level test window that is shown and active, so that focus moves as it does for a user.
#pragma once

#include <QTest>
#include <QWidget>

namespace platformtest {

inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace platformtest
