// The pages of a handout on any paged device (a PDF file, a printer): a running position down the
// page in points, page breaks where a block does not fit, and a footer on every page with the
// program's name, the date and «Страница N из M».
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace paper {

// A4 portrait with margins of 15 mm, set on the device before the first page is painted.
void setUpPage(QPagedPaintDevice& device);

// A picture as placed on the paper: the page (1-based) and its rectangle in points from the
// page's top left corner (margins included), so that a rendered page can be cut at it.
struct PlacedPicture {
    int page = 0;
    QRectF rect;
};

class Pages {
public:
    // `painter` null: nothing is painted, the pages are only counted. `page` is the whole page
    // and `paintRect` the part inside the margins, both in points.
    Pages(QPainter* painter, QPagedPaintDevice* device, const QRectF& page, const QRectF& paintRect,
          QString footer, int totalPages);

    // Paints through this when painting; null while counting.
    QPainter* painter() const { return m_painter; }
    double width() const { return m_content.width(); }
    // The running position: the top of the next block, from the top of the content.
    double y() const { return m_y; }
    int page() const { return m_page; }
    // Starts a new page when less than `height` is left on this one (and this one is not empty).
    void need(double height);
    void newPage();
    void advance(double height) { m_y += height; }
    // Records a picture placed at `rect` (content coordinates) on this page.
    void placed(const QRectF& rect);
    const std::vector<PlacedPicture>& pictures() const { return m_pictures; }
    // Paints the last page's footer.
    void finish();

private:
    void paintFooter();

    QPainter* m_painter;
    QPagedPaintDevice* m_device;
    QRectF m_sheet;    // the whole page in points, relative to the content's origin
    QRectF m_content;  // without the footer band
    QString m_footer;
    int m_total;
    int m_page = 1;
    double m_y = 0;
    std::vector<PlacedPicture> m_pictures;
};

// What a handout printed: its page count and where its pictures stand.
struct Printed {
    int pages = 0;
    std::vector<PlacedPicture> pictures;
};

// Lays the handout out twice with `layout`: once to count the pages, then painting onto the
// device with the total known. `footer` is the footer's text before the page number.
Printed paginate(QPagedPaintDevice& device, const QString& footer, const std::function<void(Pages&)>& layout);

}  // namespace paper
