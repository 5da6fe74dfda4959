#include "help/help_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include "help/help_page_view.h"

namespace help {

QString HelpWindow::pageTitle() {
    return QStringLiteral("Справка по работе с программой нахождения минимального остова");
}

QRect HelpWindow::screenRect(const QRect& available) {
    constexpr int Inset = 50;
    QRect rect(available.topLeft() + QPoint(Inset, Inset), PreferredSize.boundedTo(available.size()));
    if (rect.right() > available.right())
        rect.moveRight(available.right());
    if (rect.bottom() > available.bottom())
        rect.moveBottom(available.bottom());
    return rect;
}

HelpWindow::HelpWindow(QHelpEngine* engine, const QUrl& startPage)
    : QWidget(nullptr, Qt::Window), m_engine(engine) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(pageTitle());
    // Closing only hides the window, so the next request can bring the same one back.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Closing the help must never end the program, whatever the application's quit rules.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_engine->setParent(this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter = splitter;
    m_tabs = new QTabWidget(splitter);
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_page = new HelpPageView(m_engine, splitter);
    m_tabs->addTab(createContentsTab(), QStringLiteral("Содержание"));
    m_tabs->addTab(createSearchTab(), QStringLiteral("Поиск"));
    // The search form asks for more width than the narrow pane has; it copes with less.
    m_tabs->setMinimumWidth(150);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect place = screenRect(screen ? screen->availableGeometry() : QRect(QPoint(0, 0), PreferredSize));
    move(place.topLeft());
    resize(place.size());
    // The navigation pane is 200 px wide; the splitter keeps that only once it has its size.
    layout->activate();
    splitter->setSizes({NavigationWidth, place.width() - NavigationWidth});
    showPage(startPage);
}

// The engine's widgets and models talk to the engine while they are torn down, so they go
// first; the engine itself goes afterwards with the window's other children. Before that no
// search thread may be left: the engine's own destructor stops its search thread only after
// part of the thread's object is already gone ("pure virtual method called", heap corruption).
HelpWindow::~HelpWindow() {
    m_hasQueuedSearch = false;
    m_engine->searchEngine()->cancelIndexing();
    waitForTheSearch();
    delete m_splitter;
}

void HelpWindow::waitForTheSearch() {
    // Only queued calls are delivered (the thread's finished signal among them): no input, no
    // timers, no painting while the window is being destroyed.
    QDeadlineTimer deadline(5000);
    while (m_searching && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (m_searching)
            QThread::msleep(1);
    }
}

void HelpWindow::showPage(const QUrl& url) {
    m_page->setSource(url);
}

QWidget* HelpWindow::createContentsTab() {
    QHelpContentWidget* contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // The tree is built in the background; show the one entry unfolded when it arrives.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents, &QTreeView::expandAll);
    return contents;
}

QWidget* HelpWindow::createSearchTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("helpSearch"));
    QHelpSearchEngine* search = m_engine->searchEngine();
    QHelpSearchQueryWidget* query = search->queryWidget();
    QHelpSearchResultWidget* results = search->resultWidget();
    query->setObjectName(QStringLiteral("helpSearchQuery"));
    results->setObjectName(QStringLiteral("helpSearchResults"));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(query);
    layout->addWidget(results, 1);
    connect(query, &QHelpSearchQueryWidget::search, this, &HelpWindow::startSearch);
    connect(search, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::searchFinished);
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    return tab;
}

void HelpWindow::startSearch() {
    const QString input = m_engine->searchEngine()->queryWidget()->searchInput();
    if (m_searching) {
        m_queuedSearch = input;
        m_hasQueuedSearch = true;
        return;
    }
    runSearch(input);
}

void HelpWindow::runSearch(const QString& input) {
    m_searching = true;
    m_engine->searchEngine()->search(input);
}

void HelpWindow::searchFinished() {
    m_searching = false;
    if (m_hasQueuedSearch) {
        m_hasQueuedSearch = false;
        runSearch(m_queuedSearch);
    }
}

}  // namespace help
