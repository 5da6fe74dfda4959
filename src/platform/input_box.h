// Stands for the framework's input box: a modal dialog asking for one line of text.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Shows the caption as title, the prompt above a one-line field (at most 255 characters) that
// holds the default text fully selected, and "OK" (default, Enter) and "Cancel" (Esc).
// Returns the field's text on OK, the default text on Cancel, Esc or closing.
QString inputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);

}  // namespace platform
