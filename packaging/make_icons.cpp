// Draws the program's icon: a small weighted graph whose minimum spanning tree stands out, in
// thick green edges over the thin grey ones left out of it. Writes one PNG per size, for the
// desktop, and the same pixels as a C++ source for the window's icon, so that the program has
// nothing to decode at start. Run at build time; it needs no display, since it draws shapes
// only, no text.
//   make_icons OUT_DIR SIZE...   (writes OUT_DIR/project1-SIZE.png and OUT_DIR/program_icon_pixels.cpp)
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The drawing on a 256-unit square: five vertices, the four outer sides and four spokes. The
// tree is what Prim's method grows on the weights written beside each edge in the comments.
constexpr double Unit = 256.0;
constexpr std::array<QPointF, 5> Vertices = {{{128, 128}, {54, 58}, {202, 52}, {208, 200}, {50, 198}}};
struct Edge {
    int from;
    int to;
    bool inTree;
};
constexpr std::array<Edge, 8> Edges = {{
    {0, 1, true},   // 2
    {0, 2, true},   // 3
    {0, 3, false},  // 7
    {0, 4, true},   // 4
    {1, 2, false},  // 6
    {2, 3, true},   // 1
    {3, 4, false},  // 8
    {4, 1, false},  // 9
}};

const QColor Ground(250, 251, 253);
const QColor Border(120, 132, 150);
const QColor OtherEdge(150, 158, 170);
const QColor TreeEdge(22, 150, 60);
const QColor Vertex(20, 40, 140);
const QColor VertexRim(255, 255, 255);

// Line widths and radii in units, held at a visible minimum of device pixels on small icons.
struct Strokes {
    double border, other, tree, vertex, rim;
};
Strokes strokesFor(double pixelsPerUnit) {
    const auto atLeast = [pixelsPerUnit](double units, double pixels) {
        return std::max(units, pixels / pixelsPerUnit);
    };
    return {atLeast(6, 1.0), atLeast(8, 1.0), atLeast(22, 2.0), atLeast(22, 2.2), atLeast(6, 0.8)};
}

QImage drawPng(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / Unit;
    painter.scale(scale, scale);
    const Strokes s = strokesFor(scale);

    painter.setPen(QPen(Border, s.border));
    painter.setBrush(Ground);
    const double inset = s.border / 2;
    painter.drawRoundedRect(QRectF(inset, inset, Unit - 2 * inset, Unit - 2 * inset), 40, 40);

    for (const bool tree : {false, true}) {
        painter.setPen(
            QPen(tree ? TreeEdge : OtherEdge, tree ? s.tree : s.other, Qt::SolidLine, Qt::RoundCap));
        for (const Edge& edge : Edges) {
            if (edge.inTree == tree) {
                painter.drawLine(Vertices[edge.from], Vertices[edge.to]);
            }
        }
    }
    painter.setPen(QPen(VertexRim, s.rim));
    painter.setBrush(Vertex);
    for (const QPointF& vertex : Vertices) {
        painter.drawEllipse(vertex, s.vertex, s.vertex);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The window gets the icon up to 128 px, the sizes Qt itself offers the window system for a
// scalable icon: a title bar or a window switcher asks for no more, and the desktop takes larger
// ones from the installed theme icons. A 256 px picture would add 256 KB to what X is sent at start.
constexpr int LargestWindowIcon = 128;

// The pictures up to LargestWindowIcon as static arrays of premultiplied ARGB words, the form a
// pixmap keeps, for app::iconFromPixels (app/window_icon.h).
bool writePixelsSource(const QString& name, const std::vector<QImage>& images) {
    std::string text =
        "// Written by make_icons: the program's icon, one premultiplied ARGB picture per size.\n"
        "#include \"app/window_icon.h\"\n\nnamespace {\n";
    char word[16];
    std::vector<QImage> window;
    for (const QImage& image : images)
        if (image.width() <= LargestWindowIcon)
            window.push_back(image);
    for (const QImage& drawn : window) {
        const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        text += "const std::uint32_t Pixels" + std::to_string(image.width()) + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (x != 0 || y != 0)
                    text += x % 8 == 0 ? ",\n" : ", ";
                else
                    text += "\n";
                std::snprintf(word, sizeof word, "0x%08x", static_cast<unsigned>(row[x]));
                text += word;
            }
        }
        text += "};\n";
    }
    text += "const app::IconPixels Pictures[] = {\n";
    for (const QImage& image : window) {
        const std::string size = std::to_string(image.width());
        text += "    {" + size + ", Pixels" + size + "},\n";
    }
    text +=
        "};\n\n}  // namespace\n\n"
        "std::span<const app::IconPixels> app::programIconPictures() {\n    return Pictures;\n}\n";
    FILE* out = std::fopen(name.toLocal8Bit().constData(), "w");
    if (!out)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons OUT_DIR SIZE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "make_icons: cannot make %s\n", argv[1]);
        return 1;
    }
    std::vector<QImage> images;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString name = out.filePath(QString("project1-%1.png").arg(size));
        if (size <= 0 || !images.emplace_back(drawPng(size)).save(name, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    const QString source = out.filePath("program_icon_pixels.cpp");
    if (!writePixelsSource(source, images)) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(source));
        return 1;
    }
    return 0;
}
