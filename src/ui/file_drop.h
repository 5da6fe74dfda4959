// Lets a window take one local file dropped on it: the drag is accepted only for a single local
// file, and the drop reports the file's path.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ui {

class FileDrop : public QObject {
    Q_OBJECT
public:
    // Watches `window` (which it makes accept drops) and is owned by it.
    explicit FileDrop(QWidget* window);

signals:
    void dropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui
