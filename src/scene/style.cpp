#include "scene/style.h"

#include <cmath>

namespace scene::style {

QColor componentColour(int index) {
    static const QColor colours[ComponentColourCount] = {Blue, BluishGreen, Orange, SkyBlue, Yellow};
    if (index < 0)
        return Paper;
    return colours[index % ComponentColourCount];
}

QColor textOn(const QColor& fill) {
    // Relative luminance after sRGB decoding; the threshold is where black and white read alike.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * channel(fill.red()) + 0.7152 * channel(fill.green()) + 0.0722 * channel(fill.blue());
    return luminance > 0.179 ? Black : Paper;
}

LineStyle lineStyle(EdgeRole role, int component) {
    switch (role) {
        // The edges that play no part now are one pixel wide: the most numerous lines of a
        // picture, and one-pixel lines take Qt's fast antialiased path.
        case EdgeRole::Plain:
            return {PlainLine, 1.0, Qt::SolidLine};
        case EdgeRole::Tree:
            return {component >= 0 ? componentColour(component) : TreeColour, 6.0, Qt::SolidLine};
        case EdgeRole::Candidate:
            // Wider than the tree and with a centre line, so it differs from a tree edge by more
            // than its colour.
            return {Accent, 8.0, Qt::SolidLine, true};
        case EdgeRole::Crossing:
            return {CutColour, 3.0, Qt::DashLine};
        case EdgeRole::RejectedNow:
            return {Accent, 3.5, Qt::DashDotLine};
        case EdgeRole::Rejected:
            return {Faded, 1.0, Qt::CustomDashLine};
        case EdgeRole::TooHeavy:
            return {Faded, 1.0, Qt::DashDotDotLine};
    }
    return {PlainLine, 1.0, Qt::SolidLine};
}

}  // namespace scene::style
