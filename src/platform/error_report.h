// Stands for the framework's default error report and the one guard around every user event:
// a failure that ends a handler is shown in a modal stop box and never crosses Qt's event loop.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace platform {

// The application's title: the executable's file name without directory and without
// everything from its first dot, the first character as it is, every further letter lower case.
QString applicationTitle(const QString& executablePath);

// The report's text: the message, with "." appended when its last character sorts after ".".
QString reportText(const QString& message);

// Shows the modal error box: stop icon, one "OK" button, the application's title.
void showErrorReport(QWidget* parent, const QString& message);

// Runs a handler started by a user event; an exception it throws ends it and is reported once.
void guard(QWidget* parent, const std::function<void()>& handler);

}  // namespace platform
