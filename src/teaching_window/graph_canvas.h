// The picture of one method: paints its scene at the widget's size, marks the selected and the
// hovered edge, and tells which edge the pointer is over or has picked.
#pragma once

#include <QWidget>
#include <optional>

#include "teaching_window/scene.h"
#include "teaching_window/scene_painter.h"

namespace teaching_window {

// An edge by its two vertices, the smaller first.
struct EdgeKey {
    int a = 0;
    int b = 0;
    friend bool operator==(const EdgeKey&, const EdgeKey&) = default;
};

class GraphCanvas : public QWidget {
    Q_OBJECT
public:
    explicit GraphCanvas(QWidget* parent = nullptr);

    void setScene(const Scene& scene);
    const Scene& scene() const { return m_scene; }
    void setSelected(std::optional<EdgeKey> edge);
    void setHovered(std::optional<EdgeKey> edge);
    std::optional<EdgeKey> selected() const { return m_selected; }
    std::optional<EdgeKey> hovered() const { return m_hovered; }

    // The scene as painted: with the selected and the hovered edge marked.
    Scene markedScene() const;
    // The edge under a point of the widget.
    std::optional<EdgeKey> edgeAt(const QPointF& point) const;
    // Where the scene lands in the widget; worked out once per scene and size.
    const SceneGeometry& geometry() const;

    QSize sizeHint() const override { return {640, 460}; }
    QSize minimumSizeHint() const override { return {320, 240}; }

signals:
    void edgeHovered(std::optional<teaching_window::EdgeKey> edge);
    void edgeClicked(std::optional<teaching_window::EdgeKey> edge);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Scene m_scene;
    mutable std::optional<SceneGeometry> m_geometry;
    std::optional<EdgeKey> m_selected;
    std::optional<EdgeKey> m_hovered;
};

}  // namespace teaching_window
