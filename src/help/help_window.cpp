#include "help/help_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "help/help_page_view.h"
#include "platform/screen_fit.h"
#include "platform/screen_place.h"

namespace help {

QString HelpWindow::pageTitle() {
    return QStringLiteral("Справка по работе с программой нахождения минимального остова");
}

QRect HelpWindow::screenRect(const QRect& available) {
    return platform::placeOnScreen(available, PreferredSize, 50);
}

int HelpWindow::navigationWidth() const {
    // The search pane's least width is what Qt's result counter («1 - 1 из 1 совпадения») needs
    // between the arrows on either side of it; the splitter keeps the pane at least that wide.
    return std::max(NavigationWidth, m_tabs->minimumSizeHint().width());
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
    // A window manager's frame is known only once the window is shown.
    platform::keepInsideScreen(this, 50);
    // The splitter keeps the pane's width only once it has its own size.
    layout->activate();
    splitter->setSizes({navigationWidth(), place.width() - navigationWidth()});
    showPage(startPage);
    startIndexing();
}

// No thread of Qt Help may still run when anything of the engine goes; each kind has been seen
// to crash the program at exit on a busy machine: the search engine's destructor stops its
// search thread only after part of the thread's object is gone ("pure virtual method called"),
// the builders of the contents and of the keyword index corrupted the heap when still running
// as the engine went, and an indexer cancelled in the teardown commits while the engine goes.
// So the window hides at once and lets them all end on their own (one page takes a moment);
// then the engine's widgets and models go, as they talk to the engine while they are torn down,
// and the engine goes last with the window's other children.
HelpWindow::~HelpWindow() {
    hide();
    m_hasQueuedSearch = false;
    deliverQueuedCallsUntil([this] { return !busy(); });
    delete m_splitter;
}

bool HelpWindow::busy() const {
    // A run asked for is waited for until Qt reports its start (its thread sets up an engine of
    // its own first), but not for good: Qt ends some runs before their start without a word.
    const bool indexStartDue = m_indexRequested && !m_indexStartDeadline.hasExpired();
    return m_searching || m_indexing || indexStartDue || m_engine->contentModel()->isCreatingContents() ||
           m_engine->indexModel()->isCreatingIndex();
}

void HelpWindow::startIndexing() {
    QHelpSearchEngine* search = m_engine->searchEngine();
    // Qt would index again by itself after every later setup of the engine, cancelling the run
    // in progress; the window's one run is all the index needs.
    disconnect(m_engine, &QHelpEngineCore::setupFinished, search, nullptr);
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { m_indexing = true; });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        m_indexing = false;
        m_indexRequested = false;
    });
    // Qt starts no run, and says nothing, when the collection's folder is gone; nothing is then
    // waited for at the window's end.
    if (QFileInfo(m_engine->collectionFile()).dir().exists()) {
        m_indexRequested = true;
        m_indexStartDeadline = QDeadlineTimer(IndexStartWait);
    }
    search->reindexDocumentation();
}

void HelpWindow::deliverQueuedCallsUntil(const std::function<bool()>& done) {
    // Only queued calls are delivered (the threads' finished signals among them): no input, no
    // timers, no painting while the window is being destroyed. The deadline only keeps a
    // thread that never reports from holding the program up for good.
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (!done())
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
