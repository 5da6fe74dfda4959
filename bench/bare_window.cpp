// The yardstick of the start-up benchmark: a separate small program that links Qt Widgets only
// and shows stock controls at the main window's places and sizes, in a scroll area of the same
// content size, with the same caption and font, shown maximized as the program's window is:
// two QTableWidgets of 4 x 4 cells with numbered headers ("-" in the first, empty in the second,
// the first cell current in both), a line edit, three labels, a tool button, a ticked check box
// with its caption on two lines, two push buttons, two white 568 x 285 pictures, the help badge
// read by Qt's own image reader, and a tiny focusable widget.
//
//   bench_bare_window BADGE.jpg
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr int Nodes = 4;

// A grid with `text` in every cell and its first cell current, as the window's grids start.
QTableWidget* table(QWidget* parent, const QString& text) {
    auto* view = new QTableWidget(Nodes, Nodes, parent);
    for (int k = 0; k < Nodes; ++k) {
        view->setHorizontalHeaderItem(k, new QTableWidgetItem(QString::number(k + 1)));
        view->setVerticalHeaderItem(k, new QTableWidgetItem(QString::number(k + 1)));
        for (int j = 0; j < Nodes; ++j) view->setItem(j, k, new QTableWidgetItem(text));
    }
    view->setCurrentCell(0, 0);
    view->horizontalHeader()->setDefaultSectionSize(24);
    view->verticalHeader()->setDefaultSectionSize(21);
    view->horizontalHeader()->setFixedHeight(21);
    view->verticalHeader()->setFixedWidth(24);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QLabel* picture(QWidget* parent, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    QScrollArea window;
    auto* content = new QWidget(&window);
    QImage white(568, 285, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QPixmap blank = QPixmap::fromImage(white);
    auto* focusHolder = new QWidget(content);
    focusHolder->setFocusPolicy(Qt::StrongFocus);
    auto* ok = new QToolButton(content);
    ok->setText(QStringLiteral("OK"));
    // Its caption on two lines, where the window's check box wraps it.
    auto* randomPlaces =
        new QCheckBox(QString::fromUtf8("Произвольное расположение\nвершин графа на рисунке"), content);
    randomPlaces->setChecked(true);

    const struct {
        QWidget* control;
        QRect bounds;
    } places[] = {
        {new QLabel(QString::fromUtf8("Узлов ----->"), content), {9, 9, 67, 16}},
        {new QLineEdit(QStringLiteral("4"), content), {118, 3, 103, 24}},
        {ok, {229, 3, 26, 26}},
        {new QLabel(QString::fromUtf8("Дано :"), content), {9, 30, 38, 16}},
        {table(content, QStringLiteral("-")), {7, 46, 259, 229}},
        {new QLabel(QString::fromUtf8("Результат :"), content), {9, 274, 68, 16}},
        {table(content, QString()), {7, 293, 259, 229}},
        {randomPlaces, {9, 530, 200, 64}},
        {picture(content, blank), {274, 9, 568, 285}},
        {picture(content, blank), {274, 297, 568, 285}},
        {picture(content, QPixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString())),
         {859, 37, 75, 65}},
        {new QPushButton(QString::fromUtf8("Просчитать результат"), content), {393, 594, 202, 47}},
        {new QPushButton(QString::fromUtf8("Разбор по шагам"), content), {640, 594, 202, 47}},
        {focusHolder, {202, 558, 9, 1}},
    };
    for (const auto& place : places) place.control->setGeometry(place.bounds);

    content->setMinimumSize(934, 641);
    window.setWidget(content);
    window.setWidgetResizable(true);
    window.setWindowTitle(QString::fromUtf8("Поиск минимального остова.Алгоритм Краскала."));
    window.resize(1024, 768);
    window.showMaximized();
    return application.exec();
}
