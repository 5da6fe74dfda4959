// The picture of one method: paints its scene at the widget's size, marks the selected and the
// hovered edge, and tells which edge the pointer is over or has picked.
#pragma once

#include <QWidget>
#include <optional>

#include "scene/scene.h"
#include "scene/scene_painter.h"
#include "teaching/graph_view.h"

namespace teaching_window {

using teaching::EdgeKey;

class GraphCanvas : public QWidget {
    Q_OBJECT
public:
    explicit GraphCanvas(QWidget* parent = nullptr);

    void setScene(const scene::Scene& scene);
    const scene::Scene& scene() const { return m_scene; }
    void setSelected(std::optional<EdgeKey> edge);
    void setHovered(std::optional<EdgeKey> edge);
    std::optional<EdgeKey> selected() const { return m_selected; }
    std::optional<EdgeKey> hovered() const { return m_hovered; }

    // The scene as painted: with the selected and the hovered edge marked.
    scene::Scene markedScene() const;
    // The edge under a point of the widget.
    std::optional<EdgeKey> edgeAt(const QPointF& point) const;
    // Where the scene lands in the widget; worked out once per scene and size.
    const scene::SceneGeometry& geometry() const;

    QSize sizeHint() const override { return {640, 460}; }
    QSize minimumSizeHint() const override { return {320, 200}; }

signals:
    void edgeHovered(std::optional<teaching::EdgeKey> edge);
    void edgeClicked(std::optional<teaching::EdgeKey> edge);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    scene::Scene m_scene;
    mutable std::optional<scene::SceneGeometry> m_geometry;
    std::optional<EdgeKey> m_selected;
    std::optional<EdgeKey> m_hovered;
};

}  // namespace teaching_window
