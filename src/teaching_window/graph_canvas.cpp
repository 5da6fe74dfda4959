/*
 * Shows a scene and turns mouse positions into edges, which it reports through signals. Selection
 * and hover are held as vertex pairs, not positions in the edge list, so they carry over when the
 * scene is replaced. Geometry is built on first use and dropped whenever the scene or the size
 * changes, so painting and hit testing share one layout.
 */
#include "teaching_window/graph_canvas.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace teaching_window {

GraphCanvas::GraphCanvas(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so the paint code has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphCanvas::setScene(const scene::Scene& scene) {
    m_scene = scene;
    m_geometry.reset();
    update();
    // A screen reader hears what the picture shows at this step.
    const QString description = scene.description.isEmpty() ? scene.notice : scene.description;
    // An unchanged description raises no event, so it is not announced again.
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

const scene::SceneGeometry& GraphCanvas::geometry() const {
    if (!m_geometry)
        m_geometry.emplace(m_scene, QRectF(rect()));
    return *m_geometry;
}

void GraphCanvas::resizeEvent(QResizeEvent*) {
    m_geometry.reset();
}

// Emits nothing, so a caller can set the selection without getting its own change back; the mouse
// handlers emit the signals.
void GraphCanvas::setSelected(std::optional<EdgeKey> edge) {
    if (m_selected == edge)
        return;
    m_selected = edge;
    update();
}

void GraphCanvas::setHovered(std::optional<EdgeKey> edge) {
    if (m_hovered == edge)
        return;
    m_hovered = edge;
    update();
}

scene::Scene GraphCanvas::markedScene() const {
    scene::Scene marked = m_scene;
    for (scene::SceneEdge& edge : marked.edges) {
        const EdgeKey key{edge.a, edge.b};
        // An empty selection or hover equals no key, so it marks nothing.
        edge.selected = key == m_selected || key == m_hovered;
    }
    return marked;
}

std::optional<EdgeKey> GraphCanvas::edgeAt(const QPointF& point) const {
    const auto index = geometry().edgeAt(point);
    if (!index)
        return std::nullopt;
    const scene::SceneEdge& edge = m_scene.edges[*index];
    return EdgeKey{edge.a, edge.b};
}

void GraphCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    scene::paintScene(painter, markedScene(), geometry(), &scene::SceneSprites::shared());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::SolidLine));
        // The inset of 1 keeps the whole 2-wide pen inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
    const auto edge = edgeAt(event->position());
    if (edge != m_hovered) {
        setHovered(edge);
        emit edgeHovered(edge);
    }
}

void GraphCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // A click beside every edge yields nullopt, which clears the selection and is reported too.
    const auto edge = edgeAt(event->position());
    setSelected(edge);
    emit edgeClicked(edge);
}

void GraphCanvas::leaveEvent(QEvent*) {
    // No further move event comes once the pointer is outside, so the hover has to end here.
    if (m_hovered) {
        setHovered(std::nullopt);
        emit edgeHovered(std::nullopt);
    }
}

}  // namespace teaching_window
