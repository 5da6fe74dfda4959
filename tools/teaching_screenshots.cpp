// Takes the pictures of the teaching window for the help page and the README from the real
// windows on the offscreen platform: a graph typed into the main window and computed, then the
// teaching window at chosen steps. Run by hand after the teaching window's look changes:
//   teaching_screenshots HELP_FOLDER DOCS_FOLDER      (resources/help and docs)
// It writes image006.jpg ... image008.jpg into HELP_FOLDER and teaching-window.png into DOCS_FOLDER.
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

#include "platform/fonts.h"
#include "platform/string_grid.h"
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

bool save(QWidget* window, const QString& path, const char* format) {
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!image.save(path, format, 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %d x %d\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s HELP_FOLDER DOCS_FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::registerFontSubstitutes();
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

    window->setMethods(teaching_window::Methods::Prim);
    window->stepper()->setPosition(3);
    window->selectEdge(teaching_window::EdgeKey{2, 3});
    settle(100);
    ok = save(window, docs.filePath(QStringLiteral("teaching-window.png")), "PNG") && ok;
    ok = save(window, help.filePath(QStringLiteral("image006.jpg")), "JPG") && ok;

    window->selectEdge(std::nullopt);
    window->setMethods(teaching_window::Methods::Both);
    window->stepper()->setPosition(5);
    settle(100);
    ok = save(window, help.filePath(QStringLiteral("image007.jpg")), "JPG") && ok;

    window->setMethods(teaching_window::Methods::Kruskal);
    window->stepper()->toEnd();
    settle(100);
    ok = save(window, help.filePath(QStringLiteral("image008.jpg")), "JPG") && ok;
    return ok ? 0 : 1;
}
