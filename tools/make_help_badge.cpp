// Draws the help picture (a round blue badge with a white question mark on white, 72 x 57)
// and writes it as a progressive three-component JPEG through libjpeg's compression API.
// Run by hand: make_help_badge OUTPUT.jpg; its output is kept as resources/help_badge.jpg.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int Width = 72;
constexpr int Height = 57;
constexpr QPointF Centre(36.0, 28.5);
constexpr double Radius = 25.5;

// The question mark as strokes, so its shape does not depend on the installed fonts.
QPainterPath questionMark() {
    QPainterPath hook;
    const QRectF bowl(Centre.x() - 8.5, Centre.y() - 17.0, 17.0, 16.0);
    hook.arcMoveTo(bowl, 165.0);
    hook.arcTo(bowl, 165.0, -225.0);
    hook.quadTo(QPointF(Centre.x(), Centre.y() + 1.0), QPointF(Centre.x(), Centre.y() + 6.0));
    return hook;
}

QImage drawBadge() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft shadow below the disc gives it some depth on the white ground.
    QRadialGradient shadow(Centre + QPointF(1.0, 2.0), Radius + 2.5);
    shadow.setColorAt(0.85, QColor(0, 0, 60, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 60, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(Centre + QPointF(1.0, 2.0), Radius + 2.5, Radius + 2.5);

    // The disc: lighter blue at the top left, deeper towards the rim.
    QRadialGradient body(Centre - QPointF(8.0, 10.0), Radius * 1.6);
    body.setColorAt(0.0, QColor(70, 140, 255));
    body.setColorAt(0.55, QColor(20, 80, 225));
    body.setColorAt(1.0, QColor(5, 40, 160));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(0, 30, 120), 1.2));
    painter.drawEllipse(Centre, Radius, Radius);

    // A faint highlight across the upper half, like a glossy button.
    QLinearGradient gloss(Centre.x(), Centre.y() - Radius, Centre.x(), Centre.y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(QPointF(Centre.x(), Centre.y() - Radius * 0.45), Radius * 0.78, Radius * 0.5);

    // The white question mark: a round-capped hook and a dot.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 5.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(questionMark());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(Centre.x(), Centre.y() + 13.5), 3.3, 3.3);
    painter.end();
    return image;
}

bool writeJpeg(const QImage& image, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);  // a tool run by hand: libjpeg's default exit on error is fine
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    // Full-resolution colour: halved chroma would smear the blue rim into the white corners.
    cinfo.comp_info[0].h_samp_factor = 1;
    cinfo.comp_info[0].v_samp_factor = 1;
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(image.width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* pixels =
            reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = static_cast<JSAMPLE>(qRed(pixels[x]));
            row[3 * x + 1] = static_cast<JSAMPLE>(qGreen(pixels[x]));
            row[3 * x + 2] = static_cast<JSAMPLE>(qBlue(pixels[x]));
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&cinfo, &pointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!writeJpeg(drawBadge(), argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
