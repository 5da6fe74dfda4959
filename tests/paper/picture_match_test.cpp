// A page of the walkthrough rendered by poppler against the teaching window's own picture of the
// same step: the printed picture is cut out of the page where the layout placed it, both are
// reduced to grey at a quarter of the size (which evens out the two renderers' antialiasing and
// glyph rasterizing), and the mean difference per pixel must stay below 3 of 255; the window's
// picture of the finished tree (of the start, for the end) must differ by twice as much at least,
// so the measure tells the steps apart.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <cmath>

#include "paper/blocks.h"
#include "paper/pdf_file.h"
#include "paper/walkthrough_pages.h"
#include "paper_graphs.h"
#include "pdf_tools.h"
#include "scene/walkthrough.h"
#include "teaching_window/graph_canvas.h"

using namespace papertest;

namespace {

constexpr int Dpi = 144;  // two pixels per point: the picture's 230 points are the window's 460 pixels

QImage reduced(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8)
        .scaled(image.width() / 4, image.height() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean absolute difference per pixel, 0..255.
double difference(const QImage& a, const QImage& b) {
    const QImage x = reduced(a), y = reduced(b.scaled(a.size()));
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(int(x.constScanLine(row)[col]) - int(y.constScanLine(row)[col]));
    return sum / (x.width() * x.height());
}

QImage windowPicture(const scene::Frame& frame) {
    teaching_window::GraphCanvas canvas;
    canvas.setScene(frame.scene);
    canvas.resize(paper::StepPicture.toSize());
    return canvas.grab().toImage();
}

struct Case {
    const char* name;
    documents::GraphDocument document;
    int step;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PictureMatch : public testing::TestWithParam<Case> {};

TEST_P(PictureMatch, ThePrintedStepLooksAsTheWindowShowsIt) {
    const Case& c = GetParam();
    const paper::Lesson lesson(paper::Subject{c.document, {}, 1});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.pdf"));
    paper::Printed printed;
    paper::savePdf(path.toStdString(),
                   paper::pdfDocument(QStringLiteral("t"), [&](QPagedPaintDevice& device) {
                       printed = paper::printWalkthrough(device, lesson, paper::Methods::Prim,
                                                         paper::footerText(QDate(2026, 12, 21)));
                   }));
    // The graph's own picture first, then one per frame of Prim's run.
    const paper::PlacedPicture placed = printed.pictures.at(1 + static_cast<size_t>(c.step));
    const QImage page = renderPage(path, placed.page, Dpi);
    ASSERT_FALSE(page.isNull());
    const QRectF pixels(placed.rect.topLeft() * Dpi / 72.0, placed.rect.size() * Dpi / 72.0);
    const QImage printedPicture = page.copy(pixels.toAlignedRect().adjusted(1, 1, -1, -1));

    const scene::Walkthrough walk =
        scene::Walkthrough::prim(lesson.graph(), lesson.prim(), lesson.positions());
    const double same = difference(printedPicture, windowPicture(walk.frame(c.step)));
    const double other =
        difference(printedPicture, windowPicture(walk.frame(c.step == walk.last() ? 0 : walk.last())));
    EXPECT_LT(same, 3.0) << "other step: " << other;
    EXPECT_GT(other, same * 2) << "same step: " << same;
}

const Case cases[] = {
    {"TriangleStart", triangle(), 0},
    {"TriangleFirstStep", triangle(), 1},
    {"TenVerticesThirdStep", tenVertices(3), 3},
};
INSTANTIATE_TEST_SUITE_P(Steps, PictureMatch, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
