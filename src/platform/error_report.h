// Stands for the framework's default error report and the one guard around every user event:
// a failure that ends a handler is shown in a modal stop box and never crosses Qt's event loop.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

// The application's title: the executable's file name without directory and without
// everything from its first dot, the first character as it is, every further letter lower case.
QString applicationTitle(const QString& executablePath);

// The report's text: the message, with "." appended when its last character sorts after ".".
QString reportText(const QString& message);

// A quoted text longer than this many characters (code points) is shown shortened.
inline constexpr qsizetype LongestShownQuote = 1000;

// The quote as the report shows it: unchanged up to LongestShownQuote characters, else its
// first 500 and last 499 characters with "…" between them.
QString shownQuote(const QString& quote);

// The error box, not yet shown: stop icon, one "OK" button, the application's title. Its text
// (QMessageBox::text) is the report text of `message`; what it shows is the report text of
// `shown`, laid out once however long it is.
std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const QString& message, const QString& shown);

// Shows the modal error box, made as above.
void showErrorReport(QWidget* parent, const QString& message);
void showErrorReport(QWidget* parent, const QString& message, const QString& shown);

// Runs a handler started by a user event; an exception it throws ends it and is reported once.
void guard(QWidget* parent, const std::function<void()>& handler);

}  // namespace platform
