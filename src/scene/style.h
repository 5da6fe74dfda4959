// The look of the teaching pictures: the Okabe-Ito palette, which stays distinct for readers
// with any colour-vision deficiency, and a line style per role so that no role is told by
// colour alone.
#pragma once

#include <QColor>
#include <QList>
#include <Qt>

#include "scene/scene.h"

namespace scene::style {

inline const QColor Black{0, 0, 0};
inline const QColor Orange{0xE6, 0x9F, 0x00};
inline const QColor SkyBlue{0x56, 0xB4, 0xE9};
inline const QColor BluishGreen{0x00, 0x9E, 0x73};
inline const QColor Yellow{0xF0, 0xE4, 0x42};
inline const QColor Blue{0x00, 0x72, 0xB2};
inline const QColor Vermilion{0xD5, 0x5E, 0x00};
inline const QColor ReddishPurple{0xCC, 0x79, 0xA7};

inline const QColor Ink{0x22, 0x22, 0x22};
inline const QColor PlainLine{0x80, 0x80, 0x80};
inline const QColor Faded{0x8C, 0x8C, 0x8C};
inline const QColor Paper{0xFF, 0xFF, 0xFF};

// The tree's colour, the accent of the current step, the cut and the cycle.
inline const QColor TreeColour = Blue;
inline const QColor Accent = Vermilion;
inline const QColor CutColour = Orange;
inline const QColor CycleColour = ReddishPurple;
inline const QColor SelectionColour = SkyBlue;

// Colours of Kruskal's components; the accent and the cycle's colour are left out, so the current
// edge and the cycle stay unique.
inline constexpr int ComponentColourCount = 5;
QColor componentColour(int index);
// Black or white, whichever reads better on the fill.
QColor textOn(const QColor& fill);

struct LineStyle {
    QColor colour;
    double width;  // in logical pixels
    Qt::PenStyle pen;
    bool core = false;  // a thin white dashed line along the middle, like a road's centre line
};
LineStyle lineStyle(EdgeRole role, int component = -1);
// The dashes of Qt::CustomDashLine, in pen widths: short dashes, close together.
inline const QList<qreal> RejectedDashes{3.0, 3.0};

// Sizes in logical pixels.
inline constexpr double VertexRadius = 17;
inline constexpr int VertexFontPixels = 15;
inline constexpr int LabelFontPixels = 14;
inline constexpr int TitleFontPixels = 15;
inline constexpr int LegendFontPixels = 13;

}  // namespace scene::style
