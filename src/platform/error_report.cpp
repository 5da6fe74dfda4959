/*
 * Turns an exception that leaves an event handler into a modal message box. For a ProgramError,
 * guard builds two texts: the whole message, which the box keeps as its text, and one with a long
 * quote shortened, which is displayed. Both reach makeErrorReport through showErrorReport; other
 * exceptions use one text for both.
 */
#include "platform/error_report.h"

#include "errors/program_error.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "platform/report_text.h"

namespace platform {

QString applicationTitle(const QString& executablePath) {
    // A "\" counts as a separator too, so the title is the same whichever separator a path uses.
    const qsizetype slash = std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
    // Without a separator slash is -1, so mid(0) keeps the whole path. "/opt/MAIN.x.exe" gives
    // "Main", and a name that starts with a dot gives an empty title.
    QString name = executablePath.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString reportText(const QString& message) {
    // The comparison is by character code: "!" sorts before "." and stays as it is, while "Why?"
    // becomes "Why?.".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString shownQuote(const QString& quote) {
    // Counting and cutting by code points keeps a surrogate pair from being split.
    const QList<uint> points = quote.toUcs4();
    if (points.size() <= LongestShownQuote)
        return quote;
    constexpr qsizetype Head = 500;
    // 1000 - 500 - 1 = 499, so the shortened quote with its ellipsis is exactly 1000 characters
    // long.
    constexpr qsizetype Tail = LongestShownQuote - Head - 1;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), Head) + QChar(0x2026) +
           QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + points.size() - Tail),
                             Tail);
}

std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const QString& message, const QString& shown) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setObjectName(QStringLiteral("errorReport"));
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(applicationTitle(QCoreApplication::applicationFilePath()));
    box->setTextFormat(Qt::PlainText);
    box->setText(reportText(message));
    // The box's own label stays (it holds the text), hidden and out of the layout; the text is
    // shown by a widget that lays it out once.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label != nullptr && box->layout() != nullptr) {
        auto* text = new ReportText(reportText(shown), box.get());
        text->setFont(label->font());
        // The replaced layout item belongs to the caller, and deleting it leaves the label alive;
        // null means the label was not in the layout.
        if (QLayoutItem* replaced = box->layout()->replaceWidget(label, text)) {
            delete replaced;
            label->hide();
        } else {
            delete text;
        }
    }
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

void showErrorReport(QWidget* parent, const QString& message, const QString& shown) {
    makeErrorReport(parent, message, shown)->exec();
}

void showErrorReport(QWidget* parent, const QString& message) {
    showErrorReport(parent, message, message);
}

void guard(QWidget* parent, const std::function<void()>& handler) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const errors::ProgramError& error) {
        const std::string& message = error.message();
        auto text = [&](size_t begin, size_t length) {
            return QString::fromUtf8(message.data() + begin, static_cast<qsizetype>(length));
        };
        // The offsets count UTF-8 bytes, so the cuts come before decoding. Both are clamped: begin
        // 8 and length 5 in a message of 10 bytes give length 2 and end 10.
        const size_t begin = std::min(error.quoteBegin(), message.size());
        const size_t length = std::min(error.quoteLength(), message.size() - begin);
        const size_t end = begin + length;
        showErrorReport(parent, text(0, message.size()),
                        text(0, begin) + shownQuote(text(begin, length)) + text(end, message.size() - end));
    } catch (const std::exception& error) {
        showErrorReport(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        // Qt must never see an exception, whatever was thrown.
        showErrorReport(parent, QStringLiteral("Unknown exception"));
    }
}

}  // namespace platform
