/*
 * Filters the window's events so that it needs no drag handlers of its own. Drag and drop events
 * go through one shared test of their data, so the cursor's answer during the drag and the final
 * drop agree; everything else passes on to the base class.
 */
#include "ui/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace ui {

namespace {

// The path of the one local file the data carries, or an empty text.
QString singleLocalFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return QString();
    return data->urls().front().toLocalFile();
}

}  // namespace

FileDrop::FileDrop(QWidget* window) : QObject(window) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (singleLocalFile(drag->mimeData()).isEmpty())
                drag->ignore();
            else
                drag->acceptProposedAction();
            // The event ends here even when refused, so the window's own handlers do not see it.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = singleLocalFile(drop->mimeData());
            if (path.isEmpty())
                return QObject::eventFilter(watched, event);
            drop->acceptProposedAction();
            emit dropped(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace ui
