/*
 * Builds an icon by turning each picture into a pixmap.
 */
#include "app/window_icon.h"

#include <QImage>
#include <QPixmap>

namespace app {

QIcon iconFromPixels(std::span<const IconPixels> pictures) {
    QIcon icon;
    for (const IconPixels& picture : pictures) {
        // The image borrows the pixels, so they must outlive it.
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace app
