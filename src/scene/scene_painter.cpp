#include "scene/scene_painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "scene/label_placement.h"
#include "scene/style.h"

namespace scene {

namespace {

constexpr double TitleBand = 30;
constexpr double LegendRow = 24;
constexpr double LegendSample = 30;
constexpr double LegendGap = 20;
constexpr double LabelPadX = 5;
constexpr double LabelPadY = 2;

// A colour laid over the white paper at the given opacity, as an opaque colour: Qt's raster
// engine strokes translucent wide lines through a slow path.
QColor over(const QColor& colour, double opacity) {
    auto mix = [opacity](int c) { return static_cast<int>(std::lround(255 + (c - 255) * opacity)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QFont font(int pixels, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont labelFont(EdgeRole role) {
    return font(style::LabelFontPixels, role == EdgeRole::Candidate || role == EdgeRole::RejectedNow,
                role == EdgeRole::TooHeavy);
}

// Text widths are asked for on every repaint; shaping the same few strings again each time
// would cost more than drawing them. Our fonts differ only in size, weight and slant, so those
// three make the key (QFont::key() spells out the whole font each time).
QString fontKey(const QFont& font) {
    return QString::number(font.pixelSize()) + QLatin1Char(font.bold() ? 'b' : '-') +
           QLatin1Char(font.italic() ? 'i' : '-');
}

double textWidth(const QFont& font, const QString& text) {
    static QHash<QString, double> widths;
    const QString key = fontKey(font) + QLatin1Char('\n') + text;
    auto found = widths.constFind(key);
    if (found != widths.constEnd())
        return *found;
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (widths.size() > 4096)
        widths.clear();
    widths.insert(key, width);
    return width;
}

double lineHeight(const QFont& font) {
    static QHash<QString, double> heights;
    const QString key = fontKey(font);
    auto found = heights.constFind(key);
    if (found != heights.constEnd())
        return *found;
    const double height = QFontMetricsF(font).height();
    heights.insert(key, height);
    return height;
}

using LegendCell = SceneGeometry::LegendCell;

// The legend's items flowed into rows that fit the width, bottom-aligned in the area.
std::vector<LegendCell> layoutLegend(const Scene& scene, const QRectF& area, double* top) {
    std::vector<LegendCell> cells;
    const QFont legendFont = font(style::LegendFontPixels);
    double x = area.left() + 12;
    int row = 0;
    for (int i = 0; i < static_cast<int>(scene.legend.size()); ++i) {
        const double width = LegendSample + 6 + textWidth(legendFont, scene.legend[i].text);
        if (x + width > area.right() - 12 && x > area.left() + 12) {
            x = area.left() + 12;
            ++row;
        }
        cells.push_back({QRectF(x, row * LegendRow, width, LegendRow), i});
        x += width + LegendGap;
    }
    const int rows = cells.empty() ? 0 : row + 1;
    *top = area.bottom() - rows * LegendRow - (rows ? 6 : 0);
    for (LegendCell& cell : cells) cell.box.translate(0, *top);
    return cells;
}

QPen edgePen(const SceneEdge& edge) {
    const style::LineStyle line = style::lineStyle(edge.role, edge.component);
    // Flat caps: the ends lie under the vertices anyway, and Qt's raster engine strokes round
    // caps through its slow general path, ten times slower for a full-screen picture.
    QPen pen(line.colour, line.width, line.pen, Qt::FlatCap);
    if (line.pen == Qt::CustomDashLine)
        pen.setDashPattern(style::RejectedDashes);
    return pen;
}

// The order edges are drawn in, bottom first: what the step is about lies on top.
constexpr std::array LayerOrder{EdgeRole::TooHeavy, EdgeRole::Rejected, EdgeRole::Plain,
                                EdgeRole::Crossing, EdgeRole::Tree,     EdgeRole::RejectedNow,
                                EdgeRole::Candidate};

int layer(EdgeRole role) {
    const auto found = std::find(LayerOrder.begin(), LayerOrder.end(), role);
    return found == LayerOrder.end() ? 2 : static_cast<int>(found - LayerOrder.begin());
}

void drawVertexShape(QPainter& painter, const QPointF& centre, double radius, VertexRole role,
                     int component) {
    QColor fill = style::Paper;
    QPen outline(style::Ink, 2.0);
    switch (role) {
        case VertexRole::Plain:
        case VertexRole::Outside:
            break;
        case VertexRole::InTree:
        case VertexRole::Joined:
            fill = style::TreeColour;
            break;
        case VertexRole::Component:
            fill = style::componentColour(component);
            break;
        case VertexRole::Unreached:
            outline = QPen(style::PlainLine, 2.0, Qt::DashLine);
            break;
    }
    if (role == VertexRole::Joined) {
        painter.setPen(QPen(style::Accent, 4.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius + 4, radius + 4);
    }
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

QColor numberColour(VertexRole role, int component) {
    switch (role) {
        case VertexRole::InTree:
        case VertexRole::Joined:
            return style::textOn(style::TreeColour);
        case VertexRole::Component:
            return style::textOn(style::componentColour(component));
        case VertexRole::Unreached:
            return style::PlainLine;
        default:
            return style::Ink;
    }
}

void drawCore(QPainter& painter, const QPointF& a, const QPointF& b) {
    painter.setPen(QPen(style::Paper, 2.0, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(a, b);
}

void drawCross(QPainter& painter, const QPointF& at) {
    painter.setPen(QPen(style::Paper, 7.0, Qt::SolidLine, Qt::RoundCap));  // two short strokes
    const double d = 7;
    painter.drawLine(at + QPointF(-d, -d), at + QPointF(d, d));
    painter.drawLine(at + QPointF(-d, d), at + QPointF(d, -d));
    painter.setPen(QPen(style::Accent, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at + QPointF(-d, -d), at + QPointF(d, d));
    painter.drawLine(at + QPointF(-d, d), at + QPointF(d, -d));
}

}  // namespace

SceneGeometry::SceneGeometry(const Scene& scene, const QRectF& area) : m_area(area) {
    m_legend = layoutLegend(scene, area, &m_legendTop);
    const double top = area.top() + (scene.title.isEmpty() ? 0 : TitleBand);
    const double margin = style::VertexRadius + 10;
    m_graphArea = QRectF(QPointF(area.left() + margin, top + margin),
                         QPointF(area.right() - margin, m_legendTop - margin));
    placeVertices(scene);
    for (const SceneEdge& edge : scene.edges) {
        auto indexOf = [this](int number) {
            const auto at = std::find(m_numbers.begin(), m_numbers.end(), number);
            return at == m_numbers.end() ? -1 : static_cast<int>(at - m_numbers.begin());
        };
        m_ends.emplace_back(indexOf(edge.a), indexOf(edge.b));
    }
    placeLabels(scene);
}

void SceneGeometry::placeVertices(const Scene& scene) {
    const auto& vertices = scene.vertices;
    m_centres.assign(vertices.size(), m_graphArea.center());
    for (const SceneVertex& v : vertices) m_numbers.push_back(v.number);
    if (vertices.empty())
        return;
    // QRectF::united skips empty rectangles, so the bounds are taken by hand.
    double left = vertices.front().position.x(), right = left;
    double top = vertices.front().position.y(), bottom = top;
    for (const SceneVertex& v : vertices) {
        left = std::min(left, v.position.x());
        right = std::max(right, v.position.x());
        top = std::min(top, v.position.y());
        bottom = std::max(bottom, v.position.y());
    }
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    const double sx = bounds.width() > 0 ? m_graphArea.width() / bounds.width() : 0;
    const double sy = bounds.height() > 0 ? m_graphArea.height() / bounds.height() : 0;
    const double scale = std::max(0.0, sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy));
    const QPointF middle = bounds.center();
    for (size_t i = 0; i < vertices.size(); ++i)
        m_centres[i] = m_graphArea.center() + (vertices[i].position - middle) * scale;
}

std::optional<QPointF> SceneGeometry::centreOf(int number) const {
    const auto at = std::find(m_numbers.begin(), m_numbers.end(), number);
    if (at == m_numbers.end())
        return std::nullopt;
    return m_centres[at - m_numbers.begin()];
}

void SceneGeometry::placeLabels(const Scene& scene) {
    std::vector<QRectF> taken;
    const double r = style::VertexRadius + 3;
    for (const QPointF& c : m_centres) taken.emplace_back(c - QPointF(r, r), QSizeF(2 * r, 2 * r));
    // The cross on an edge turned down at this step stays clear of every label, its own included.
    for (size_t i = 0; i < scene.edges.size(); ++i) {
        const auto [ia, ib] = m_ends[i];
        if (scene.edges[i].role == EdgeRole::RejectedNow && ia >= 0 && ib >= 0)
            taken.emplace_back((m_centres[ia] + m_centres[ib]) / 2 - QPointF(10, 10), QSizeF(20, 20));
    }
    std::vector<std::optional<LabelRequest>> requests(scene.edges.size());
    for (size_t i = 0; i < scene.edges.size(); ++i) {
        const SceneEdge& edge = scene.edges[i];
        const auto [ia, ib] = m_ends[i];
        if (ia < 0 || ib < 0)
            continue;
        const QFont labelF = labelFont(edge.role);
        requests[i] = LabelRequest{
            m_centres[ia], m_centres[ib],
            QSizeF(textWidth(labelF, edge.label) + 2 * LabelPadX, lineHeight(labelF) + 2 * LabelPadY)};
    }
    // Labels stay between the title and the legend.
    const QRectF bounds(QPointF(m_area.left(), m_graphArea.top() - style::VertexRadius - 10),
                        QPointF(m_area.right(), m_legendTop - 2));
    m_labels.clear();
    m_leaders.clear();
    for (const LabelSpot& spot : scene::placeLabels(requests, std::move(taken), bounds)) {
        m_labels.push_back(spot.box);
        m_leaders.push_back(spot.leader);
    }
}

std::optional<int> SceneGeometry::edgeAt(const QPointF& point) const {
    std::optional<int> best;
    double bestDistance = 0;
    for (size_t i = 0; i < m_ends.size(); ++i) {
        const auto [ia, ib] = m_ends[i];
        if (ia < 0 || ib < 0)
            continue;
        const QPointF a = m_centres[ia], b = m_centres[ib];
        double distance = 0;
        if (!m_labels[i].contains(point)) {
            const QPointF ab = b - a;
            const double length2 = QPointF::dotProduct(ab, ab);
            const double t =
                length2 > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length2, 0.0, 1.0) : 0.0;
            const QPointF nearest = a + ab * t;
            distance = std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
            if (distance > 7)
                continue;
        }
        if (!best || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

// A vertex as the picture shows it: its shape and its number.
void drawVertex(QPainter& painter, const SceneVertex& v, const QPointF& c) {
    drawVertexShape(painter, c, style::VertexRadius, v.role, v.component);
    painter.setFont(font(style::VertexFontPixels, true));
    painter.setPen(numberColour(v.role, v.component));
    const double r = style::VertexRadius;
    painter.drawText(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                     QString::number(v.number));
}

// A weight label on its light halo, so that the lines crossing it cannot garble it.
void drawLabel(QPainter& painter, const SceneEdge& edge, const QRectF& box) {
    const style::LineStyle line = style::lineStyle(edge.role, edge.component);
    const QColor border = edge.role == EdgeRole::Plain ? QColor(0xD0, 0xD0, 0xD0) : line.colour;
    painter.setPen(QPen(border, edge.selected ? 2.0 : 1.0));
    painter.setBrush(style::Paper);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(labelFont(edge.role));
    painter.setPen(edge.role == EdgeRole::TooHeavy || edge.role == EdgeRole::Rejected
                       ? QColor(0x70, 0x70, 0x70)
                       : style::Ink);
    painter.drawText(box, Qt::AlignCenter, edge.label);
}

// One entry of the legend: a sample of the line or the vertex, and its text.
void drawLegendCell(QPainter& painter, const LegendItem& item, const QRectF& box) {
    const double y = box.center().y();
    const QPointF left(box.left(), y), right(box.left() + LegendSample, y);
    if (item.kind == LegendItem::Kind::Vertex) {
        drawVertexShape(painter, QPointF(box.left() + LegendSample / 2, y), 7, item.vertex, 0);
    } else if (item.cycle) {
        const QColor glow = over(style::CycleColour, 0.9);
        painter.setPen(QPen(glow, 12.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(left + QPointF(5, 0), right - QPointF(5, 0));
        SceneEdge sample;
        sample.role = EdgeRole::Tree;
        painter.setPen(edgePen(sample));
        painter.drawLine(left + QPointF(5, 0), right - QPointF(5, 0));
    } else {
        SceneEdge sample;
        sample.role = item.edge;
        painter.setPen(edgePen(sample));
        painter.drawLine(left + QPointF(3, 0), right - QPointF(3, 0));
        if (style::lineStyle(item.edge).core)
            drawCore(painter, left + QPointF(3, 0), right - QPointF(3, 0));
    }
    painter.setFont(font(style::LegendFontPixels));
    painter.setPen(style::Ink);
    painter.drawText(
        QRectF(box.left() + LegendSample + 6, box.top(), box.width() - LegendSample - 6, box.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
}

// The copies of one paint: each item's image is looked up (or drawn) in the cache, and the copies
// are made together in device pixels, in the order the items came.
class SpriteBatch {
public:
    explicit SpriteBatch(SceneSprites& cache) : m_cache(cache) {}

    // Whether the painter's device can take copies; `toDevice` maps the scene to device pixels.
    // Only a raster device whose transform scales alike in both directions can.
    static bool usable(const QPainter& painter, QTransform* toDevice) {
        const QPaintEngine* engine = painter.paintEngine();
        const QTransform& t = painter.deviceTransform();
        if (!engine || engine->type() != QPaintEngine::Raster || t.type() > QTransform::TxScale ||
            t.m11() <= 0 || std::abs(t.m11() - t.m22()) > 1e-9 || painter.opacity() != 1.0 ||
            painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        *toDevice = t;
        return true;
    }

    // One item: `key` names everything its pixels depend on but its place; `bounds` holds all it
    // draws, in scene units; `draw` draws it in scene units.
    template <typename Draw>
    void add(const QTransform& toDevice, QByteArray key, const QRectF& bounds, Draw&& draw) {
        const QRectF device = toDevice.mapRect(bounds);
        const QPoint topLeft(static_cast<int>(std::floor(device.left())) - 1,
                             static_cast<int>(std::floor(device.top())) - 1);
        // Where in its first pixel the item starts, and the scale, decide its pixels.
        const double fx = device.left() - topLeft.x(), fy = device.top() - topLeft.y();
        const double scale = toDevice.m11();
        for (double value : {fx, fy, scale}) key.append(reinterpret_cast<const char*>(&value), sizeof value);
        const QImage* image = m_cache.find(key);
        if (!image) {
            const QSize size(static_cast<int>(std::ceil(device.right())) + 1 - topLeft.x(),
                             static_cast<int>(std::ceil(device.bottom())) + 1 - topLeft.y());
            QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            // Drawn as on the picture's device: at the same scale and the same fraction of a pixel.
            drawn.setDevicePixelRatio(scale);
            {
                QPainter painter(&drawn);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.setWorldTransform(toDevice * QTransform::fromTranslate(-topLeft.x(), -topLeft.y()) *
                                          QTransform::fromScale(1 / scale, 1 / scale));
                draw(painter);
            }
            drawn.setDevicePixelRatio(1);
            image = m_cache.insert(key, drawn);
        }
        m_pending.push_back({topLeft, *image});
    }

    // Copies the items added so far onto the painter's device.
    void paint(QPainter& painter) {
        if (m_pending.empty())
            return;
        const QTransform world = painter.worldTransform();
        // The device transform without the world's part; its inverse as the world puts the painter
        // in device pixels.
        const QTransform rest = world.inverted() * painter.deviceTransform();
        painter.setWorldTransform(rest.inverted());
        for (const Pending& item : m_pending) painter.drawImage(item.at, item.image);
        painter.setWorldTransform(world);
        m_pending.clear();
    }

private:
    struct Pending {
        QPoint at;
        QImage image;
    };
    SceneSprites& m_cache;
    std::vector<Pending> m_pending;
};

template <typename T>
void appendValue(QByteArray& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray vertexKey(const SceneVertex& v) {
    QByteArray key("v");
    appendValue(key, v.role);
    appendValue(key, v.role == VertexRole::Component ? v.component : -1);
    appendValue(key, v.number);
    return key;
}

QByteArray labelKey(const SceneEdge& edge, const QRectF& box) {
    QByteArray key("l");
    appendValue(key, edge.role);
    appendValue(key, edge.role == EdgeRole::Tree ? edge.component : -1);
    appendValue(key, edge.selected);
    appendValue(key, box.width());
    appendValue(key, box.height());
    key.append(reinterpret_cast<const char*>(edge.label.constData()), edge.label.size() * 2);
    return key;
}

QByteArray legendKey(const LegendItem& item, const QRectF& box) {
    QByteArray key("g");
    appendValue(key, item.kind);
    appendValue(key, item.edge);
    appendValue(key, item.vertex);
    appendValue(key, item.cycle);
    appendValue(key, box.width());
    appendValue(key, box.height());
    key.append(reinterpret_cast<const char*>(item.text.constData()), item.text.size() * 2);
    return key;
}

}  // namespace

SceneSprites& SceneSprites::shared() {
    static SceneSprites sprites;
    return sprites;
}

const QImage* SceneSprites::find(const QByteArray& key) {
    const auto found = m_images.find(key);
    if (found == m_images.end())
        return nullptr;
    found->paint = m_paint;
    return &found->image;
}

static qsizetype keptBytes(const QByteArray& key, const QImage& image) {
    return image.sizeInBytes() + key.size();
}

const QImage* SceneSprites::insert(const QByteArray& key, const QImage& image) {
    // Every new size or scale of the picture names a whole new set; the older sets go once they
    // have piled up, and what the paint in progress uses stays.
    if (m_bytes + keptBytes(key, image) > MaxBytes)
        dropUnused();
    const auto old = m_images.constFind(key);
    if (old != m_images.constEnd())
        m_bytes -= keptBytes(key, old->image);
    m_bytes += keptBytes(key, image);
    return &m_images.insert(key, Kept{image, m_paint})->image;
}

void SceneSprites::dropUnused() {
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (it->paint == m_paint) {
            ++it;
            continue;
        }
        m_bytes -= keptBytes(it.key(), it->image);
        it = m_images.erase(it);
    }
    // A QHash keeps its buckets when emptied; give back those of a set that has gone.
    m_images.squeeze();
}

void SceneSprites::clear() {
    m_images.clear();
    m_bytes = 0;
}

void paintScene(QPainter& painter, const Scene& scene, const QRectF& area, SceneSprites* sprites) {
    paintScene(painter, scene, SceneGeometry(scene, area), sprites);
}

void paintScene(QPainter& painter, const Scene& scene, const SceneGeometry& geometry, SceneSprites* sprites) {
    const QRectF area = geometry.area();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, style::Paper);
    painter.setClipRect(area);
    QTransform toDevice;
    const bool copies = sprites && SpriteBatch::usable(painter, &toDevice);
    SpriteBatch batch(sprites ? *sprites : SceneSprites::shared());
    if (copies)
        sprites->beginPaint();

    if (!scene.title.isEmpty()) {
        painter.setFont(font(style::TitleFontPixels, true));
        painter.setPen(style::Ink);
        painter.drawText(QRectF(area.left() + 12, area.top() + 4, area.width() - 24, TitleBand - 4),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, scene.title);
    }

    std::vector<int> order(scene.edges.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return layer(scene.edges[x].role) < layer(scene.edges[y].role); });

    // Underlays first: the selection and the cycle glow beneath every line.
    for (int i : order) {
        const SceneEdge& edge = scene.edges[i];
        const auto a = geometry.centreOf(edge.a);
        const auto b = geometry.centreOf(edge.b);
        if (!a || !b)
            continue;
        if (edge.selected) {
            const QColor glow = over(style::SelectionColour, 0.55);
            painter.setPen(QPen(glow, 16.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(*a, *b);
        }
        if (edge.onCycle) {
            const QColor glow = over(style::CycleColour, 0.9);
            painter.setPen(QPen(glow, 17.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(*a, *b);
        }
    }
    for (int i : order) {
        const SceneEdge& edge = scene.edges[i];
        const auto a = geometry.centreOf(edge.a);
        const auto b = geometry.centreOf(edge.b);
        if (!a || !b)
            continue;
        painter.setPen(edgePen(edge));
        painter.drawLine(*a, *b);
        if (style::lineStyle(edge.role).core)
            drawCore(painter, *a, *b);
        if (edge.role == EdgeRole::RejectedNow)
            drawCross(painter, (*a + *b) / 2);
    }

    // A label beside its crowded edge hangs on a thin line from the edge.
    for (size_t i = 0; i < scene.edges.size(); ++i)
        if (const auto leader = geometry.leader(static_cast<int>(i))) {
            painter.setPen(QPen(style::PlainLine, 1.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(*leader);
        }

    // The vertices, then the labels over everything.
    const double reach = style::VertexRadius + 4 + 2 + 1;  // the joined ring and its pen, and a pixel
    for (size_t i = 0; i < scene.vertices.size(); ++i) {
        const SceneVertex& v = scene.vertices[i];
        const QPointF c = geometry.centre(static_cast<int>(i));
        if (copies)
            batch.add(toDevice, vertexKey(v), QRectF(c - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)),
                      [&](QPainter& p) { drawVertex(p, v, c); });
        else
            drawVertex(painter, v, c);
    }
    for (size_t i = 0; i < scene.edges.size(); ++i) {
        const SceneEdge& edge = scene.edges[i];
        const QRectF box = geometry.labelRect(static_cast<int>(i));
        if (box.isNull())
            continue;
        if (copies)
            batch.add(toDevice, labelKey(edge, box), box.adjusted(-1, -1, 1, 1),
                      [&](QPainter& p) { drawLabel(p, edge, box); });
        else
            drawLabel(painter, edge, box);
    }
    batch.paint(painter);

    const double legendTop = geometry.legendTop();
    const std::vector<LegendCell>& cells = geometry.legendCells();
    if (!cells.empty()) {
        painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1.0));
        painter.drawLine(QPointF(area.left() + 8, legendTop - 2), QPointF(area.right() - 8, legendTop - 2));
    }
    // The legend's cells are the same at every step of a method.
    for (const LegendCell& cell : cells) {
        const LegendItem& item = scene.legend[cell.item];
        if (copies)
            batch.add(toDevice, legendKey(item, cell.box), cell.box.adjusted(-2, -2, 2, 2),
                      [&](QPainter& p) { drawLegendCell(p, item, cell.box); });
        else
            drawLegendCell(painter, item, cell.box);
    }
    batch.paint(painter);

    if (!scene.notice.isEmpty()) {
        painter.setFont(font(style::TitleFontPixels));
        painter.setPen(style::Ink);
        painter.drawText(area.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, scene.notice);
    }
    painter.restore();
}

}  // namespace scene
