// Answers the modal dialogs a test provokes, so that no test hangs on an open dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace testsupport {

// Runs `answer` on each of the next `count` modal widgets as soon as each one is shown.
// The answer must close the dialog (accept, reject or click a button).
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer, int count = 1);
    ~ModalAnswerer();
    int answered() const { return m_answered; }
    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }

private:
    void poll();
    std::function<void(QWidget*)> m_answer;
    int m_remaining;
    int m_answered = 0;
    QStringList m_titles;
    QStringList m_texts;
    bool m_alive = true;
    std::shared_ptr<bool> m_token;
};

// Closes a message box with its default button and records nothing else.
void acceptDialog(QWidget* dialog);

// Answers a file dialog as a person who types the full name (and picks `filter` first, when
// given) would. The name field takes a chosen name only while it has no focus, and the dialog
// gets its focus at some moment after it shows: so the focus leaves it first, or the dialog
// would keep its suggested name now and then. Fails the test when the dialog would answer with
// any other name than `path`.
void saveAs(QWidget* dialog, const QString& path, const QString& filter = QString());

}  // namespace testsupport
