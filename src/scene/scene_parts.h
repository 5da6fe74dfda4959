// Steps that both the replay's frames and the practice's picture are built from; internal to the
// scene layer: the plain picture of a graph, an edge's role and the legend's entries.
#pragma once

#include "scene/walkthrough.h"
#include "teaching/graph_view.h"

namespace scene {

// How an edge's weight is written on the picture: as Qt prints the number ("-5") or as the
// teaching texts do, with the typographic minus ("−5").
enum class WeightText { Plain, Typographic };

// Every vertex plain, every drawn edge plain or too heavy, labelled with its weight.
Scene baseScene(const teaching::TeachingGraph& graph, const Positions& positions, WeightText weights);

// The scene's edge with these ends, or nullptr when it is not drawn.
SceneEdge* edgeOf(Scene& scene, const EdgeKey& key);
// Gives the edge a role (and a part's colour); an edge that is not drawn is left alone.
void setRole(Scene& scene, const EdgeKey& key, EdgeRole role, int component = -1);

LegendItem edgeItem(EdgeRole role, const char* label, bool cycle = false);
LegendItem vertexItem(VertexRole role, const char* label);

}  // namespace scene
