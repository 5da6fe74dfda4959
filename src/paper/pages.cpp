/*
 * Runs one layout callback twice over the same page geometry: first without a painter to learn the
 * page count, then painting with that count in the footers. Blocks call need() before they draw
 * and advance() after, and page breaks follow from those heights alone. A layout must therefore
 * ask for the same heights in both runs and cope with a null painter.
 */
#include "paper/pages.h"

#include <QPageLayout>
#include <QPageSize>

#include "paper/blocks.h"
#include "paper/labels.h"

namespace paper {

namespace {

constexpr double FooterBand = 22;

}  // namespace

void setUpPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

// Content coordinates start inside the margins, so the sheet's corner lies at negative
// coordinates, about -42.5 points for 15 mm; placed() subtracts it to measure from the paper's
// edge.
Pages::Pages(QPainter* painter, QPagedPaintDevice* device, const QRectF& page, const QRectF& paintRect,
             QString footer, int totalPages)
    : m_painter(painter),
      m_device(device),
      m_sheet(page.translated(-paintRect.topLeft())),
      m_content(0, 0, paintRect.width(), paintRect.height() - FooterBand),
      m_footer(std::move(footer)),
      m_total(totalPages) {}

void Pages::need(double height) {
    // On an empty page a block that is too tall stays and runs over, since a new page would give
    // it no more room.
    if (m_y > 0 && m_y + height > m_content.height())
        newPage();
}

void Pages::newPage() {
    // The footer must come before the device moves on, or it would land on the next page.
    paintFooter();
    if (m_painter)
        m_device->newPage();
    ++m_page;
    m_y = 0;
}

void Pages::placed(const QRectF& rect) {
    m_pictures.push_back({m_page, rect.translated(-m_sheet.topLeft())});
}

void Pages::finish() {
    paintFooter();
}

void Pages::paintFooter() {
    if (!m_painter)
        return;
    const QFont font = fonts::footer();
    const double top = m_content.bottom() + 6;
    m_painter->save();
    m_painter->setPen(QPen(ink::Rule, 0.5));
    m_painter->drawLine(QPointF(0, top), QPointF(m_content.width(), top));
    m_painter->setPen(ink::Text);
    m_painter->setFont(font);
    const QRectF band(0, top + 2, m_content.width(), FooterBand - 8);
    m_painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter, m_footer);
    m_painter->drawText(band, Qt::AlignRight | Qt::AlignVCenter, labels::pageOf(m_page, m_total));
    m_painter->restore();
}

Printed paginate(QPagedPaintDevice& device, const QString& footer,
                 const std::function<void(Pages&)>& layout) {
    const QPageLayout page = device.pageLayout();
    const QRectF sheet = page.fullRect(QPageLayout::Point);
    const QRectF paintRect = page.paintRect(QPageLayout::Point);
    Pages count(nullptr, &device, sheet, paintRect, footer, 0);
    layout(count);
    count.finish();

    QPainter painter(&device);
    // Makes one painter unit a point, 1/72 inch: at 144 dpi the scale is 2.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    Pages pages(&painter, &device, sheet, paintRect, footer, count.page());
    layout(pages);
    pages.finish();
    painter.end();
    return {pages.page(), pages.pictures()};
}

}  // namespace paper
