#include "modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace testsupport {

namespace {

// The one watch of the running test; a plain QTimer polls, because a modal dialog runs its own
// event loop and a hanging test sits in it.
struct Watch {
    QTimer timer;
    QPointer<QWidget> seen;
    QElapsedTimer openFor;
};

Watch* watch = nullptr;

void closeDialog(QWidget* dialog) {
    if (auto* d = qobject_cast<QDialog*>(dialog))
        d->reject();
    else
        dialog->close();
}

void check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        watch->seen = nullptr;
        return;
    }
    if (modal != watch->seen) {
        watch->seen = modal;
        watch->openFor.start();
        return;
    }
    if (watch->openFor.elapsed() < UnexpectedDialogMs)
        return;
    ADD_FAILURE() << "a modal dialog nobody expected stayed open: " << describeDialog(modal).toStdString();
    watch->seen = nullptr;
    closeDialog(modal);
}

}  // namespace

QString describeDialog(QWidget* dialog) {
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        text = box->text();
    } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
        text = input->labelText();
    } else {
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                labels << label->text();
        text = labels.join(" / ");
    }
    return QStringLiteral("title \"%1\", text \"%2\"").arg(dialog->windowTitle(), text);
}

void ModalWatchdog::OnTestStart(const ::testing::TestInfo&) {
    if (!qApp)
        return;
    watch = new Watch;
    watch->timer.setInterval(50);
    QObject::connect(&watch->timer, &QTimer::timeout, check);
    watch->timer.start();
}

void ModalWatchdog::OnTestEnd(const ::testing::TestInfo&) {
    if (!watch)
        return;
    delete watch;
    watch = nullptr;
    // A dialog still open here was left by the test itself; close it so the next test starts clean.
    for (int tries = 0; tries < 10; ++tries) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            break;
        ADD_FAILURE() << "a modal dialog was still open at the end of the test: "
                      << describeDialog(modal).toStdString();
        closeDialog(modal);
        QCoreApplication::processEvents();
    }
}

}  // namespace testsupport
