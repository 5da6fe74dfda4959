#include "scene/label_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace scene {

namespace {

// Spots along the edge from its middle outwards (diagonals of a circle all cross at its centre,
// so the middle is often taken), then beside it, row by row, on either side.
constexpr int AlongSpots = 27;
constexpr double AlongStep = 0.03;
constexpr double Gap = 3;      // between a label beside its edge and the edge
constexpr int BesideRows = 6;  // how far beside the edge, in label heights
constexpr int SearchRings = 10;
constexpr int RingSteps = 24;

double along(int k) {
    return 0.5 + (k % 2 ? 1 : -1) * AlongStep * ((k + 1) / 2);
}

QRectF boxAt(const QPointF& centre, const QSizeF& size) {
    return {QPointF(std::round(centre.x() - size.width() / 2), std::round(centre.y() - size.height() / 2)),
            QSizeF(std::ceil(size.width()), std::ceil(size.height()))};
}

double overlap(const QRectF& box, const std::vector<QRectF>& taken) {
    double area = 0;
    for (const QRectF& other : taken) {
        const QRectF both = box.intersected(other);
        area += both.width() * both.height();
    }
    return area;
}

bool isFree(const QRectF& box, const std::vector<QRectF>& taken, const QRectF& bounds) {
    return bounds.contains(box) && std::none_of(taken.begin(), taken.end(),
                                                [&](const QRectF& other) { return other.intersects(box); });
}

// The point of the box nearest to `from`: where a leader line meets it.
QPointF nearestOn(const QRectF& box, const QPointF& from) {
    return {std::clamp(from.x(), box.left(), box.right()), std::clamp(from.y(), box.top(), box.bottom())};
}

LabelSpot place(const LabelRequest& r, const std::vector<QRectF>& taken, const QRectF& bounds) {
    const QPointF direction = r.b - r.a;
    for (int k = 0; k < AlongSpots; ++k) {
        const QRectF box = boxAt(r.a + direction * along(k), r.size);
        if (isFree(box, taken, bounds))
            return {box, std::nullopt};
    }
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF normal =
        length > 0 ? QPointF(-direction.y() / length, direction.x() / length) : QPointF(0, 1);
    // Far enough beside the line that the box clears it.
    const double clear =
        r.size.width() / 2 * std::abs(normal.x()) + r.size.height() / 2 * std::abs(normal.y());
    for (int row = 0; row < BesideRows; ++row)
        for (int k = 0; k < AlongSpots; ++k)
            for (double side : {1.0, -1.0}) {
                const QPointF anchor = r.a + direction * along(k);
                const double distance = clear + Gap + row * r.size.height();
                const QRectF box = boxAt(anchor + normal * (side * distance), r.size);
                if (isFree(box, taken, bounds))
                    return {box, QLineF(anchor, nearestOn(box, anchor))};
            }
    // Around the edge's middle, ring by ring, on a leader from the nearest point of the edge.
    const QPointF middle = r.a + direction * 0.5;
    for (int ring = 1; ring <= SearchRings; ++ring)
        for (int step = 0; step < RingSteps; ++step) {
            const double angle = 2 * std::numbers::pi * step / RingSteps;
            const double radius = ring * r.size.height();
            const QRectF box =
                boxAt(middle + QPointF(std::cos(angle) * radius * 1.6, std::sin(angle) * radius), r.size);
            if (!isFree(box, taken, bounds))
                continue;
            const QPointF to = box.center() - r.a;
            const double t =
                length > 0 ? std::clamp(QPointF::dotProduct(to, direction) / (length * length), 0.1, 0.9)
                           : 0.5;
            const QPointF anchor = r.a + direction * t;
            return {box, QLineF(anchor, nearestOn(box, anchor))};
        }
    // Nowhere free: the spot along the edge that covers least.
    QRectF best = boxAt(r.a + direction * 0.5, r.size);
    double least = overlap(best, taken);
    for (int k = 0; k < AlongSpots; ++k) {
        const QRectF box = boxAt(r.a + direction * along(k), r.size);
        const double covered = overlap(box, taken);
        if (covered < least) {
            best = box;
            least = covered;
        }
    }
    return {best, std::nullopt};
}

}  // namespace

std::vector<LabelSpot> placeLabels(const std::vector<std::optional<LabelRequest>>& requests,
                                   std::vector<QRectF> taken, const QRectF& bounds) {
    std::vector<LabelSpot> spots(requests.size());
    std::vector<size_t> order;
    for (size_t i = 0; i < requests.size(); ++i)
        if (requests[i])
            order.push_back(i);
    auto lengthOf = [&](size_t i) {
        const QPointF d = requests[i]->b - requests[i]->a;
        return d.x() * d.x() + d.y() * d.y();
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return lengthOf(x) < lengthOf(y); });
    for (size_t i : order) {
        spots[i] = place(*requests[i], taken, bounds);
        taken.push_back(spots[i].box);
    }
    return spots;
}

}  // namespace scene
