// Reads JPEG streams through libjpeg's 6b interface (jpeglib.h): the help picture is kept as a
// progressive JPEG and decoded when it is first painted.
#pragma once

#include <QByteArray>
#include <QImage>

namespace help {

struct JpegInfo {
    int width;
    int height;
    int components;
    bool progressive;
};

// Reads the stream's header only. Throws errors::ProgramError (a Russian sentence naming
// libjpeg's complaint) when the data is not a readable JPEG stream.
JpegInfo inspectJpeg(const QByteArray& data);

// Decodes the whole stream into an RGB32 image (grey streams into Grayscale8). Any corrupt-data
// warning of libjpeg counts as damage: throws errors::ProgramError rather than show a patched image.
QImage decodeJpeg(const QByteArray& data);

}  // namespace help
