// What the main window gains for the teaching window: the button «Разбор по шагам» after the
// help holder in the tab order, F5, and the context menu of both pictures, which also saves the
// picture as drawn. Nothing of the original controls changes.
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

    for (platform::PictureBox* picture : {Image1, Image2}) {
        picture->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(picture, &QWidget::customContextMenuRequested, this,
                [this, picture](const QPoint& at) { showPictureMenu(picture, at); });
    }
}

void TForm1::showPictureMenu(platform::PictureBox* picture, const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pictureMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(text("Разбор по шагам…"), this,
                    [this] { platform::guard(this, [this] { openTeachingWindow(); }); });
    const QString name = picture == Image1 ? text("исходный граф.png") : text("остов.png");
    menu->addAction(text("Сохранить рисунок…"), this, [this, picture, name] {
        platform::guard(this,
                        [&] { teaching_window::saveBitmapInteractively(this, name, picture->bitmap()); });
    });
    menu->popup(picture->mapToGlobal(at));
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
    if (m_teaching)
        m_teaching->showComputed(m_state);
}

}  // namespace ui
