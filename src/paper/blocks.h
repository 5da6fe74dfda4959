// The blocks a handout page is made of, each measured before it is placed: wrapped paragraphs,
// tables of fixed rows, and pictures of a scene painted as vectors at the window's own
// proportions. Sizes are in points.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "paper/pages.h"
#include "paper/pictures.h"

namespace paper {

namespace fonts {
QFont heading();     // the handout's title
QFont subheading();  // a section
QFont body();
QFont bold();
QFont mono();  // pseudo-code
QFont small();
QFont footer();
}  // namespace fonts

namespace ink {
inline const QColor Text{0x22, 0x22, 0x22};
inline const QColor Rule{0x99, 0x99, 0x99};
inline const QColor Answer{0x00, 0x48, 0x8C};  // the key's answers, set apart from the questions
}  // namespace ink

// The lines `text` breaks into at `width` in `font`, never wider than it but for a single word.
QStringList wrapLines(const QString& text, const QFont& font, double width);
double lineHeight(const QFont& font);
// Paints the lines from `top`, the first baseline one ascent below it; returns their height.
double paintLines(QPainter* painter, const QStringList& lines, const QFont& font, const QColor& colour,
                  double left, double top);

// A wrapped paragraph at the running position, moved to the next page when it does not fit.
void paragraph(Pages& pages, const QString& text, const QFont& font, const QColor& colour = ink::Text,
               double indent = 0);

struct Table {
    std::vector<double> widths;
    std::vector<QStringList> rows;  // the first row is the header, drawn bold
    double rowHeight = 16;
    QFont font;
    QColor colour = ink::Text;  // of the cells below the header
    bool headerColumn = false;  // the first column bold too, as a matrix's row numbers

    double width() const;
    double height() const { return rowHeight * static_cast<double>(rows.size()); }
};
void paintTable(QPainter* painter, const Table& table, const QPointF& topLeft);

// The window's pictures are laid out in logical pixels; on paper they keep those proportions at
// this size in points.
inline constexpr double PictureScale = 0.5;
inline const QSizeF StepPicture{460, 340};  // logical pixels, as the window's picture may be
// Paints the scene into `target` (points), scaled from `logical`, with a thin frame around it.
void paintPicture(QPainter* painter, const pictures::Scene& scene, const QRectF& target,
                  const QSizeF& logical);

}  // namespace paper
