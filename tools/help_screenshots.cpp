// Takes the five pictures of the help page from the real main window on the offscreen platform:
// the weight grid in two states, the compute button, the result grid after a compute, and the
// vertex count. Run by hand after the window's look changes: help_screenshots OUTPUT_FOLDER
// (resources/help); it writes image001.jpg ... image005.jpg there.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "app/fonts.h"
#include "platform/string_grid.h"
#include "ui/tform1.h"

namespace {

constexpr int Vertices = 4;
constexpr int Margin = 3;

template <typename T>
T* control(ui::TForm1& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "the window has no control named %s\n", name);
        std::exit(1);
    }
    return found;
}

void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// The part of a grid that holds its headers and cells, in the content's coordinates.
QRect usedGridRect(platform::StringGrid* grid) {
    const int width =
        grid->frameWidth() * 2 + grid->verticalHeader()->width() + grid->horizontalHeader()->length();
    const int height =
        grid->frameWidth() * 2 + grid->horizontalHeader()->height() + grid->verticalHeader()->length();
    return QRect(grid->pos(), QSize(width, height).boundedTo(grid->size()));
}

// The cell highlight and the focus frame would only distract in a picture.
void calmGrid(platform::StringGrid* grid) {
    grid->clearSelection();
    grid->setCurrentIndex(QModelIndex());
    grid->clearFocus();
}

void fillWeights(platform::StringGrid* grid, const std::function<QString(int column, int row)>& text) {
    for (int column = 1; column <= Vertices; ++column)
        for (int row = 1; row <= Vertices; ++row) grid->setCells(column, row, text(column, row));
    calmGrid(grid);
}

bool save(QWidget* content, QRect region, const QDir& folder, const char* name) {
    region = region.adjusted(-Margin, -Margin, Margin, Margin).intersected(content->rect());
    const QImage image = content->grab(region).toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!image.save(path, "JPG", 95)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %d x %d\n", name, image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::registerFontSubstitutes();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir exchange;  // the compute writes its exchange file; keep it out of the tree

    ui::TForm1 form;
    form.setExchangeDirectory(exchange.path());
    form.resize(1024, 768);
    form.show();
    settle(200);
    QWidget* content = form.widget();
    auto* weights = control<platform::StringGrid>(form, "sg");
    auto* results = control<platform::StringGrid>(form, "sr");
    const QRect weightsArea = usedGridRect(weights).united(control<QWidget>(form, "Label3")->geometry());
    const QRect resultsArea = usedGridRect(results).united(control<QWidget>(form, "Label2")->geometry());
    const QRect countArea = control<QWidget>(form, "Label1")
                                ->geometry()
                                .united(control<QWidget>(form, "Edit1")->geometry())
                                .united(control<QWidget>(form, "SpeedButton6")->geometry());
    auto* compute = control<QPushButton>(form, "Button1");

    bool ok = true;
    // The example weight stands above the diagonal, where the compute reads it: the edge 1-2.
    fillWeights(weights, [](int column, int row) {
        return column == 2 && row == 1 ? QStringLiteral("2") : QStringLiteral("-");
    });
    settle(50);
    ok = save(content, weightsArea, folder, "image001.jpg") && ok;

    fillWeights(weights, [](int column, int row) {
        return row <= column ? QStringLiteral("1") : QStringLiteral("-");
    });
    settle(50);
    ok = save(content, weightsArea, folder, "image002.jpg") && ok;

    compute->clearFocus();
    settle(50);
    ok = save(content, compute->geometry(), folder, "image003.jpg") && ok;

    // The compute runs on the timer's tick after the press.
    compute->click();
    settle(600);
    calmGrid(weights);
    calmGrid(results);
    settle(50);
    ok = save(content, resultsArea, folder, "image004.jpg") && ok;

    control<QWidget>(form, "Edit1")->clearFocus();
    settle(50);
    ok = save(content, countArea, folder, "image005.jpg") && ok;
    return ok ? 0 : 1;
}
