// The help picture: a 75 x 65 area that shows the help badge (decoded through libjpeg when it is
// first painted) at its natural size at the top-left corner; a left click anywhere in it asks for help.
#pragma once

#include <QImage>
#include <QWidget>

namespace help {

class HelpPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int AreaWidth = 75;
    static constexpr int AreaHeight = 65;

    explicit HelpPicture(QWidget* parent = nullptr);

    // The decoded badge; decodes it now if no paint has done so yet. Throws errors::ProgramError
    // when the embedded picture cannot be decoded.
    const QImage& picture();

    // Whether the badge has been decoded yet (it is decoded on the first paint, not before).
    bool decoded() const { return !m_picture.isNull(); }

    QSize sizeHint() const override { return {AreaWidth, AreaHeight}; }

signals:
    // A left click anywhere in the area; its slots run inside platform::guard(window(), ...),
    // so a failure is reported once and the window goes on.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    bool m_decodeFailed = false;
    bool m_pressed = false;
};

// The embedded badge's JPEG stream (the resource ":/help/help_badge.jpg").
QByteArray helpBadgeData();

}  // namespace help
