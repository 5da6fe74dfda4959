// The help picture: a 75 x 65 area that shows the help badge (decoded through libjpeg when it is
// first painted) at its natural size at the top-left corner; a left click anywhere in it asks for help.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace help {

class HelpPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int AreaWidth = 75;
    static constexpr int AreaHeight = 65;

    explicit HelpPicture(QWidget* parent = nullptr);

    // Runs on a left click anywhere in the area, through platform::guard(window(), ...),
    // so a failure is reported once and the window goes on.
    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    // The decoded badge; decodes it now if no paint has done so yet. Throws std::runtime_error
    // when the embedded picture cannot be decoded.
    const QImage& picture();

    // Whether the badge has been decoded yet (it is decoded on the first paint, not before).
    bool decoded() const { return !m_picture.isNull(); }

    QSize sizeHint() const override { return {AreaWidth, AreaHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onClick;
    QImage m_picture;
    bool m_decodeFailed = false;
    bool m_pressed = false;
};

// The embedded badge's JPEG stream (the resource ":/help/help_badge.jpg").
QByteArray helpBadgeData();

}  // namespace help
