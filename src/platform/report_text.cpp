#include "platform/report_text.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace platform {

ReportText::ReportText(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    setObjectName(QStringLiteral("errorReportText"));
    setAccessibleName(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

ReportText::~ReportText() = default;

int ReportText::layOut(int width) const {
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>(m_text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout->setTextOption(option);
        m_laidOutWidth = -2;
    }
    if (width == m_laidOutWidth)
        return m_height;
    m_layout->beginLayout();
    qreal y = 0;
    qreal widest = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        // Unwrapped: wide enough for any text the editors take.
        line.setLineWidth(width >= 0 ? width : 1e8);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    m_layout->endLayout();
    m_laidOutWidth = width;
    m_height = static_cast<int>(std::ceil(y));
    if (width < 0)
        m_naturalWidth = static_cast<int>(std::ceil(widest));
    return m_height;
}

int ReportText::naturalWidth() const {
    if (m_naturalWidth < 0)
        layOut(-1);
    return m_naturalWidth;
}

// The message box takes its width from this and switches its own label's wrapping on (and
// beyond a harder limit lays that label's text out once more) when the width is more than
// half the screen; so the text stays within that half, icon and margins included.
QSize ReportText::sizeHint() const {
    const QScreen* shown = screen();
    const int half = shown ? shown->availableGeometry().width() / 2 : 2 * WrapWidth;
    const int width = std::min({naturalWidth(), WrapWidth, std::max(half - 150, 150)});
    return {width, heightForWidth(width)};
}

QSize ReportText::minimumSizeHint() const {
    return sizeHint();
}

int ReportText::heightForWidth(int width) const {
    width = std::max(width, 1);
    if (const auto known = m_heights.constFind(width); known != m_heights.constEnd())
        return *known;
    const int height = layOut(width);
    m_heights.insert(width, height);
    return height;
}

void ReportText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_layout.reset();
        m_heights.clear();
        m_naturalWidth = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void ReportText::paintEvent(QPaintEvent*) {
    layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    m_layout->draw(&painter, QPointF(0, 0));
}

}  // namespace platform
