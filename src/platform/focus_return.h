// Gives the keyboard focus back when one of the program's windows closes while it holds it (a
// message box, the input box, a second window). A window manager does this itself; without one
// (a kiosk session, a bare X server) the focus would go to no window, and typed keys nowhere.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

class FocusReturn : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application; a closed window's parent window takes the focus
    // back, or `mainWindow` when it has none.
    explicit FocusReturn(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_mainWindow;
};

}  // namespace platform
