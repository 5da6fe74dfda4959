// Takes the pictures of the teaching window for the help page and the README from the real
// windows on the offscreen platform: a graph typed into the main window and computed, then the
// teaching window at chosen steps. Run by hand after the teaching window's look changes:
//   teaching_screenshots HELP_FOLDER DOCS_FOLDER      (resources/help and docs)
// It writes image006.jpg ... image010.jpg into HELP_FOLDER and teaching-window.png into DOCS_FOLDER.
// The window is 1280 x 800, the help's pictures are parts of it at full size.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <cstdio>

#include "app/fonts.h"
#include "platform/string_grid.h"
#include "session/practice_state.h"
#include "teaching_window/matrix_view.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/practice_panel.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"
#include "ui/tform1.h"

namespace {

void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Six towns and the cost of a road between them; the roads 1–3 and 2–3 of weight 9 make a tie,
// so the summary has another minimum tree to show.
struct Road {
    int a, b, weight;
};
const Road Roads[] = {{1, 2, 7},  {1, 3, 9}, {1, 6, 14}, {2, 3, 9}, {2, 4, 15},
                      {3, 4, 11}, {3, 6, 2}, {4, 5, 6},  {5, 6, 9}};

bool save(const QImage& shot, const QString& path, const char* format) {
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    if (!image.save(path, format, 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %d x %d\n", qPrintable(path), image.width(), image.height());
    return true;
}

// The part of the window that the widgets cover, with a small margin.
QImage grabOf(QWidget* window, std::initializer_list<QWidget*> parts) {
    QRect area;
    for (QWidget* part : parts) area = area.united(QRect(part->mapTo(window, QPoint(0, 0)), part->size()));
    return window->grab(area.adjusted(-4, -4, 4, 4).intersected(window->rect())).toImage();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s HELP_FOLDER DOCS_FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::registerFontSubstitutes();
    const QDir help(QString::fromLocal8Bit(argv[1]));
    const QDir docs(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir exchange;

    ui::TForm1 form;
    form.setExchangeDirectory(exchange.path());
    form.show();
    settle(200);
    form.Edit1->setText(QStringLiteral("6"));
    form.SpeedButton6->click();
    for (const Road& road : Roads) form.sg->setCells(road.b, road.a, QString::number(road.weight));
    form.Button1->click();
    settle(400);

    form.openTeachingWindow();
    teaching_window::TeachingWindow* window = form.teachingWindow();
    window->resize(1280, 800);
    settle(200);
    bool ok = true;

    using teaching_window::Method;
    // The README: the whole window, Prim at its third step, one edge picked for what-if.
    window->setMethods(session::Methods::Prim);
    window->stepper()->setPosition(3);
    window->selectEdge(teaching_window::EdgeKey{2, 3});
    settle(100);
    ok = save(window->grab().toImage(), docs.filePath(QStringLiteral("teaching-window.png")), "PNG") && ok;

    // The help: Prim's picture with its explanation and pseudo-code.
    window->selectEdge(std::nullopt);
    settle(50);
    ok = save(grabOf(window, {window->panel(Method::Prim)}), help.filePath(QStringLiteral("image006.jpg")),
              "JPG") &&
         ok;

    // Both side by side, where Kruskal turns down 2–3, which would close the cycle 2–1–3.
    window->setMethods(session::Methods::Both);
    window->stepper()->setPosition(5);
    settle(100);
    ok = save(grabOf(window, {window->panel(Method::Prim), window->panel(Method::Kruskal)}),
              help.filePath(QStringLiteral("image007.jpg")), "JPG") &&
         ok;

    // The end of Kruskal's run: the summary, the matrix, and what-if for the tied edge 2–3.
    window->setMethods(session::Methods::Kruskal);
    window->stepper()->toEnd();
    window->selectEdge(teaching_window::EdgeKey{2, 3});
    settle(100);
    ok = save(grabOf(window, {window->matrix(), window->findChild<QWidget*>(QStringLiteral("summary"))}),
              help.filePath(QStringLiteral("image008.jpg")), "JPG") &&
         ok;

    // Practice, Prim from 1: 1–2, then 2–3 of the tie with 1–3 (right, and the program's own
    // choice named), then 1–3, which would close the cycle 1–2–3 (wrong, the cycle marked once
    // the edge has stopped blinking).
    window->selectEdge(std::nullopt);
    window->setMethods(session::Methods::Prim);
    session::PracticeState* practice = window->session()->practice();
    practice->begin();
    practice->pick(1, 2);
    practice->pick(2, 3);
    settle(100);
    const auto practiceParts = {static_cast<QWidget*>(window->panel(Method::Prim)->canvas()),
                                static_cast<QWidget*>(window->practicePanel())};
    ok = save(grabOf(window, practiceParts), help.filePath(QStringLiteral("image009.jpg")), "JPG") && ok;
    practice->pick(1, 3);
    settle(1500);
    ok = save(grabOf(window, practiceParts), help.filePath(QStringLiteral("image010.jpg")), "JPG") && ok;
    practice->end();
    return ok ? 0 : 1;
}
