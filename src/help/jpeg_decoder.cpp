#include "help/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "errors/program_error.h"

namespace help {
namespace {

// libjpeg reports a fatal error by calling error_exit, which by default calls exit(). We jump
// back to the frame that armed the jump instead; that frame holds only plain C data, so the
// jump skips no destructor. The message is kept in a fixed buffer for the same reason.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void errorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// A warning (level -1) means corrupt data that libjpeg would patch over; we refuse it.
// Trace messages (levels >= 0) are dropped instead of going to stderr.
extern "C" void emitMessage(j_common_ptr cinfo, int level) {
    if (level < 0)
        errorExit(cinfo);
}

extern "C" void outputMessage(j_common_ptr) {}

// Past the end of the data the stream is truncated. libjpeg's memory source would warn and patch
// in an end marker; ending here keeps the complaint naming the truncated input.
extern "C" boolean inputEnded(j_decompress_ptr cinfo) {
    ERREXIT(cinfo, JERR_INPUT_EOF);
    return FALSE;
}

void installErrorManager(jpeg_decompress_struct& cinfo, ErrorManager& manager) {
    cinfo.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = errorExit;
    manager.base.emit_message = emitMessage;
    manager.base.output_message = outputMessage;
    manager.message[0] = '\0';
}

[[noreturn]] void throwDamaged(const char* libjpegMessage) {
    throw errors::ProgramError(std::string("Рисунок JPEG повреждён и не может быть прочитан (") +
                               libjpegMessage + ")");
}

// Copies the decoded rows into `image`, which has the header's size and format. It holds only
// plain data, since a libjpeg failure jumps out of it.
void readPixels(jpeg_decompress_struct& cinfo, QImage& image) {
    const bool grey = image.format() == QImage::Format_Grayscale8;
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int width = static_cast<int>(cinfo.output_width);
    JSAMPLE* rowBuffer = static_cast<JSAMPLE*>((*cinfo.mem->alloc_large)(
        reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, static_cast<size_t>(width) * 3));
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        uchar* line = image.scanLine(y);
        JSAMPROW row = grey ? line : rowBuffer;
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (!grey) {
            auto* pixels = reinterpret_cast<QRgb*>(line);
            for (int x = 0; x < width; ++x)
                pixels[x] = qRgb(rowBuffer[3 * x], rowBuffer[3 * x + 1], rowBuffer[3 * x + 2]);
        }
    }
    jpeg_finish_decompress(&cinfo);
}

// Reads the header into `info` and, when `image` is given, the pixels into it. Everything
// between setjmp and a possible longjmp lives in plain C structures or in the caller's
// objects, which stay valid; the C++ work (throwing) happens after the jump returns.
bool readStream(const QByteArray& data, ErrorManager& manager, JpegInfo& info, QImage* image) {
    jpeg_decompress_struct cinfo;
    installErrorManager(cinfo, manager);
    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    cinfo.src->fill_input_buffer = inputEnded;
    jpeg_read_header(&cinfo, TRUE);
    info = JpegInfo{static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height),
                    cinfo.num_components, cinfo.progressive_mode != FALSE};
    if (image)
        readPixels(cinfo, *image);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

JpegInfo inspectJpeg(const QByteArray& data) {
    if (data.isEmpty())
        throw errors::ProgramError("Рисунок JPEG пуст и не может быть прочитан");
    ErrorManager manager;
    JpegInfo info{};
    if (!readStream(data, manager, info, nullptr))
        throwDamaged(manager.message);
    return info;
}

QImage decodeJpeg(const QByteArray& data) {
    const JpegInfo info = inspectJpeg(data);
    if (info.components != 1 && info.components != 3)
        throw errors::ProgramError("Рисунок JPEG имеет " + std::to_string(info.components) +
                                   " цветовых компонента, а прочесть можно только 1 или 3");
    QImage image(info.width, info.height,
                 info.components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        throw errors::ProgramError("Для рисунка JPEG не хватает памяти");
    ErrorManager manager;
    JpegInfo again{};
    if (!readStream(data, manager, again, &image))
        throwDamaged(manager.message);
    return image;
}

}  // namespace help
