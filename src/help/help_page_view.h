// The page view of the help window: a text browser that reads pages and pictures out of the
// compiled help through the help engine (qthelp:// addresses).
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace help {

class HelpPageView : public QTextBrowser {
    Q_OBJECT
public:
    HelpPageView(QHelpEngineCore* engine, QWidget* parent);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Pictures wider than the page column are shown narrower, in proportion, so that the page
    // never scrolls sideways; the others keep their own size.
    void fitPictures();

    QHelpEngineCore* m_engine;
};

}  // namespace help
