/*
 * Asks for a line of text in a dialog that lives on the stack for one call. Its widgets are its
 * children and go with it on return, so the result is copied out of the field first. The caller
 * cannot tell a cancelled dialog from an accepted, unchanged default.
 */
#include "platform/input_box.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

constexpr int MaxTextLength = 255;
constexpr int EditWidth = 246;

QPushButton* makeButton(QDialog* dialog, const QString& text, const QString& name) {
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(name);
    return button;
}

// Centres on the usable area of the parent's screen, not on the parent itself; with no screen at
// all the dialog is not moved.
void centreOnScreen(QDialog& dialog, QWidget* parent) {
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The size must be settled first, since the centring is computed from it.
    dialog.adjustSize();
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

}  // namespace

QString inputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText) {
    // CustomizeWindowHint turns off the default title bar buttons, leaving those named here.
    QDialog dialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(caption);
    dialog.setModal(true);

    auto* promptLabel = new QLabel(prompt, &dialog);
    promptLabel->setObjectName(QStringLiteral("inputPrompt"));
    promptLabel->setWordWrap(true);
    promptLabel->setTextFormat(Qt::PlainText);

    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("inputEdit"));
    // The limit also cuts the default text: with 300 characters given, OK returns at most the
    // first 255, while Cancel returns all 300.
    edit->setMaxLength(MaxTextLength);
    edit->setMinimumWidth(EditWidth);
    edit->setText(defaultText);
    edit->selectAll();

    QPushButton* ok = makeButton(&dialog, QStringLiteral("OK"), QStringLiteral("okButton"));
    QPushButton* cancel = makeButton(&dialog, QStringLiteral("Cancel"), QStringLiteral("cancelButton"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    // Equal stretches at both ends keep the two buttons centred.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(promptLabel);
    layout->addWidget(edit);
    layout->addLayout(buttons);
    // A fixed dialog border: the box cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    edit->setFocus();
    centreOnScreen(dialog, parent);
    // Esc and the close button reject the dialog, and rejecting returns the default text.
    return dialog.exec() == QDialog::Accepted ? edit->text() : defaultText;
}

}  // namespace platform
