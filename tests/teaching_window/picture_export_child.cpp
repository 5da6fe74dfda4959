// Saves a noisy picture (about 240 KB as PNG) as the file given, then prints the outcome on the
// first line ("saved" or the message) and the folder's file names, sorted, on the second; for
// file systems that the test mounts where only this process sees them.
// Usage: picture_export_child FILE
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "noisy_picture.h"
#include "teaching_window/picture_export.h"
#include "teaching_window/svg_writer_library.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    teaching_window::useSvgRenderer(teaching_window::renderSvg);
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString error = teaching_window::saveBitmap(path, noisyPicture());
    const QStringList names =
        QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    std::printf("%s\n%s\n", error.isEmpty() ? "saved" : error.toUtf8().constData(),
                names.join(QLatin1Char(' ')).toUtf8().constData());
    return 0;
}
