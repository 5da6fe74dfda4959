/*
 * Turns a teaching graph into a scene whose edges are marked only plain or too heavy, then changes
 * single edges of it by key and builds legend entries. baseScene comes first; edgeOf and setRole
 * work on the scene the caller holds.
 */
#include "scene/scene_parts.h"

#include "teaching/russian.h"

namespace scene {

Scene baseScene(const teaching::TeachingGraph& graph, const Positions& positions, WeightText weights) {
    Scene scene;
    // Vertices are numbered from 1 and positions is indexed by that number, so slot 0 is unused; a
    // vertex past its end is put at the origin.
    for (int v = 1; v <= graph.n; ++v)
        scene.vertices.push_back({v, v < static_cast<int>(positions.size()) ? positions[v] : QPointF()});
    for (const teaching::Edge& e : graph.edges) {
        SceneEdge edge;
        edge.a = e.a;
        edge.b = e.b;
        edge.label = weights == WeightText::Typographic ? QString::fromStdString(teaching::number(e.weight))
                                                        : QString::number(e.weight);
        edge.role = graph.classOf(e) == teaching::EdgeClass::TooHeavy ? EdgeRole::TooHeavy : EdgeRole::Plain;
        scene.edges.push_back(edge);
    }
    return scene;
}

SceneEdge* edgeOf(Scene& scene, const EdgeKey& key) {
    // The ends must match in the key's own order: a key with ends 2 and 5 does not find an edge
    // stored as 5 and 2.
    for (SceneEdge& edge : scene.edges)
        if (edge.a == key.a && edge.b == key.b)
            return &edge;
    return nullptr;
}

void setRole(Scene& scene, const EdgeKey& key, EdgeRole role, int component) {
    if (SceneEdge* edge = edgeOf(scene, key)) {
        edge->role = role;
        edge->component = component;
    }
}

LegendItem edgeItem(EdgeRole role, const char* label, bool cycle) {
    LegendItem item;
    item.edge = role;
    item.cycle = cycle;
    item.text = QString::fromUtf8(label);
    return item;
}

LegendItem vertexItem(VertexRole role, const char* label) {
    LegendItem item;
    item.kind = LegendItem::Kind::Vertex;
    item.vertex = role;
    item.text = QString::fromUtf8(label);
    return item;
}

}  // namespace scene
