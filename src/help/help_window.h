// The program's own help window: the contents and a full-text search on the left, the page on
// the right, all read from one registered compiled help file. A top-level window of its own.
#pragma once

#include <QDeadlineTimer>
#include <QRect>
#include <QUrl>
#include <QWidget>
#include <functional>

class QHelpEngine;
class QSplitter;
class QTabWidget;

namespace help {

class HelpPageView;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The page's title, which is also the window's caption and the one contents entry.
    static QString pageTitle();
    // The size the window opens at where the screen has room: wide enough for the page to read
    // without sideways scrolling beside the contents pane.
    static constexpr QSize PreferredSize{960, 700};
    // Where the window stands on a screen with the given available area: 50 px in from its
    // top-left corner at the preferred size, reduced to fit the area and moved into it as needed.
    static QRect screenRect(const QRect& available);
    // The width of the contents and search pane at opening, or the least width its search form
    // needs where that is more.
    static constexpr int NavigationWidth = 200;
    int navigationWidth() const;

    // `engine` must already have the documentation registered; the window takes it as a child
    // and builds the search index in the background. Destroying the window hides it at once and
    // returns once the engine's background work (indexing, contents, a running search) has ended.
    HelpWindow(QHelpEngine* engine, const QUrl& startPage);
    ~HelpWindow() override;

    QHelpEngine* engine() const { return m_engine; }
    HelpPageView* pageView() const { return m_page; }
    QTabWidget* tabs() const { return m_tabs; }

    void showPage(const QUrl& url);
    // Whether a thread of Qt Help still works for the window: a search, the search index, the
    // contents or the keyword index.
    bool busy() const;

private:
    QWidget* createContentsTab();
    QWidget* createSearchTab();
    void startSearch();
    void runSearch(const QString& input);
    void searchFinished();
    void startIndexing();
    static void deliverQueuedCallsUntil(const std::function<bool()>& done);

    QHelpEngine* m_engine;
    QWidget* m_splitter;
    QTabWidget* m_tabs;
    HelpPageView* m_page;
    // One search at a time: Qt's engine runs each in a thread of its own and silently drops
    // (emits nothing for) one that a newer request cancels, so a search of ours is always
    // followed by its finished signal, and a request made meanwhile waits its turn.
    bool m_searching = false;
    QString m_queuedSearch;
    bool m_hasQueuedSearch = false;
    // From Qt's report that the indexing run started until its finished signal arrives.
    bool m_indexing = false;
    // From asking for the run until its finished signal arrives; its start is waited for until
    // the deadline.
    static constexpr int IndexStartWait = 5000;
    bool m_indexRequested = false;
    QDeadlineTimer m_indexStartDeadline;
};

}  // namespace help
