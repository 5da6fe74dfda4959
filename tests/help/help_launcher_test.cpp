// Opening the help: the window with the page, its one contents entry, the full-text search,
// bringing the same window back, and refusing to open with a clear message.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <string>

#include "errors/program_error.h"
#include "help/help_launcher.h"
#include "help/help_page_view.h"
#include "help/help_window.h"
#include "help_wait.h"
#include "platform/screen_fit.h"

namespace {

// The one expected title: the window caption, pageTitle(), the contents entry, the document title
// and the search hit's title are compared with it, so a retitled page needs this constant changed
// as well.
const QString Title = QStringLiteral("Справка по работе с программой нахождения минимального остова");

// The function returns a value, so it can only use EXPECT: if the resource does not open, the
// failure is recorded and the caller goes on with an empty array.
QByteArray embeddedHelp() {
    QFile file(QStringLiteral(":/help/help.qch"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Each test opens the help into a base folder of its own.
class HelpOpening : public ::testing::Test {
protected:
    // The order of the two members matters. The launcher's initializer reads base.path(), and as
    // members are destroyed in reverse, the launcher goes while the base folder still exists.
    QTemporaryDir base;
    help::HelpLauncher launcher{QStringLiteral(":/help/help.qch"), base.path()};

    // A null window is recorded here but does not stop the test, so callers check the returned
    // pointer with ASSERT_NE before using it. A ProgramError thrown by open() is not caught and
    // fails the test.
    help::HelpWindow* openWindow() {
        launcher.open();
        EXPECT_NE(launcher.helpWindow(), nullptr);
        return launcher.helpWindow();
    }

    // Runs a search through the engine once indexing is done; returns the number of hits.
    int search(QHelpSearchEngine* engine, const QString& words) {
        // The spy is set up before search() so that a quick finish is not missed.
        QSignalSpy finished(engine, &QHelpSearchEngine::searchingFinished);
        engine->search(words);
        EXPECT_TRUE(helptest::waitUntil([&] { return finished.count() > 0; }));
        // Reads the first argument of the first emission, the hit count. A search that never
        // finished gives -1, which cannot be mistaken for the 0 of a word that is not found.
        return finished.isEmpty() ? -1 : finished.first().first().toInt();
    }

    // Waits for the index the window starts building as it opens; call it before any event is
    // handled after the opening.
    void waitForIndex(QHelpSearchEngine* engine) {
        // A spy counts only what is emitted after it is made. If the indexing signal had already
        // gone by, the wait below would run out even though the index was ready.
        QSignalSpy indexed(engine, &QHelpSearchEngine::indexingFinished);
        // ASSERT leaves only this helper, not the calling test: after a timeout the failure is
        // recorded and the test carries on to its search.
        ASSERT_TRUE(helptest::waitUntil([&] { return indexed.count() > 0; }));
    }
};

TEST_F(HelpOpening, showsATopLevelWindowTitledWithThePageTitle) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(launcher.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->windowTitle(), Title);
    EXPECT_EQ(help::HelpWindow::pageTitle(), Title);
    // Closing may only hide the window. With this attribute Qt would delete it on close, and the
    // pointer that secondOpenBringsTheSameWindowBack keeps using would dangle.
    EXPECT_FALSE(window->testAttribute(Qt::WA_DeleteOnClose));
}

// The size is cut to the screen first, then the position is pulled back. For panelAtTheTop the top
// would be 30 + 50 = 80, but 80 + 700 = 780 passes the bottom at 768, so it becomes 768 - 700 =
// 68. For narrowScreen the width 960 becomes 800, which leaves only x = 0, while y stays 50
// because 750 fits.
TEST(HelpWindowPlace, PreferredSizeFiftyPixelsInReducedAndMovedToFitTheScreen) {
    const struct {
        const char* name;
        QRect available;
        QRect expected;  // worked out by hand
    } rows[] = {
        {"largeScreen", {0, 0, 1280, 1024}, {50, 50, 960, 700}},
        {"exactlyRoomFor1024By768", {0, 0, 1024, 768}, {50, 50, 960, 700}},
        {"panelAtTheTop", {0, 30, 1024, 738}, {50, 68, 960, 700}},
        {"narrowScreen", {0, 0, 800, 800}, {0, 50, 800, 700}},
        {"smallScreen", {0, 0, 640, 480}, {0, 0, 640, 480}},
        {"secondScreenOnTheRight", {1280, 0, 1920, 1080}, {1330, 50, 960, 700}},
        {"screenLeftOfTheOrigin", {-1024, 0, 1024, 768}, {-974, 50, 960, 700}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect place = help::HelpWindow::screenRect(row.available);
        EXPECT_EQ(place, row.expected);
        // Checks the rule apart from the table, so a wrongly worked expected rectangle that leaves
        // the screen would fail as well.
        EXPECT_TRUE(row.available.contains(place));
    }
}

// Once a window manager has framed the window, the window with its frame is placed as the
// client alone was: the 960 x 700 page with a title bar no longer fits 1024 x 768 at 50 px in.
TEST(HelpWindowPlace, WithItsFrameTheWindowStaysInsideTheScreen) {
    // The expected client area is the fitted outer rectangle less its frame. In
    // titleBarOn1024By768 the outer height is 21 + 700 + 4 = 725; at 50 it would end at 775, so
    // the outer top moves to 768 - 725 = 43 and the client top is 43 + 21 = 64. In
    // scaleFactor2On1920By1200 the frame fills the screen and the client keeps 960 - 2 = 958 by
    // 600 - 13 = 587.
    const struct {
        const char* name;
        QRect available;
        QMargins frame;  // left, top, right, bottom
        QRect expected;  // the client area, worked out by hand
    } rows[] = {
        {"noFrame", {0, 0, 800, 800}, {0, 0, 0, 0}, {0, 50, 800, 700}},
        {"largeScreen", {0, 0, 1280, 1024}, {1, 21, 1, 4}, {51, 71, 960, 700}},
        {"titleBarOn1024By768", {0, 0, 1024, 768}, {1, 21, 1, 4}, {51, 64, 960, 700}},
        {"panelAtTheTop", {0, 30, 1024, 738}, {1, 21, 1, 4}, {51, 64, 960, 700}},
        {"scaleFactor2On1920By1200", {0, 0, 960, 600}, {1, 11, 1, 2}, {1, 11, 958, 587}},
        {"secondScreenOnTheRight", {1280, 0, 1024, 768}, {4, 24, 4, 4}, {1334, 64, 960, 700}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect client =
            platform::placeFramedOnScreen(row.available, help::HelpWindow::PreferredSize, row.frame, 50);
        EXPECT_EQ(client, row.expected);
        // The margins are added back because a client area inside the screen does not yet prove
        // that the title bar and borders are inside too.
        EXPECT_TRUE(row.available.contains(client.marginsAdded(row.frame)));
    }
}

TEST_F(HelpOpening, windowOpensAtItsPlaceWithTheContentsPaneAndAPageWithoutSidewaysScrolling) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    // The offscreen screen is 800 x 800: the 960 x 700 window is narrowed to the screen's width.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(window->pos(), QPoint(0, 50));
    EXPECT_EQ(window->size(), QSize(800, 700));
    EXPECT_GE(window->tabs()->width(), 200);
    EXPECT_LE(window->tabs()->width(), 260) << "the pane is only as much wider as its search form needs";
    EXPECT_GT(window->pageView()->width(), 550);
    help::HelpPageView* page = window->pageView();
    ASSERT_TRUE(helptest::waitUntil([&] { return page->document()->size().width() > 0; }));
    // The page is laid out lazily from the top; the wide pictures of the teaching window sit far
    // down, so the whole page is laid out before its width is taken.
    QTextDocument* document = page->document();
    // The returned rectangle is dropped on purpose: asking where the last block lies makes the
    // layout work through to the end of the document.
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    // Measured against the viewport, not the whole view, since the vertical scroll bar and the
    // view's border take part of the view's width.
    EXPECT_LE(document->size().width(), page->viewport()->width())
        << "the page reads without sideways scrolling";
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << "the page reads without sideways scrolling";
    EXPECT_GT(page->verticalScrollBar()->maximum(), 0) << "the page is long enough to scroll down";
}

TEST_F(HelpOpening, writesTheHelpAndTheCollectionIntoAPrivateFolderRemovedOnClose) {
    openWindow();
    const QString folder = launcher.folder();
    ASSERT_FALSE(folder.isEmpty());
    // The slash is part of the prefix so that a sibling folder whose name merely begins with the
    // base folder's name does not pass.
    EXPECT_TRUE(folder.startsWith(base.path() + QLatin1Char('/')));
    QFile written(QDir(folder).filePath(QStringLiteral("help.qch")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), embeddedHelp());
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("help.qhc"))));
    // Only the permission bits for other users are tested; those of the group are left open.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), 0);

    launcher.close();
    EXPECT_EQ(launcher.window(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(HelpOpening, contentsHaveExactlyOneEntryThatOpensThePage) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    QHelpContentModel* model = window->engine()->contentModel();
    // Both conditions are needed: the model is filled in the background, and before that work
    // starts it is not creating anything yet but has no rows either.
    ASSERT_TRUE(helptest::waitUntil([&] { return !model->isCreatingContents() && model->rowCount() > 0; }));
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex entry = model->index(0, 0);
    EXPECT_EQ(model->data(entry, Qt::DisplayRole).toString(), Title);
    // Together with the single top-level row, having no children proves that the tree as a whole
    // holds one entry.
    EXPECT_EQ(model->rowCount(entry), 0);
    EXPECT_EQ(model->contentItemAt(entry)->url(), help::HelpLauncher::pageUrl());

    auto* contents = window->findChild<QHelpContentWidget*>(QStringLiteral("helpContents"));
    ASSERT_NE(contents, nullptr);
    // The tab order is part of the contract: the search tests below switch to the search tab by
    // index 1.
    EXPECT_EQ(window->tabs()->widget(0), contents);
    EXPECT_EQ(window->tabs()->tabText(0), QStringLiteral("Содержание"));
}

TEST_F(HelpOpening, pageViewShowsThePageWithItsPictures) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    help::HelpPageView* page = window->pageView();
    EXPECT_EQ(page->source(), help::HelpLauncher::pageUrl());
    EXPECT_EQ(page->documentTitle(), Title);
    const QString text = page->toPlainText();
    for (const QString& line : {Title, QStringLiteral("Как работать с программой:"),
                                QStringLiteral("То есть:"), QStringLiteral("Приятной работы с программой!")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    for (const char* name :
         {"image001.jpg", "image002.jpg", "image003.jpg", "image004.jpg", "image005.jpg"}) {
        // Resolving against the page's URL replaces its last path segment, so the picture is
        // looked up beside the page, as a relative image link is.
        const QUrl url = help::HelpLauncher::pageUrl().resolved(QUrl(QString::fromLatin1(name)));
        // The view keeps what its loadResource gave: the picture's bytes out of the help file.
        const QVariant loaded = page->document()->resource(QTextDocument::ImageResource, url);
        // The variant may hold encoded bytes or a ready image, so both are handled. Bytes that
        // cannot be decoded give a null image, which the check below catches.
        const QImage picture = loaded.typeId() == QMetaType::QByteArray
                                   ? QImage::fromData(loaded.toByteArray())
                                   : loaded.value<QImage>();
        EXPECT_FALSE(picture.isNull()) << name;
    }
}

// One row of the search table. The name becomes part of the test's name, so it must be unique and
// use only letters, digits or underscores; found means exactly one hit.
struct SearchCase {
    const char* name;
    const char* words;
    bool found;
};

// HelpOpening already derives from Test, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class HelpSearch : public HelpOpening, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(HelpSearch, findsThePageByWordsOfItsText) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    QHelpSearchEngine* engine = window->engine()->searchEngine();
    waitForIndex(engine);
    const int hits = search(engine, QString::fromUtf8(GetParam().words));
    if (!GetParam().found) {
        EXPECT_EQ(hits, 0);
        return;
    }
    ASSERT_EQ(hits, 1);
    // The range is half-open: 0 to 1 asks for the first result alone.
    const auto results = engine->searchResults(0, 1);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().url(), help::HelpLauncher::pageUrl());
    EXPECT_EQ(results.first().title(), Title);
}

INSTANTIATE_TEST_SUITE_P(Words, HelpSearch,
                         ::testing::Values(SearchCase{"wordOfTheTitle", "остова", true},
                                           SearchCase{"wordOfAnItem", "диагональ", true},
                                           SearchCase{"nameOfTheMethod", "Краскала", true},
                                           SearchCase{"wordNotOnThePage", "квазар", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The search tab: typing a word and pressing Enter lists the page.
TEST_F(HelpOpening, searchTabListsThePageForARussianWord) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    QHelpSearchEngine* engine = window->engine()->searchEngine();
    waitForIndex(engine);
    window->tabs()->setCurrentIndex(1);
    EXPECT_EQ(window->tabs()->tabText(1), QStringLiteral("Поиск"));
    auto* query = window->findChild<QHelpSearchQueryWidget*>(QStringLiteral("helpSearchQuery"));
    ASSERT_NE(query, nullptr);
    auto* input = query->findChild<QLineEdit*>();
    ASSERT_NE(input, nullptr);
    QSignalSpy finished(engine, &QHelpSearchEngine::searchingFinished);
    input->setText(QStringLiteral("вершины"));
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_TRUE(helptest::waitUntil([&] { return finished.count() > 0; }));
    EXPECT_EQ(finished.first().first().toInt(), 1);
    auto* results = window->findChild<QHelpSearchResultWidget*>(QStringLiteral("helpSearchResults"));
    ASSERT_NE(results, nullptr);
    auto* list = results->findChild<QTextBrowser*>();
    ASSERT_NE(list, nullptr);
    // A further wait is needed because the result widget fills its list by its own handling of the
    // search, which may come after the spy has seen the signal.
    EXPECT_TRUE(helptest::waitUntil([&] { return list->toPlainText().contains(Title); }, 2000));
}

// Qt's result counter between the arrows of the search pane, in the pane as the window opens:
// its whole text shows, clear of the arrows, before a search and after one.
TEST_F(HelpOpening, searchCounterShowsWholeBetweenTheArrows) {
    help::HelpWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    QHelpSearchEngine* engine = window->engine()->searchEngine();
    waitForIndex(engine);
    // The counter lies on the search tab and is not visible while another tab is in front, so
    // without this switch the wait for isVisible() in expectClear would time out.
    window->tabs()->setCurrentIndex(1);
    auto* results = window->findChild<QHelpSearchResultWidget*>(QStringLiteral("helpSearchResults"));
    ASSERT_NE(results, nullptr);
    auto* counter = results->findChild<QLabel*>();
    ASSERT_NE(counter, nullptr);
    const QList<QToolButton*> arrows = results->findChildren<QToolButton*>();
    // Stops here if Qt's result pane is built differently, since the overlap check is only
    // meaningful with the full set of arrows.
    ASSERT_EQ(arrows.size(), 4);
    const auto expectClear = [&](const QString& text) {
        ASSERT_TRUE(
            helptest::waitUntil([&] { return counter->isVisible() && counter->text() == text; }, 5000))
            << counter->text().toStdString();
        const QRect place = counter->geometry();
        EXPECT_GE(counter->contentsRect().width(), counter->fontMetrics().horizontalAdvance(text));
        EXPECT_GE(place.left(), 0);
        // QRect::right() is left + width - 1, so the last column inside the pane is width() - 1.
        EXPECT_LE(place.right(), results->width() - 1);
        for (const QToolButton* arrow : arrows)
            EXPECT_FALSE(arrow->geometry().intersects(place)) << "the counter runs under an arrow";
    };
    expectClear(QString::fromUtf8("0 - 0 из 0 совпадений"));
    auto* input = window->findChild<QHelpSearchQueryWidget*>()->findChild<QLineEdit*>();
    ASSERT_NE(input, nullptr);
    input->setText(QString::fromUtf8("остова"));
    QTest::keyClick(input, Qt::Key_Return);
    // The noun's ending follows the total as well: совпадений after 0, совпадения after 1.
    expectClear(QString::fromUtf8("1 - 1 из 1 совпадения"));
}

TEST_F(HelpOpening, secondOpenBringsTheSameWindowBack) {
    help::HelpWindow* first = openWindow();
    ASSERT_NE(first, nullptr);
    const QString folder = launcher.folder();
    // close() only hides the window, so first stays valid for the checks that follow.
    first->close();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(launcher.window(), first);

    launcher.open();
    EXPECT_EQ(launcher.window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(launcher.folder(), folder);

    launcher.open();  // while shown: stays the one window
    EXPECT_EQ(launcher.window(), first);
    EXPECT_TRUE(first->isVisible());
}

// One way for the opening to fail: the source decides what help file the launcher is given, and
// baseIsAFile puts a regular file where the base folder belongs. The message is compared in full.
struct Failure {
    const char* name;
    enum class Source { Embedded, Garbage, HalfOfTheHelp, Missing } source;
    bool baseIsAFile;
    const char* message;
};

class HelpFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(HelpFailure, refusesToOpenWithAClearMessageAndLeavesNothingBehind) {
    const Failure failure = GetParam();
    QTemporaryDir scratch;
    QString source = QStringLiteral(":/help/help.qch");
    // For Missing the path is set but no file is written. Half of the real help keeps an intact
    // beginning, so looking at the first bytes alone would not reveal the damage; Garbage has no
    // valid beginning at all.
    if (failure.source != Failure::Source::Embedded) {
        source = scratch.filePath(QStringLiteral("source.qch"));
        QFile file(source);
        if (failure.source != Failure::Source::Missing) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(failure.source == Failure::Source::Garbage
                           ? QByteArray(4096, 'x')
                           : embeddedHelp().left(embeddedHelp().size() / 2));
        }
    }
    QString base = scratch.filePath(QStringLiteral("base"));
    if (failure.baseIsAFile) {
        QFile file(base);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a file where the folder should be");
    } else {
        ASSERT_TRUE(QDir().mkdir(base));
    }

    help::HelpLauncher launcher(source, base);
    try {
        launcher.open();
        // FAIL returns from the test, so the checks after the try block run only when open()
        // threw. An exception of another type is not caught here and fails the test too.
        FAIL() << "the help opened";
    } catch (const errors::ProgramError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QString::fromUtf8(failure.message));
    }
    EXPECT_EQ(launcher.window(), nullptr);
    EXPECT_TRUE(launcher.folder().isEmpty());
    // When the base is a regular file there is no folder to look into, so the check for leftovers
    // applies only to the other cases.
    if (!failure.baseIsAFile) {
        EXPECT_TRUE(QDir(base).isEmpty()) << "a temporary folder was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFailure,
    ::testing::Values(
        Failure{"baseIsARegularFile", Failure::Source::Embedded, true,
                "Не удалось открыть справку: не удаётся создать временную папку для файла справки."},
        Failure{"helpFileIsGarbage", Failure::Source::Garbage, false,
                "Не удалось открыть справку: файл справки повреждён."},
        Failure{"helpFileIsCutInHalf", Failure::Source::HalfOfTheHelp, false,
                "Не удалось открыть справку: файл справки повреждён."},
        Failure{"helpFileIsMissing", Failure::Source::Missing, false,
                "Не удалось открыть справку: файл справки не найден в программе."}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed opening leaves the launcher able to open the help once the cause is gone.
TEST(HelpRetry, opensAfterTheFolderProblemIsGone) {
    QTemporaryDir scratch;
    const QString base = scratch.filePath(QStringLiteral("base"));
    {
        // Opening for writing creates an empty file at the base path; the inner scope closes it
        // before the launcher tries to use that path.
        QFile file(base);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    help::HelpLauncher launcher(QStringLiteral(":/help/help.qch"), base);
    EXPECT_THROW(launcher.open(), errors::ProgramError);
    ASSERT_TRUE(QFile::remove(base));
    // The folder takes the same path the launcher was built with, so the same object can succeed
    // on its second open().
    ASSERT_TRUE(QDir().mkdir(base));
    launcher.open();
    ASSERT_NE(launcher.window(), nullptr);
    EXPECT_TRUE(launcher.window()->isVisible());
}

}  // namespace
