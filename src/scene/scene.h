// What one picture of the teaching window shows: vertices and edges, each with the part it
// plays at the current step. The walkthroughs build it from the teaching core's results; the
// painter only draws it.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace scene {

enum class EdgeRole {
    Plain,        // not looked at yet
    Tree,         // in the tree (or forest) built so far
    Candidate,    // the edge the current step takes
    Crossing,     // another joinable edge across the cut
    RejectedNow,  // the edge the current step turns down
    Rejected,     // turned down earlier, or useless: both ends already in one tree
    TooHeavy,     // weight 100 and more: drawn, never joined
};

enum class VertexRole {
    Plain,      // no part yet (Kruskal before its first step, or no method)
    InTree,     // Prim: inside the cut
    Outside,    // Prim: outside the cut
    Joined,     // the vertex the current step brings in
    Component,  // Kruskal: a member of the component with `component`'s colour
    Unreached,  // cannot be reached from the start
};

struct SceneVertex {
    int number = 0;
    QPointF position;  // in any units: the painter fits the whole layout into its rectangle
    VertexRole role = VertexRole::Plain;
    int component = -1;  // colour index for VertexRole::Component; -1 for a lone vertex
};

struct SceneEdge {
    int a = 0;
    int b = 0;
    QString label;
    EdgeRole role = EdgeRole::Plain;
    int component = -1;     // colour index of a Kruskal tree edge; -1 for the tree colour
    bool onCycle = false;   // on the cycle that the rejected edge of this step would close
    bool selected = false;  // picked or hovered by the user
};

struct LegendItem {
    enum class Kind { Edge, Vertex } kind = Kind::Edge;
    EdgeRole edge = EdgeRole::Plain;
    VertexRole vertex = VertexRole::Plain;
    bool cycle = false;  // the cycle underlay instead of an edge role
    QString text;
};

struct Scene {
    QString title;        // drawn at the top left: method, step, total
    QString notice;       // one line drawn centred when there is nothing else to show
    QString description;  // what the picture shows, in words, for a reader who cannot see it
    std::vector<SceneVertex> vertices;
    std::vector<SceneEdge> edges;
    std::vector<LegendItem> legend;
};

}  // namespace scene
