/*
 * Turns a practice session into a drawable frame by layering roles on a plain copy of its graph.
 * The base scene comes first, then the tree built so far, then the hint's marks, then those of a
 * refused pick; each layer may overwrite the role an earlier one gave, so this order decides what
 * the student sees. The legend is put together last from the same method, hint and verdict, and
 * nothing is kept between calls.
 */
#include "scene/practice_scene.h"

#include <algorithm>

#include "teaching/practice_sentences.h"

namespace scene {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Compares ends in one order only, so it relies on the graph storing its edges the way keyOf
// orders them. The pointer goes into scene.edges and lasts only until that vector grows; null
// means no such edge.
SceneEdge* edgeOf(Scene& scene, const teaching::Edge& e) {
    const EdgeKey key = teaching::keyOf(e);
    for (SceneEdge& edge : scene.edges)
        if (edge.a == key.a && edge.b == key.b)
            return &edge;
    return nullptr;
}

// Writes the component too: without one given, an edge coloured earlier for its part falls back to
// -1. An edge not in the scene is skipped.
void setRole(Scene& scene, const teaching::Edge& e, EdgeRole role, int component = -1) {
    if (SceneEdge* edge = edgeOf(scene, e)) {
        edge->role = role;
        edge->component = component;
    }
}

LegendItem edgeItem(EdgeRole role, const char* label, bool cycle = false) {
    LegendItem item;
    item.edge = role;
    item.cycle = cycle;
    item.text = text(label);
    return item;
}

LegendItem vertexItem(VertexRole role, const char* label) {
    LegendItem item;
    item.kind = LegendItem::Kind::Vertex;
    item.vertex = role;
    item.text = text(label);
    return item;
}

Scene baseScene(const teaching::TeachingGraph& graph, const Positions& positions) {
    Scene scene;
    // Vertex v lands at index v - 1, which colourParts counts on. Positions are indexed by the
    // number itself, so five entries serve vertices 1 to 4 and vertex 5 would sit at the origin.
    for (int v = 1; v <= graph.n; ++v)
        scene.vertices.push_back({v, v < static_cast<int>(positions.size()) ? positions[v] : QPointF()});
    for (const teaching::Edge& e : graph.edges) {
        SceneEdge edge;
        edge.a = e.a;
        edge.b = e.b;
        edge.label = QString::number(e.weight);
        edge.role = graph.classOf(e) == teaching::EdgeClass::TooHeavy ? EdgeRole::TooHeavy : EdgeRole::Plain;
        scene.edges.push_back(edge);
    }
    return scene;
}

// Kruskal's parts of more than one vertex take the colours in the order of their smallest vertex.
void colourParts(Scene& scene, const teaching::PracticeSession& practice) {
    // Lone vertices use up no colour: parts {1}, {2, 5}, {3, 4} give 0 to the second and 1 to the
    // third.
    int colour = 0;
    for (const std::vector<int>& part : practice.parts()) {
        if (part.size() < 2)
            continue;
        for (int v : part) {
            scene.vertices[static_cast<size_t>(v - 1)].role = VertexRole::Component;
            scene.vertices[static_cast<size_t>(v - 1)].component = colour;
        }
        // One end is enough to test, since a tree edge has both ends in the same part.
        for (const teaching::Edge& e : practice.tree())
            if (std::find(part.begin(), part.end(), e.a) != part.end())
                setRole(scene, e, EdgeRole::Tree, colour);
        ++colour;
    }
}

void markWrong(Scene& scene, const teaching::Verdict& wrong, bool flashOn) {
    const bool cycle = !wrong.cycle.empty();
    for (const teaching::Edge& e : wrong.marked) {
        if (SceneEdge* edge = edgeOf(scene, e)) {
            // A cycle is only a flag, so its edges keep their role and part colour beneath the
            // glow.
            if (cycle)
                edge->onCycle = true;
            else
                edge->role = EdgeRole::Crossing;  // the lighter edge the verdict names
        }
    }
    // Comes after the marks, so the refused edge wins if it is among them. With flashOn false it
    // keeps the role it had.
    if (wrong.edge.a > 0 && flashOn)
        if (SceneEdge* edge = edgeOf(scene, wrong.edge); edge && edge->role != EdgeRole::TooHeavy)
            edge->role = EdgeRole::RejectedNow;
}

}  // namespace

Frame practiceFrame(const teaching::PracticeSession& practice, const Positions& positions,
                    const std::optional<teaching::Hint>& hint, const std::optional<teaching::Verdict>& wrong,
                    bool flashOn) {
    const teaching::TeachingGraph& graph = practice.graph();
    const bool prim = practice.method() == teaching::PracticeMethod::Prim;
    Frame frame;
    frame.scene = baseScene(graph, positions);
    Scene& scene = frame.scene;
    if (prim) {
        for (SceneVertex& v : scene.vertices)
            v.role = practice.inTree(v.number) ? VertexRole::InTree : VertexRole::Outside;
        for (const teaching::Edge& e : practice.tree()) setRole(scene, e, EdgeRole::Tree);
    } else {
        colourParts(scene, practice);
    }
    if (hint)
        for (const teaching::Edge& e : hint->marked)
            setRole(scene, e, hint->level == 2 ? EdgeRole::Candidate : EdgeRole::Crossing);
    if (wrong && !wrong->right)
        markWrong(scene, *wrong, flashOn);
    for (const teaching::Edge& e : practice.tree()) frame.tree.push_back(teaching::keyOf(e));
    frame.total = practice.total();
    frame.line = -1;  // the student, not the pseudo-code, decides the step
    frame.sentence = QString::fromStdString(teaching::sentences::practiceTask(prim));
    scene.title = QString::fromStdString(teaching::sentences::practiceTitle(prim, practice.total()));
    if (prim)
        scene.legend = {vertexItem(VertexRole::InTree, "в дереве"),
                        vertexItem(VertexRole::Outside, "вне дерева"),
                        edgeItem(EdgeRole::Tree, "ребро дерева")};
    else
        scene.legend = {edgeItem(EdgeRole::Tree, "ребро леса")};
    // Listed whether or not the edge is flashing, so the blinking never changes the legend's rows,
    // which set the room left for the graph.
    scene.legend.push_back(edgeItem(EdgeRole::RejectedNow, "неверный выбор"));
    if (wrong && !wrong->cycle.empty())
        scene.legend.push_back(edgeItem(EdgeRole::Tree, "цикл", true));
    if (hint && hint->level == 1)
        scene.legend.push_back(edgeItem(EdgeRole::Crossing, prim ? "через разрез" : "ещё не взято"));
    if (hint && hint->level == 2)
        scene.legend.push_back(edgeItem(EdgeRole::Candidate, "подсказка"));
    return frame;
}

}  // namespace scene
