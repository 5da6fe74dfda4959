// The help page as a student reads it: the outline's items, pictures and closing line, the
// sections on the method after them, the first picture's weight above the diagonal, and the
// help's search pane in Russian.
#include <gtest/gtest.h>

#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "help/help_launcher.h"
#include "help/help_page_view.h"
#include "help/help_window.h"
#include "help_wait.h"

namespace {

class HelpPage : public ::testing::Test {
protected:
    QTemporaryDir base;
    help::HelpLauncher launcher{QStringLiteral(":/help/help.qch"), base.path()};

    help::HelpWindow* openWindow() {
        launcher.open();
        return launcher.helpWindow();
    }
};

TEST_F(HelpPage, OutlineComesFirstThenTheSectionsOnTheMethodThenTheClosingLine) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    const QString text = window->pageView()->toPlainText();
    // In the order a reader meets them.
    const char* const lines[] = {
        "Справка по работе с программой нахождения минимального остова",
        "Как работать с программой:",
        "При запуске программы открывается главное окно",
        "То есть:",
        "вершины 1 и 2 соединены ребром весом 2",
        "Значения нужно вводить так",
        "Когда значения введены, нажмите кнопку",
        "Вершины можно расставить и самостоятельно",
        "Результат вычислений выводится в виде матрицы",
        "Количество строк и столбцов матрицы",
        "Как строится остов",
        "Остов растёт от вершины 1",
        // The whole tie rule, as the teaching window states it, and why both methods are named.
        "Из\nодинаково лёгких рёбер берётся то, что идёт от вершины дерева с меньшим номером, а из "
        "одинаково\n"
        "лёгких рёбер от одной вершины дерева — то, что ведёт к вершине с меньшим номером; важен номер\n"
        "вершины, а не то, когда она вошла в дерево.",
        "Во введении и в заголовке окна назван алгоритм\nКраскала, а здесь описан метод Прима, потому что "
        "оба метода дают остов одного и того же\nнаименьшего веса: программа растит его так, как это "
        "делает метод Прима, а окно «Разбор по шагам»\nпоказывает оба метода.",
        "1 + 2 + 5 = 8",
        "Что считается ребром",
        "меньше\n100",
        "Несвязный граф",
        "Почему Прим и Краскал дают один вес",
        "Разбор по шагам",
        "клавиша F5",
        // The lower picture's menu, from the mouse and the keyboard; the upper picture has none.
        "в меню нижнего рисунка открывают второе окно",
        "клавишей контекстного меню или сочетанием Shift+F10",
        "У верхнего\nрисунка меню нет: любой щелчок по нему, и правой кнопкой тоже, ставит очередную вершину",
        "«Сохранить схему исходного графа…» и «Сохранить остов…» в меню\nнижнего рисунка",
        // Graph files and examples; the textbook example's total is the one its file gives.
        "Файлы графов",
        "Ctrl+O открывает файл",
        "Если таблицу меняли после последнего расчёта, программа\nсначала спросит",
        "Примеры и задания",
        "Один и тот же номер с теми же параметрами даёт\nодин и тот же граф",
        "5 + 5 + 6 + 7 + 7 + 9 = 39",
        "Печать и PDF",
        "Кнопка «Печать…» (или Ctrl+P) показывает страницы\nперед печатью, «Сохранить PDF…» записывает их в "
        "файл",
        "Project1 --worksheets",
        "Приятной работы с программой!",
    };
    qsizetype from = 0;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const QString wanted = QString::fromUtf8(line).replace(u'\n', u' ');
        const qsizetype at = QString(text).replace(u'\n', u' ').indexOf(wanted, from);
        EXPECT_GE(at, from);
        if (at >= from)
            from = at + wanted.size();
    }
    EXPECT_TRUE(text.trimmed().endsWith(QString::fromUtf8("Приятной работы с программой!")));
    EXPECT_FALSE(text.contains(QString::fromUtf8("из вершины 2 в вершину 1"))) << "the old, wrong reading";
}

// Dark (text) pixels in a 9 x 9 box around a point of a picture.
int darkPixelsAround(const QImage& image, QPoint centre) {
    int dark = 0;
    for (int y = centre.y() - 4; y <= centre.y() + 4; ++y)
        for (int x = centre.x() - 4; x <= centre.x() + 4; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

TEST_F(HelpPage, FirstPictureHoldsTheWeightAboveTheDiagonal) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    const QUrl url = help::HelpLauncher::pageUrl().resolved(QUrl(QStringLiteral("image001.jpg")));
    const QImage picture = QImage::fromData(window->engine()->fileData(url));
    ASSERT_FALSE(picture.isNull());
    // The picture starts 3 px above and left of the caption and the grid (caption at 9, 30, grid
    // at 7, 46 in the window); cell (c, r) is 23 x 20 px after the header column and row.
    const auto cellCentre = [](int column, int row) {
        return QPoint(7 + 23 * column + 11 - 4, 46 + 20 * row + 10 - 27);
    };
    const int weight = darkPixelsAround(picture, cellCentre(2, 1));
    const int mirror = darkPixelsAround(picture, cellCentre(1, 2));
    const int dash = darkPixelsAround(picture, cellCentre(3, 1));
    EXPECT_GT(mirror, 0) << "the cell below the diagonal shows its \"-\"";
    EXPECT_LE(mirror, dash + 2) << "below the diagonal there is only a \"-\"";
    EXPECT_GT(weight, 2 * dash) << "the 2 stands in column 2, row 1";
}

TEST_F(HelpPage, SearchPaneSpeaksRussian) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    auto* query = window->findChild<QHelpSearchQueryWidget*>(QStringLiteral("helpSearchQuery"));
    auto* results = window->findChild<QHelpSearchResultWidget*>(QStringLiteral("helpSearchResults"));
    ASSERT_NE(query, nullptr);
    ASSERT_NE(results, nullptr);
    QStringList buttons;
    for (auto* button : query->findChildren<QPushButton*>()) buttons << button->text();
    QStringList labels;
    for (auto* label : results->findChildren<QLabel*>()) labels << label->text();
    // The words of Debian's qt_help_ru catalogue.
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("Поиск"))) << buttons.join(" | ").toStdString();
    EXPECT_FALSE(buttons.contains(QStringLiteral("Search")));
    EXPECT_TRUE(labels.contains(QString::fromUtf8("0 - 0 из 0 совпадений")))
        << labels.join(" | ").toStdString();
}

TEST_F(HelpPage, TheSectionsOnTheTeachingWindowAndOnPracticeShowTheirPictures) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    // Parts of the teaching window at full size: wide enough to show its controls, and each a
    // real picture of the window (not a blank stand-in).
    const struct {
        const char* file;
        int minimumWidth;
    } pictures[] = {{"image006.jpg", 600},
                    {"image007.jpg", 600},
                    {"image008.jpg", 250},
                    {"image009.jpg", 900},
                    {"image010.jpg", 900}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.file);
        const QUrl url = help::HelpLauncher::pageUrl().resolved(QUrl(QString::fromLatin1(picture.file)));
        const QImage image = QImage::fromData(window->engine()->fileData(url));
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), picture.minimumWidth);
        int dark = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 100) << "text and lines of the window";
    }
    EXPECT_TRUE(window->pageView()->toHtml().contains(QStringLiteral("image007.jpg")));
    EXPECT_TRUE(window->pageView()->toHtml().contains(QStringLiteral("image010.jpg")));
}

}  // namespace
