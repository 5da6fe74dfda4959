#include "app/static_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <vector>

namespace app {

namespace {

class StaticIconEngine : public QIconEngine {
public:
    explicit StaticIconEngine(std::span<const IconPixels> pictures)
        : m_pictures(pictures.begin(), pictures.end()) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const IconPixels* picture = bestFor(size);
        const int side = sideFor(picture, size);
        if (side <= 0)
            return {};
        // Wraps the static pixels without copying; in the pixmap's own format, the pixmap shares
        // them until someone paints on it.
        const QImage image(reinterpret_cast<const uchar*>(picture->pixels), picture->size, picture->size,
                           QImage::Format_ARGB32_Premultiplied);
        QPixmap result = QPixmap::fromImage(image);
        if (side != picture->size)
            result = result.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
            if (!generated.isNull())
                result = generated;
        }
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = sideFor(bestFor(size), size);
        return side > 0 ? QSize(side, side) : QSize();
    }

    // On a device of 200 % the picture for twice the rectangle's pixels, drawn into the rectangle.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawn.setDevicePixelRatio(ratio);
        const QSizeF shown = drawn.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.left() + (rect.width() - shown.width()) / 2,
                                    rect.top() + (rect.height() - shown.height()) / 2),
                            drawn);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const IconPixels& picture : m_pictures) sizes.append(QSize(picture.size, picture.size));
        return sizes;
    }

    QString key() const override { return QStringLiteral("app::StaticIconEngine"); }
    QIconEngine* clone() const override { return new StaticIconEngine(m_pictures); }
    bool isNull() override { return m_pictures.empty(); }

private:
    // The smallest picture at least as large as the square that fits the size, else the largest.
    const IconPixels* bestFor(const QSize& size) const {
        const int wanted = std::min(size.width(), size.height());
        const IconPixels* best = nullptr;
        const IconPixels* largest = nullptr;
        for (const IconPixels& picture : m_pictures) {
            if (!largest || picture.size > largest->size)
                largest = &picture;
            if (picture.size >= wanted && (!best || picture.size < best->size))
                best = &picture;
        }
        return best ? best : largest;
    }

    // The pictures are square: one no larger than the asked size and than the picture itself.
    static int sideFor(const IconPixels* picture, const QSize& size) {
        return picture ? std::min({picture->size, size.width(), size.height()}) : 0;
    }

    std::vector<IconPixels> m_pictures;
};

}  // namespace

QIcon staticIcon(std::span<const IconPixels> pictures) {
    if (pictures.empty())
        return {};
    return QIcon(new StaticIconEngine(pictures));
}

}  // namespace app
