/*
 * Takes a handout from command line to exit status in two stages. The arguments are parsed and the
 * graphs read or made first, so input that is refused ends with status 2 before any Qt application
 * exists. After that the application is created, the graphs are laid out into PDF bytes, and those
 * bytes are saved. The options and the graphs are all that passes from the first stage to the
 * second.
 */
#include "app/handout_command.h"

#include <QDate>
#include <QGuiApplication>
#include <cstdio>

#include "app/fonts.h"
#include "documents/file_error.h"
#include "documents/graph_file.h"
#include "documents/variant.h"
#include "paper/pdf_file.h"
#include "paper/worksheet_pages.h"

namespace app {

namespace {

void report(std::FILE* errors, const std::string& message) {
    std::fprintf(errors, "Project1: %s\n", message.c_str());
}

QByteArray handoutPdf(const HandoutOptions& options, const std::vector<documents::GraphDocument>& graphs) {
    std::vector<paper::Lesson> lessons;
    for (const documents::GraphDocument& graph : graphs) lessons.emplace_back(paper::Subject{graph, {}, 1});
    const QString footer = paper::footerText(QDate::currentDate());
    // A walkthrough uses front(), so the list must not be empty; handoutGraphs returns exactly one
    // graph for this kind.
    if (options.kind == HandoutOptions::Kind::Walkthrough)
        return paper::pdfDocument(paper::titleLine(graphs.front()), [&](QPagedPaintDevice& device) {
            paper::printWalkthrough(device, lessons.front(), options.methods, footer);
        });
    return paper::pdfDocument(
        QString(), [&](QPagedPaintDevice& device) { paper::printWorksheets(device, lessons, true, footer); });
}

}  // namespace

std::vector<documents::GraphDocument> handoutGraphs(const HandoutOptions& options) {
    if (options.kind == HandoutOptions::Kind::Walkthrough)
        return {documents::readGraphFile(options.input)};
    std::vector<documents::GraphDocument> graphs;
    // Both ends are included: first 3 and last 5 give the graphs of variants 3, 4 and 5, in that
    // order.
    for (uint32_t v = options.first; v <= options.last; ++v)
        graphs.push_back(documents::variant(options.params, v));
    return graphs;
}

int writeHandout(const HandoutOptions& options, const std::vector<documents::GraphDocument>& graphs,
                 std::FILE* errors) {
    try {
        // The PDF is complete in memory before savePdf is entered, so the output is not touched
        // while pages are still being laid out.
        paper::savePdf(options.output, handoutPdf(options, graphs));
    } catch (const documents::FileError& e) {
        report(errors, e.what());
        return 1;
    }
    return 0;
}

int runHandoutCommand(int argc, char** argv) {
    // Declared outside the try block because both are still needed after it, once the application
    // exists.
    HandoutOptions options;
    std::vector<documents::GraphDocument> graphs;
    try {
        options = parseHandoutOptions(std::vector<std::string>(argv, argv + argc));
        if (options.kind == HandoutOptions::Kind::Usage) {
            std::fputs(handoutUsage().c_str(), stdout);
            return 0;
        }
        graphs = handoutGraphs(options);
    } catch (const UsageError& e) {
        report(stderr, e.what());
        return 2;
    } catch (const documents::FileError& e) {
        report(stderr, e.what());
        return 2;
    } catch (const documents::ParameterError& e) {
        report(stderr, e.what());
        return 2;
    }
    // Handouts are painted, never shown: no display is needed, whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before it.
    QGuiApplication application(argc, argv);
    registerFontSubstitutes();
    return writeHandout(options, graphs, stderr);
}

}  // namespace app
