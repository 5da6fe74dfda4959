/*
 * Answers modal dialogs from inside the event loop, so a test can run code that blocks on one. A
 * single-shot timer looks for a visible modal window every 10 ms, records its title and message
 * text, hands it to the answer callback and arms itself again until the count is used up.
 * acceptDialog and saveAs can be called from such callbacks.
 */
#include "modal_answer.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

namespace testsupport {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer, int count)
    : m_answer(std::move(answer)), m_remaining(count), m_token(std::make_shared<bool>(true)) {
    poll();
}

ModalAnswerer::~ModalAnswerer() {
    *m_token = false;
}

void ModalAnswerer::poll() {
    // The timer may fire after the object is gone; the weak pointer lets the callback return
    // before touching any member.
    std::weak_ptr<bool> alive = m_token;
    QTimer::singleShot(10, [this, alive] {
        auto token = alive.lock();
        if (!token || !*token || m_remaining <= 0)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            m_titles << modal->windowTitle();
            // An empty text for other dialogs keeps titles and texts in step.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                m_texts << box->text();
            else
                m_texts << QString();
            --m_remaining;
            ++m_answered;
            m_answer(modal);
        }
        poll();
    });
}

void acceptDialog(QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        box->defaultButton() ? box->defaultButton()->click() : box->accept();
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(dialog))
        d->accept();
}

void saveAs(QWidget* dialog, const QString& path, const QString& filter) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr) << "a file dialog, not " << dialog->metaObject()->className();
    if (!filter.isEmpty())
        files->selectNameFilter(filter);
    // selectFile leaves the name field alone while it has focus, so focus is cleared first.
    if (QWidget* focused = files->focusWidget())
        focused->clearFocus();
    files->selectFile(path);
    EXPECT_EQ(files->selectedFiles(), QStringList{path}) << "the dialog answers with the name typed";
    // QFileDialog's accept() is protected; the call through QDialog is still virtual.
    static_cast<QDialog*>(files)->accept();
}

}  // namespace testsupport
