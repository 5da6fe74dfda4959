#include "help/help_picture.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include "errors/program_error.h"
#include "help/help_resources.h"
#include "help/jpeg_decoder.h"
#include "platform/error_report.h"

namespace help {

QByteArray helpBadgeData() {
    initHelpResources();
    QFile file(QStringLiteral(":/help/help_badge.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        throw errors::ProgramError("Рисунок справки не найден среди ресурсов программы");
    return file.readAll();
}

HelpPicture::HelpPicture(QWidget* parent) : QWidget(parent) {
    // The strips the badge leaves uncovered show whatever the window paints behind us.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setFixedSize(AreaWidth, AreaHeight);
    setCursor(Qt::PointingHandCursor);
}

const QImage& HelpPicture::picture() {
    if (m_picture.isNull())
        m_picture = decodeJpeg(helpBadgeData());
    return m_picture;
}

void HelpPicture::paintEvent(QPaintEvent*) {
    // A paint handler must not throw into Qt's event loop; an undecodable badge leaves the
    // area in the background colour, and we do not retry it on every paint.
    if (m_picture.isNull() && !m_decodeFailed) {
        try {
            picture();
        } catch (const std::exception&) {
            m_decodeFailed = true;
        }
    }
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

void HelpPicture::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a left press and release both inside the area: a press dragged out opens nothing.
void HelpPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        platform::guard(window(), [this] { emit clicked(); });
}

}  // namespace help
