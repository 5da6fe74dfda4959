#include "modal_answer.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace testsupport {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer, int count)
    : m_answer(std::move(answer)), m_remaining(count), m_token(std::make_shared<bool>(true)) {
    poll();
}

ModalAnswerer::~ModalAnswerer() {
    *m_token = false;
}

void ModalAnswerer::poll() {
    std::weak_ptr<bool> alive = m_token;
    QTimer::singleShot(10, [this, alive] {
        auto token = alive.lock();
        if (!token || !*token || m_remaining <= 0)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            m_titles << modal->windowTitle();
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

}  // namespace testsupport
