/*
 * Turns a finished Prim or Kruskal trace into frames, each a complete scene with its sentence,
 * running total and pseudocode line. Both builders make a start frame, one frame per trace step
 * and an end frame, each from a fresh copy of one base scene. Roles are then laid over that copy,
 * and a later setRole on the same edge replaces an earlier one, so the order of those calls
 * decides what is seen. The picture in words is built beside it from separate facts, which must
 * agree with the roles. The alternative tree gets a single frame of its own.
 */
#include "scene/walkthrough.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scene/scene_painter.h"
#include "scene/scene_parts.h"
#include "scene/style.h"
#include "teaching/captions.h"
#include "teaching/forest.h"
#include "teaching/russian.h"

namespace scene {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::vector<EdgeKey> keysOf(const std::vector<teaching::Edge>& edges) {
    std::vector<EdgeKey> keys;
    for (const teaching::Edge& e : edges) keys.push_back(teaching::keyOf(e));
    return keys;
}

bool contains(const std::vector<int>& vertices, int v) {
    return std::find(vertices.begin(), vertices.end(), v) != vertices.end();
}

bool hasTooHeavy(const teaching::TeachingGraph& graph) {
    return std::any_of(graph.edges.begin(), graph.edges.end(), [&](const teaching::Edge& e) {
        return graph.classOf(e) == teaching::EdgeClass::TooHeavy;
    });
}

std::vector<LegendItem> primLegend(bool tooHeavy) {
    std::vector<LegendItem> legend = {
        vertexItem(VertexRole::InTree, "в дереве"),   vertexItem(VertexRole::Outside, "вне дерева"),
        edgeItem(EdgeRole::Tree, "ребро дерева"),     edgeItem(EdgeRole::Candidate, "берём сейчас"),
        edgeItem(EdgeRole::Crossing, "через разрез"), edgeItem(EdgeRole::Rejected, "уже не нужно"),
    };
    if (tooHeavy)
        legend.push_back(edgeItem(EdgeRole::TooHeavy, "вес 100 и больше"));
    return legend;
}

std::vector<LegendItem> kruskalLegend(bool tooHeavy) {
    // The cycle entry is a tree edge with the cycle flag, as in the scenes, where onCycle is set
    // beside an edge's role and does not replace it.
    const LegendItem cycle = edgeItem(EdgeRole::Tree, "цикл", true);
    std::vector<LegendItem> legend = {
        edgeItem(EdgeRole::Tree, "ребро леса"),         edgeItem(EdgeRole::Candidate, "берём сейчас"),
        edgeItem(EdgeRole::RejectedNow, "отбрасываем"), cycle,
        edgeItem(EdgeRole::Rejected, "отброшено"),
    };
    if (tooHeavy)
        legend.push_back(edgeItem(EdgeRole::TooHeavy, "вес 100 и больше"));
    return legend;
}

// Colours of the forest's components for display: a component keeps its colour as it grows, a
// merged one keeps the colour of the larger part, and a new one takes the first free colour.
class ComponentColours {
public:
    // The graph is held by reference for its weights, so it must outlive this object; the forest
    // starts with no edges.
    explicit ComponentColours(const teaching::TeachingGraph& graph) : m_graph(graph), m_forest(graph.n) {
        m_colour.fill(-1);
    }

    // Joins must come in the order the edges were taken, since that order decides the colours. Two
    // lone vertices both hold -1 and so get a free colour; an edge inside one component changes
    // nothing.
    void join(const EdgeKey& edge) {
        int ra = m_forest.root(edge.a), rb = m_forest.root(edge.b);
        if (ra == rb)
            return;
        // After this, ra is the root of the larger part. Equal parts are not swapped, so the part
        // holding edge.a gives its colour.
        if (m_forest.component(ra).size() < m_forest.component(rb).size())
            std::swap(ra, rb);
        int colour = m_colour[ra] >= 0 ? m_colour[ra] : m_colour[rb];
        // Both entries are cleared before the merge because only one root survives it. A colour
        // left at the other would look taken to freeColour: when parts coloured 0 and 1 join and
        // keep 0, colour 1 must be free for the next new part.
        m_colour[ra] = m_colour[rb] = -1;
        if (colour < 0)
            colour = freeColour();
        m_forest.add({edge.a, edge.b, m_graph.weights[edge.a][edge.b]});
        // The root is asked for again, since the merge decides which vertex it is.
        m_colour[m_forest.root(edge.a)] = colour;
    }

    // -1 for a vertex alone.
    int colourOf(int v) const {
        const int r = m_forest.root(v);
        return m_forest.component(r).size() > 1 ? m_colour[r] : -1;
    }

private:
    // Gives the smallest number no component holds; the loop ends because the array is finite.
    // Numbers may pass the palette's size: componentColour wraps them modulo 5, so component 5 is
    // painted like component 0.
    int freeColour() const {
        for (int c = 0;; ++c)
            if (std::find(m_colour.begin(), m_colour.end(), c) == m_colour.end())
                return c;
    }

    const teaching::TeachingGraph& m_graph;
    teaching::Forest m_forest;
    std::array<int, graph::MaxNodes + 1> m_colour;  // by the root of each component
};

// The picture in words, its title first.
void describe(Scene& scene, teaching::captions::PictureFacts facts) {
    // The facts come by value, so the title goes into a copy and Kruskal's shared facts stay as
    // they were. The scene's title must be set before this call.
    facts.title = scene.title.toStdString();
    scene.description = text(teaching::captions::pictureText(facts));
}

}  // namespace

// Spreads the vertices evenly over the unit circle, indexed by number with slot 0 unused. With y
// pointing down, vertex 1 is at the top and the rest follow clockwise: for n = 4 they are (0, -1),
// (1, 0), (0, 1) and (-1, 0).
Positions circlePositions(int n) {
    Positions positions(n + 1);
    for (int v = 1; v <= n; ++v) {
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * (v - 1) / std::max(n, 1);
        // A single vertex goes to the centre, where the formula would put it at the top.
        positions[v] = n == 1 ? QPointF(0, 0) : QPointF(std::cos(angle), std::sin(angle));
    }
    return positions;
}

Walkthrough Walkthrough::prim(const teaching::TeachingGraph& graph, const teaching::PrimTrace& trace,
                              const Positions& positions) {
    Walkthrough walk;
    walk.m_method = Method::Prim;
    walk.m_heading = text(teaching::captions::primHeading(trace.start));
    const Scene base = baseScene(graph, positions, WeightText::Typographic);
    const auto legend = primLegend(hasTooHeavy(graph));
    const int steps = static_cast<int>(trace.steps.size());
    const std::string name = teaching::captions::primName(trace.start);

    {
        Frame start;
        start.scene = base;
        for (SceneVertex& v : start.scene.vertices)
            v.role = v.number == trace.start ? VertexRole::InTree : VertexRole::Outside;
        // A trace without steps has no first cut to show, and front() on an empty vector is
        // undefined.
        if (!trace.steps.empty())
            for (const teaching::Edge& e : trace.steps.front().candidates)
                setRole(start.scene, teaching::keyOf(e), EdgeRole::Crossing);
        start.sentence = text(teaching::captions::primStart(trace.start));
        start.line = 0;
        start.scene.title = text(teaching::captions::startTitle(name));
        teaching::captions::PictureFacts facts;
        facts.treeVertices = {trace.start};
        if (!trace.steps.empty())
            facts.cut = trace.steps.front().candidates;
        describe(start.scene, facts);
        walk.m_frames.push_back(start);
    }

    // Edges made useless by earlier steps; they stay faded in the frames that follow.
    std::vector<EdgeKey> useless;
    for (int k = 0; k < steps; ++k) {
        const teaching::PrimStep& step = trace.steps[k];
        Frame frame;
        frame.scene = base;
        // The vertices are shown as they were before the step, with the one it adds marked apart
        // as Joined.
        for (SceneVertex& v : frame.scene.vertices)
            v.role = contains(step.treeBefore, v.number) ? VertexRole::InTree
                     : v.number == step.joined           ? VertexRole::Joined
                                                         : VertexRole::Outside;
        // From here the roles go on from weakest to strongest: faded earlier, crossing the cut, in
        // the tree, faded by this step, taken now. An edge that is a candidate and becomes useless
        // in this step thus ends up faded, and the chosen edge is set last so that nothing covers
        // it.
        for (const EdgeKey& key : useless) setRole(frame.scene, key, EdgeRole::Rejected);
        for (const teaching::Edge& e : step.candidates)
            setRole(frame.scene, teaching::keyOf(e), EdgeRole::Crossing);
        // The tree holds the edges chosen before this step: at k = 2, those of steps 0 and 1. The
        // edge of step 2 is frame.current, though the frame's total already counts it.
        for (int j = 0; j < k; ++j) {
            frame.tree.push_back(teaching::keyOf(trace.steps[j].chosen));
            setRole(frame.scene, frame.tree.back(), EdgeRole::Tree);
        }
        // The edges this step makes useless are faded at once, as its sentence says.
        for (const teaching::Edge& e : step.becameUseless)
            setRole(frame.scene, teaching::keyOf(e), EdgeRole::Rejected);
        frame.current = teaching::keyOf(step.chosen);
        setRole(frame.scene, *frame.current, EdgeRole::Candidate);
        frame.sentence = text(step.sentence);
        frame.line = 2;
        frame.total = step.totalAfter;
        frame.scene.title = text(teaching::captions::stepTitle(name, k + 1, steps, frame.total));
        teaching::captions::PictureFacts facts;
        facts.treeVertices = step.treeBefore;
        for (int j = 0; j < k; ++j) facts.tree.push_back(trace.steps[j].chosen);
        facts.current = step.chosen;
        // The chosen edge is already given as the current one, so it is left out of the cut in the
        // description.
        for (const teaching::Edge& e : step.candidates)
            if (!(e == step.chosen))
                facts.cut.push_back(e);
        describe(frame.scene, facts);
        walk.m_frames.push_back(frame);
        for (const teaching::Edge& e : step.becameUseless) useless.push_back(teaching::keyOf(e));
    }

    Frame end;
    end.scene = base;
    end.tree = keysOf(trace.treeEdges);
    for (SceneVertex& v : end.scene.vertices)
        v.role = contains(trace.reached, v.number) ? VertexRole::InTree : VertexRole::Unreached;
    // Fades the plain edges with both ends reached. Too-heavy edges keep their own role, and edges
    // among unreached vertices stay plain.
    for (SceneEdge& edge : end.scene.edges)
        if (edge.role == EdgeRole::Plain && contains(trace.reached, edge.a) &&
            contains(trace.reached, edge.b))
            edge.role = EdgeRole::Rejected;
    // Must follow the fading above: the base scene knows no tree edges, so they were faded with
    // the others and get their role back here.
    for (const EdgeKey& key : end.tree) setRole(end.scene, key, EdgeRole::Tree);
    end.sentence = text(teaching::captions::paragraph(trace.closingSentences));
    end.line = 4;
    end.total = trace.total;
    end.scene.title = text(teaching::captions::endTitle(name, end.total));
    teaching::captions::PictureFacts facts;
    facts.treeVertices = trace.reached;
    facts.tree = trace.treeEdges;
    describe(end.scene, facts);
    walk.m_frames.push_back(end);

    // The legend depends on the graph alone and not on the step, so the frames share one, set
    // after the last is added.
    for (Frame& frame : walk.m_frames) frame.scene.legend = legend;
    return walk;
}

Walkthrough Walkthrough::kruskal(const teaching::TeachingGraph& graph, const teaching::KruskalTrace& trace,
                                 const Positions& positions) {
    Walkthrough walk;
    walk.m_method = Method::Kruskal;
    walk.m_heading = text(teaching::captions::kruskalHeading());
    const Scene base = baseScene(graph, positions, WeightText::Typographic);
    const int steps = static_cast<int>(trace.steps.size());
    const std::string name = teaching::captions::kruskalName();

    // The forest before step k, with the components coloured; `rejected` so far faded.
    auto forestScene = [&](const std::vector<EdgeKey>& accepted, const std::vector<EdgeKey>& rejected) {
        // Each frame replays its joins from an empty forest. The same edges in the same order give
        // the same colours, which is why a component keeps its colour from one frame to the next.
        Scene scene = base;
        ComponentColours colours(graph);
        for (const EdgeKey& key : accepted) colours.join(key);
        // Read only after all the joins, since a later join can recolour a vertex.
        for (SceneVertex& v : scene.vertices) {
            v.component = colours.colourOf(v.number);
            v.role = v.component >= 0 ? VertexRole::Component : VertexRole::Plain;
        }
        for (const EdgeKey& key : rejected) setRole(scene, key, EdgeRole::Rejected);
        // Both ends of a joined edge are in one component, so either would give its colour.
        for (const EdgeKey& key : accepted) setRole(scene, key, EdgeRole::Tree, colours.colourOf(key.a));
        return scene;
    };

    std::vector<EdgeKey> accepted, rejected;
    // One set of facts serves all the frames: its tree grows with the steps, while the current
    // edge, the decision and the cycle are overwritten at each.
    teaching::captions::PictureFacts facts;
    facts.forest = true;
    {
        Frame start;
        start.scene = forestScene(accepted, rejected);
        start.sentence = text(trace.orderSentence);
        start.line = 0;
        start.scene.title = text(teaching::captions::startTitle(name));
        describe(start.scene, facts);
        walk.m_frames.push_back(start);
    }
    for (int k = 0; k < steps; ++k) {
        const teaching::KruskalStep& step = trace.steps[k];
        Frame frame;
        // The picture shows the forest after this step's decision, as its sentence and sum do: an
        // edge taken has already joined its two parts into one, in one colour.
        std::vector<EdgeKey> after = accepted;
        if (step.accepted)
            after.push_back(teaching::keyOf(step.edge));
        frame.scene = forestScene(after, rejected);
        // Unlike the picture, this list leaves out the edge being taken, which is in
        // frame.current, just as in Prim's frames.
        frame.tree = accepted;
        frame.current = teaching::keyOf(step.edge);
        // Comes after forestScene, which drew a taken edge as a tree edge; this replaces that role
        // and drops the component's colour.
        setRole(frame.scene, *frame.current, step.accepted ? EdgeRole::Candidate : EdgeRole::RejectedNow);
        // Only the flag is set, so the edges of the cycle keep their role and component colour
        // under it. An edge that is not drawn is skipped.
        for (const teaching::Edge& e : step.cycleEdges)
            if (SceneEdge* edge = edgeOf(frame.scene, teaching::keyOf(e)))
                edge->onCycle = true;
        frame.sentence = text(step.sentence);
        frame.line = step.accepted ? 4 : 5;
        frame.total = step.totalAfter;
        frame.scene.title = text(teaching::captions::stepTitle(name, k + 1, steps, frame.total));
        facts.current = step.edge;
        facts.taken = step.accepted;
        facts.cycle = step.cycle;
        describe(frame.scene, facts);
        walk.m_frames.push_back(frame);
        (step.accepted ? accepted : rejected).push_back(*frame.current);
        // Added only after the description is made, so that a taken edge is not told both as
        // current and as part of the forest.
        if (step.accepted)
            facts.tree.push_back(step.edge);
    }

    Frame end;
    end.scene = forestScene(accepted, rejected);
    end.tree = accepted;
    // A forest that joins every vertex is the spanning tree: drawn in the tree's own colour.
    if (static_cast<int>(accepted.size()) == graph.n - 1 && graph.n > 1) {
        // A forest on 5 vertices is one tree exactly when it has 4 edges; with fewer, the
        // component colours stay. The check n > 1 leaves a lone vertex plain, where 0 edges would
        // also equal n - 1.
        for (SceneVertex& v : end.scene.vertices) {
            v.role = VertexRole::InTree;
            v.component = -1;
        }
        // Without a component argument setRole resets it to -1, and lineStyle then picks the
        // tree's colour.
        for (const EdgeKey& key : accepted) setRole(end.scene, key, EdgeRole::Tree);
    }
    end.sentence =
        text(teaching::captions::kruskalEnd(static_cast<int>(accepted.size()), trace.total, graph.n));
    end.line = 6;
    end.total = trace.total;
    end.scene.title = text(teaching::captions::endTitle(name, end.total));
    // The facts still hold the last step's edge and cycle, which would otherwise be described as
    // part of the final picture.
    facts.current.reset();
    facts.cycle.clear();
    describe(end.scene, facts);
    walk.m_frames.push_back(end);

    const auto legend = kruskalLegend(hasTooHeavy(graph));
    for (Frame& frame : walk.m_frames) frame.scene.legend = legend;
    return walk;
}

// Builds one frame outside the walkthrough's list, or nothing when the summary has no alternative.
// Without a swap the tree is shown with no edge marked as entering or leaving.
std::optional<Frame> Walkthrough::alternative(const teaching::TeachingGraph& graph,
                                              const teaching::Summary& summary, const Positions& positions) {
    if (!summary.alternative)
        return std::nullopt;
    Frame frame;
    frame.scene = baseScene(graph, positions, WeightText::Typographic);
    frame.tree = keysOf(*summary.alternative);
    for (const EdgeKey& key : frame.tree) setRole(frame.scene, key, EdgeRole::Tree);
    if (summary.swap) {
        frame.current = teaching::keyOf(summary.swap->in);
        // Set after the tree loop, so that the entering edge shows as taken now instead of as an
        // ordinary tree edge.
        setRole(frame.scene, *frame.current, EdgeRole::Candidate);
        setRole(frame.scene, teaching::keyOf(summary.swap->out), EdgeRole::RejectedNow);
        frame.sentence = text(teaching::captions::alternative(*summary.swap));
    }
    // All vertices are marked as in the tree without looking at the edges, which relies on the
    // alternative spanning the graph.
    for (SceneVertex& v : frame.scene.vertices) v.role = VertexRole::InTree;
    frame.total = summary.forestTotal;
    frame.scene.title = text(teaching::captions::alternativeTitle(frame.total));
    teaching::captions::PictureFacts facts;
    for (int v = 1; v <= graph.n; ++v) facts.treeVertices.push_back(v);
    facts.tree = *summary.alternative;
    if (summary.swap)
        facts.current = summary.swap->in;
    describe(frame.scene, facts);
    frame.scene.legend = {edgeItem(EdgeRole::Tree, "ребро другого остова"),
                          edgeItem(EdgeRole::Candidate, "входит"),
                          edgeItem(EdgeRole::RejectedNow, "выходит")};
    return frame;
}

// Out-of-range positions go to the nearest end: with frames 0 to 9, -1 gives frame 0 and 12 gives
// frame 9. Both builders add a start and an end frame, so their lists are not empty.
const Frame& Walkthrough::frame(int position) const {
    return m_frames[std::clamp(position, 0, last())];
}

// The heading comes first, then one line per frame that has a sentence. A skipped frame still uses
// up its number k, so the numbers match the frame positions.
QStringList Walkthrough::protocol() const {
    QStringList lines{m_heading};
    for (int k = 0; k <= last(); ++k) {
        const QString& sentence = m_frames[k].sentence;
        if (!sentence.isEmpty())
            lines << text(teaching::captions::protocolLine(k, last(), sentence.toStdString()));
    }
    return lines;
}

void paintFrame(QPainter& painter, const Frame& frame, const QRectF& area) {
    // No sprites are passed, so vertices and labels are drawn and not copied from kept images.
    paintScene(painter, frame.scene, area);
}

// Frame::line counts these lines from 0: Prim's frames use 0, 2 and 4, Kruskal's 0, 4, 5 and 6.
// Adding or moving a line here means changing those numbers in the builders too.
QStringList pseudoCode(Method method) {
    if (method == Method::Prim)
        return {
            text("T ← {s}; остов пуст"),
            text("пока есть рёбра через разрез T | V∖T:"),
            text("    взять самое лёгкое u–v, u ∈ T, v ∉ T"),
            text("    добавить v в T, ребро u–v в остов"),
            text("вернуть остов; вершины вне T недостижимы"),
        };
    return {
        text("упорядочить рёбра по весу (равные — по номерам)"),
        text("каждая вершина — своя компонента"),
        text("для каждого ребра u–v по порядку:"),
        text("    если u и v в разных компонентах:"),
        text("        взять ребро, слить компоненты"),
        text("    иначе отбросить: ребро замкнуло бы цикл"),
        text("вернуть лес"),
    };
}

}  // namespace scene
