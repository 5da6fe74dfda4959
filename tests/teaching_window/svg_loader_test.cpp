// The program's SVG saving goes through libproject1_svg.so, loaded when first needed from beside
// the executable: this test binary links the program's loader, not the writer itself, and runs
// from a folder of its own where it puts the library and takes it away again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "teaching_window/picture_export.h"

namespace {

// A red block on white: 2 to 7 across, 2 to 5 down, in a 10 x 8 picture.
void paintBlock(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, Qt::white);
    painter.fillRect(QRectF(2, 2, 6, 4), Qt::red);
}

QString besideUs() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libproject1_svg.so"));
}

}  // namespace

TEST(SvgLoader, WithoutTheLibraryTheSaveFailsByNameAndWithTheLibraryItWritesTheSvg) {
    QFile::remove(besideUs());
    ASSERT_FALSE(QFile::exists(besideUs()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("block.svg"));

    EXPECT_EQ(teaching_window::savePainting(path, QSize(10, 8), paintBlock),
              QString::fromUtf8(
                  "Не удалось сохранить рисунок в файл «%1»: не найдена библиотека libproject1_svg.so")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(QFile::exists(path));
    // PNG needs no library.
    EXPECT_EQ(
        teaching_window::savePainting(folder.filePath(QStringLiteral("block.png")), QSize(10, 8), paintBlock),
        QString());

    // Looked for again on the next save, once it is there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SVG_LIBRARY), besideUs()));
    const QString saved = teaching_window::savePainting(path, QSize(10, 8), paintBlock);
    QFile::remove(besideUs());
    ASSERT_EQ(saved, QString());
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 10, 8));
    QImage rendered(10, 8, QImage::Format_RGB32);
    rendered.fill(Qt::black);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inBlock = x >= 2 && x < 8 && y >= 2 && y < 6;
            EXPECT_EQ(rendered.pixel(x, y), inBlock ? qRgb(255, 0, 0) : qRgb(255, 255, 255))
                << x << ", " << y;
        }
}

// With the library there, a failure to write the file names its cause, not the library.
TEST(SvgLoader, WithTheLibraryAFailureToWriteNamesItsCause) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(SVG_LIBRARY)));
    QFile::remove(besideUs());
    ASSERT_TRUE(QFile::copy(QStringLiteral(SVG_LIBRARY), besideUs()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no such folder/block.svg"));
    const QString error = teaching_window::savePainting(path, QSize(10, 8), paintBlock);
    QFile::remove(besideUs());
    EXPECT_EQ(error, QString::fromUtf8("Не удалось сохранить рисунок в файл «%1»: такой папки нет")
                         .arg(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(QFile::exists(path));
}
