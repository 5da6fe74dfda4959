// A drawing canvas over a bitmap with the raster rules the pictures rely on: rectangles cover
// left..right-1 and top..bottom-1 with a one-pixel outline in the pen colour around an inside
// in the brush colour; a line leaves its end pixel undrawn; text fills its character cells in
// the brush colour. Everything outside the bitmap is clipped.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace drawing {

class Canvas {
public:
    explicit Canvas(QImage& bitmap);

    void setBrushColor(QColor color) { m_brush = color; }
    void setPenColor(QColor color) { m_pen = color; }
    void setPenWidth(int width) { m_penWidth = width; }
    void setFontName(const QString& family) { m_fontName = family; }
    void setFontSize(int points) { m_fontSize = points; }

    QColor brushColor() const { return m_brush; }
    QColor penColor() const { return m_pen; }
    int fontSize() const { return m_fontSize; }
    QPoint penPos() const { return m_penPos; }

    void rectangle(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString& text);

    int width() const { return m_bitmap.width(); }
    int height() const { return m_bitmap.height(); }

private:
    QImage& m_bitmap;
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
    int m_penWidth = 1;
    QString m_fontName = QStringLiteral("Courier");
    int m_fontSize = 8;
    QPoint m_penPos{0, 0};
};

} // namespace drawing
