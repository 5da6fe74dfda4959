// What the main window gains for the teaching window: the button «Разбор по шагам» after the
// help holder in the tab order, F5, and the pictures' menu, which also saves either picture as
// drawn. Nothing of the original controls changes: every press on the source picture places a
// vertex and opens no menu, so the menu opens from a right press on the tree picture (which
// clicks nothing there) or from the keyboard.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "help/help_launcher.h"
#include "platform/error_report.h"
#include "platform/help_holder.h"
#include "platform/picture_box.h"
#include "teaching_window/picture_export.h"
#include "teaching_window/teaching_window.h"
#include "ui/tform1.h"

namespace ui {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

void TForm1::createTeachingEntry() {
    // In the free space right of the compute button, as high as it, inside the 934 x 641 content.
    Button2 = new QPushButton(text("Разбор по шагам"), m_content);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAccessibleName(Button2->text());
    Button2->setToolTip(text("Показать, как строится минимальный остов, шаг за шагом"));
    Button2->setCursor(Qt::PointingHandCursor);
    Button2->setAutoDefault(true);
    Button2->setDefault(false);
    Button2->setGeometry(640, 594, 202, 47);
    QWidget::setTabOrder(OleContainer1, Button2);
    connect(Button2, &QPushButton::clicked, this,
            [this] { platform::guard(this, [this] { openTeachingWindow(); }); });

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this,
            [this] { platform::guard(this, [this] { openTeachingWindow(); }); });

    Image2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPictureMenu(Image2->mapToGlobal(at)); });
    // The menu key reaches the focused control as a context menu request; Shift+F10 asks the same.
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(shiftF10, &QShortcut::activated, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != this)
            focus = this;
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &request);
    });
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // A keyboard request that no control took for a menu of its own (the count box and a cell
    // being edited have theirs) opens the pictures' menu on the tree picture.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    event->accept();
    const QRect shown = Image2->visibleRegion().boundingRect();
    showPictureMenu(shown.isEmpty() ? event->globalPos()
                                    : Image2->mapToGlobal(shown.topLeft() + QPoint(20, 20)));
}

void TForm1::showPictureMenu(const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pictureMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(text("Разбор по шагам…"), this,
                    [this] { platform::guard(this, [this] { openTeachingWindow(); }); });
    menu->addSeparator();
    const struct {
        const char* item;
        platform::PictureBox* picture;
        const char* fileName;
    } saves[] = {{"Сохранить схему исходного графа…", Image1, "исходный граф.png"},
                 {"Сохранить остов…", Image2, "остов.png"}};
    for (const auto& save : saves) {
        menu->addAction(text(save.item), this, [this, save] {
            platform::guard(this, [&] {
                teaching_window::saveBitmapInteractively(this, text(save.fileName), save.picture->bitmap());
            });
        });
    }
    menu->popup(at);
}

void TForm1::openTeachingWindow() {
    if (!m_teaching) {
        m_teaching = std::make_unique<teaching_window::TeachingWindow>();
        connect(m_teaching.get(), &teaching_window::TeachingWindow::computeRequested, Button1,
                &QPushButton::click);
        connect(m_teaching.get(), &teaching_window::TeachingWindow::helpRequested, this,
                [this] { platform::guard(this, [] { help::launcher().open(); }); });
        if (m_computed)
            m_teaching->showComputed(*m_computed);
        connectTeachingDocuments();
    }
    if (m_teaching->isMinimized())
        m_teaching->showNormal();
    else
        m_teaching->show();
    m_teaching->raise();
    m_teaching->activateWindow();
}

void TForm1::followCompute() {
    m_computed = m_state;
    rememberWeightGrid();
    followDocument();
    if (m_teaching)
        m_teaching->showComputed(m_state);
}

}  // namespace ui
