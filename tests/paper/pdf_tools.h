// Reading a PDF back as a teacher's printer would see it, with poppler's tools: the text of a page,
// the page count, the fonts and their embedding, the images, a page rendered to pixels.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace papertest {

// Runs a tool and returns its standard output; an empty string when it fails to run.
inline QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text in the order it is drawn (pdftotext -raw); page 0: the whole document.
inline QString pdfText(const QString& path, int page = 0) {
    QStringList arguments{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    return runTool(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// Without any white space: lines broken anywhere still read as the sentence they came from.
inline QString squeezed(const QString& text) {
    QString out;
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

inline int pdfPages(const QString& path) {
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The rows of pdffonts below its two header lines.
inline QStringList pdfFontRows(const QString& path) {
    QStringList rows =
        runTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return rows.mid(2);
}

// The rows of pdfimages -list below its two header lines: one per raster image.
inline QStringList pdfImageRows(const QString& path) {
    QStringList rows = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return rows.mid(2);
}

// One page rendered at `dpi` (antialiased, as pdftoppm does by default).
inline QImage renderPage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace papertest
