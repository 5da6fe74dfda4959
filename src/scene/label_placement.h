// Where the weight labels of a picture go: each on its own edge where it covers nothing placed
// before it, or else beside the edge with a short leader line to it, so that no label ever covers
// another, a vertex or a mark, even on ten vertices with every pair joined.
#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>
#include <vector>

namespace scene {

struct LabelRequest {
    QPointF a, b;  // the edge's ends
    QSizeF size;   // the label's
};

struct LabelSpot {
    QRectF box;                    // in whole pixels, so that the halo's edges are crisp
    std::optional<QLineF> leader;  // from the edge to the box, for a label beside its edge
};

// One spot per request (an empty box for none). `taken` holds what no label may cover (vertices,
// marks); every box lies inside `bounds` where it fits. The shortest edges, which have the fewest
// spots, choose first. When even the spots beside an edge are all taken (a picture far too small
// for its graph), the label goes where it covers least.
std::vector<LabelSpot> placeLabels(const std::vector<std::optional<LabelRequest>>& requests,
                                   std::vector<QRectF> taken, const QRectF& bounds);

}  // namespace scene
