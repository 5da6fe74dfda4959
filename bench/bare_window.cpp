#include "bare_window.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace bench {

namespace {

constexpr int Nodes = 4;

// A 4 x 4 table with numbered headers and "-" cells, what the real grids show at start.
QTableView* table(QWidget* parent) {
    auto* view = new QTableView(parent);
    auto* model = new QStandardItemModel(Nodes, Nodes, view);
    for (int k = 0; k < Nodes; ++k) {
        model->setHorizontalHeaderItem(k, new QStandardItem(QString::number(k + 1)));
        model->setVerticalHeaderItem(k, new QStandardItem(QString::number(k + 1)));
        for (int j = 0; j < Nodes; ++j) model->setItem(j, k, new QStandardItem(QStringLiteral("-")));
    }
    view->setModel(model);
    return view;
}

QLabel* picture(QWidget* parent, const QImage& image) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

}  // namespace

BareWindow::BareWindow(const QByteArray& badgeJpeg, QWidget* parent) : QScrollArea(parent) {
    auto* content = new QWidget(this);
    QImage white(568, 285, QImage::Format_RGB32);
    white.fill(Qt::white);
    auto* focusHolder = new QWidget(content);
    focusHolder->setFocusPolicy(Qt::StrongFocus);

    const struct {
        QWidget* control;
        QRect bounds;
    } places[] = {
        {new QLabel(QString::fromUtf8("Узлов ----->"), content), {9, 9, 67, 16}},
        {new QLineEdit(QStringLiteral("4"), content), {118, 3, 103, 24}},
        {new QToolButton(content), {229, 3, 26, 26}},
        {new QLabel(QString::fromUtf8("Дано :"), content), {9, 30, 38, 16}},
        {table(content), {7, 46, 259, 229}},
        {new QLabel(QString::fromUtf8("Результат :"), content), {9, 274, 68, 16}},
        {table(content), {7, 293, 259, 229}},
        {new QCheckBox(QString::fromUtf8("Произвольное расположение вершин графа на рисунке"), content),
         {9, 530, 200, 64}},
        {picture(content, white), {274, 9, 568, 285}},
        {picture(content, white), {274, 297, 568, 285}},
        {picture(content, QImage::fromData(badgeJpeg, "JPG")), {859, 37, 75, 65}},
        {new QPushButton(QString::fromUtf8("Просчитать результат"), content), {393, 594, 202, 47}},
        {focusHolder, {202, 558, 9, 1}},
    };
    for (const auto& place : places) place.control->setGeometry(place.bounds);

    content->setMinimumSize(934, 641);
    setWidget(content);
    setWidgetResizable(true);
    setWindowTitle(QString::fromUtf8("Поиск минимального остова.Алгоритм Краскала."));
}

}  // namespace bench
