/*
 * Shows help pages read through the help engine and fits their pictures to the column. A new page
 * or a resize runs fitPictures, which first collects the pictures whose width must change and then
 * rewrites their formats. It works from the natural size and not from the size last shown, so
 * pictures grow back when the window widens.
 */
#include "help/help_page_view.h"

#include <algorithm>
#include <vector>

#include <QHelpEngineCore>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace help {

namespace {

// A picture's own size, whichever form the page's resource cache holds it in.
QSize naturalSize(const QVariant& data) {
    switch (data.typeId()) {
        case QMetaType::QImage:
            return data.value<QImage>().size();
        case QMetaType::QPixmap:
            return data.value<QPixmap>().size();
        case QMetaType::QByteArray:
            return QImage::fromData(data.toByteArray()).size();
        default:
            // An unknown form gives an invalid size, which counts as empty, so fitPictures leaves
            // that picture alone.
            return {};
    }
}

}  // namespace

HelpPageView::HelpPageView(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), m_engine(engine) {
    setObjectName(QStringLiteral("helpPage"));
    setOpenLinks(true);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::sourceChanged, this, &HelpPageView::fitPictures);
}

QVariant HelpPageView::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

void HelpPageView::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    fitPictures();
}

void HelpPageView::fitPictures() {
    QTextDocument* page = document();
    const qreal column = viewport()->width() - 2 * page->documentMargin();
    struct Change {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Change> changes;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat paragraph = block.blockFormat();
        // Margins and indents narrow the room: with a column of 600, one indent step of 40 leaves
        // 560, and an 800 x 400 picture becomes 560 x 280.
        qreal room = column - paragraph.leftMargin() - paragraph.rightMargin() -
                     paragraph.indent() * page->indentWidth();
        if (const QTextList* list = block.textList())
            room -= list->format().indent() * page->indentWidth();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            const QSize natural =
                naturalSize(page->resource(QTextDocument::ImageResource, QUrl(picture.name())));
            if (natural.isEmpty())
                continue;
            // The lower bound of 1 keeps the width positive when the indents use up the whole
            // column.
            const qreal width = std::max<qreal>(1, std::min<qreal>(natural.width(), room));
            // A picture that already fits is not touched, so a second call at the same column
            // width changes nothing.
            if (picture.width() == width)
                continue;
            picture.setWidth(width);
            picture.setHeight(width * natural.height() / natural.width());
            changes.push_back({fragment.position(), fragment.length(), picture});
        }
    }
    // Applied after the walk, which a change of format could otherwise disturb.
    for (const Change& change : changes) {
        QTextCursor cursor(page);
        cursor.setPosition(change.position);
        // KeepAnchor selects the whole fragment. Changing a format leaves the text length alone,
        // so the positions stored for later changes stay valid.
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

}  // namespace help
