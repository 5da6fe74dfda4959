#include "help/help_page_view.h"

#include <QHelpEngineCore>

namespace help {

HelpPageView::HelpPageView(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), m_engine(engine) {
    setObjectName(QStringLiteral("helpPage"));
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant HelpPageView::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

}  // namespace help
