// Building the window: its controls with their settings, places, tab order and connections.
#include "ui/tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <initializer_list>
#include <iterator>

#include "help/help_launcher.h"
#include "help/help_picture.h"
#include "platform/application_font.h"
#include "platform/error_report.h"
#include "platform/focus_return.h"
#include "platform/help_holder.h"
#include "platform/picture_box.h"
#include "platform/step_button.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "teaching_window/teaching_window.h"
#include "ui/wrapping_check_box.h"

namespace ui {

TForm1* Form1 = nullptr;

namespace {

const QSize PictureSize{568, 285};
const QColor Navy{0, 0, 128};

QString hint(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent), m_content(new QWidget(this)) {
    Form1 = this;
    m_exchangeDirectory = QCoreApplication::applicationDirPath();
    // The font and colours first: the controls are then made in them, instead of each taking
    // them over afterwards (and the default font never being loaded for nothing).
    applyWindowStyle();
    createControls();
    placeControls();
    setTabOrderAndNames();
    connectHandlers();
    createTeachingEntry();
    createDocumentEntry();
    FormCreate();
}

TForm1::~TForm1() {
    m_teaching.reset();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls() {
    SpeedButton1 = new platform::StepButton(this, "SpeedButton1", {64, 539, 1, 2}, true);
    SpeedButton2 = new platform::StepButton(this, "SpeedButton2", {9, 539, 1, 2}, true);
    sg = new platform::StringGrid(m_content);
    SpeedButton3 = new platform::StepButton(this, "SpeedButton3", {119, 539, 1, 11}, true);
    sr = new platform::StringGrid(m_content);
    SpeedButton4 = new platform::StepButton(this, "SpeedButton4", {183, 283, 1, 2}, false);
    SpeedButton5 = new platform::StepButton(this, "SpeedButton5", {146, 539, 1, 2}, true);
    {
        const platform::ApplicationFontStandIn windowFont(font());
        Edit1 = new QLineEdit(m_content);
    }
    Label1 = new QLabel(QString::fromUtf8("Узлов ----->"), m_content);
    SpeedButton6 = new QToolButton(m_content);
    SpeedButton7 = new platform::StepButton(this, "SpeedButton7", {210, 283, 1, 2}, false);
    Image1 = new platform::PictureBox(m_content, PictureSize);
    Image2 = new platform::PictureBox(m_content, Image1->bitmap());  // both white until drawn on
    Label2 = new QLabel(QString::fromUtf8("Результат :"), m_content);
    Label3 = new QLabel(QString::fromUtf8("Дано :"), m_content);
    SpeedButton8 = new platform::StepButton(this, "SpeedButton8", {155, 283, 2, 2}, false);
    CheckBox1 = new WrappingCheckBox(QString::fromUtf8("Произвольное расположение вершин графа на рисунке"),
                                     m_content);
    Button1 = new QPushButton(QString::fromUtf8("Просчитать результат"), m_content);
    Timer2 = new platform::Timer(this, 100);
    Image3 = new help::HelpPicture(m_content);
    OleContainer1 = new platform::HelpHolder(m_content);

    SpeedButton6->setText(QStringLiteral("OK"));
    SpeedButton6->setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus
    SpeedButton6->setAutoRaise(false);
    CheckBox1->setChecked(true);
    Button1->setAutoDefault(true);  // Enter presses it while it has the focus; it is no default button
    Button1->setDefault(false);

    sg->setToolTip(hint("Введите сюда занчения, обозначающие вес ребер графа"));
    sr->setToolTip(hint("Вывод подграфа в виде матрицы"));
    Edit1->setToolTip(hint("Введите количество строк и столбцов матрицы"));
    Image1->setToolTip(hint("Схема исходного графа"));
    Image2->setToolTip(hint("Схема полученного подграфа"));
    Image3->setToolTip(hint("Получение справки"));
    Button1->setToolTip(hint("Нажмите для вывода графов на экран"));

    for (QWidget* handCursor : std::initializer_list<QWidget*>{SpeedButton6, Image3, Button1})
        handCursor->setCursor(Qt::PointingHandCursor);

    m_sourceCanvas = std::make_unique<drawing::Canvas>(Image1->bitmap());
    m_treeCanvas = std::make_unique<drawing::Canvas>(Image2->bitmap());
}

void TForm1::placeControls() {
    const struct {
        QWidget* control;
        QRect bounds;
    } places[] = {
        {Label1, {9, 9, 67, 16}},          {Edit1, {118, 3, 103, 24}},     {SpeedButton6, {229, 3, 26, 26}},
        {Label3, {9, 30, 38, 16}},         {sg, {7, 46, 259, 229}},        {Label2, {9, 274, 68, 16}},
        {sr, {7, 293, 259, 229}},          {CheckBox1, {9, 530, 200, 64}}, {Image1, {274, 9, 568, 285}},
        {Image2, {274, 297, 568, 285}},    {Image3, {859, 37, 75, 65}},    {Button1, {393, 594, 202, 47}},
        {OleContainer1, {202, 558, 9, 1}},
    };
    for (const auto& place : places) place.control->setGeometry(place.bounds);

    m_content->setMinimumSize(ContentSize);
    setWidget(m_content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    move(126, 80);
}

void TForm1::setTabOrderAndNames() {
    // Screen readers name a control by its text, or by its hint when it has no text of its own
    // (the count box holds the user's input, so its hint names it).
    const struct {
        QWidget* control;
        const char* objectName;
        QString accessibleName;
    } names[] = {
        {sg, "sg", sg->toolTip()},
        {sr, "sr", sr->toolTip()},
        {Edit1, "Edit1", Edit1->toolTip()},
        {Label1, "Label1", Label1->text()},
        {SpeedButton6, "SpeedButton6", SpeedButton6->text()},
        {Image1, "Image1", Image1->toolTip()},
        {Image2, "Image2", Image2->toolTip()},
        {Label2, "Label2", Label2->text()},
        {Label3, "Label3", Label3->text()},
        {CheckBox1, "CheckBox1", CheckBox1->caption()},
        {Button1, "Button1", Button1->text()},
        {Image3, "Image3", Image3->toolTip()},
        {OleContainer1, "OleContainer1", QString::fromUtf8("Справка")},
    };
    for (const auto& entry : names) {
        entry.control->setObjectName(QString::fromLatin1(entry.objectName));
        entry.control->setAccessibleName(entry.accessibleName);
    }

    for (QWidget* passive :
         std::initializer_list<QWidget*>{this, m_content, Label1, Label2, Label3, Image1, Image2, Image3})
        passive->setFocusPolicy(Qt::NoFocus);
    const std::initializer_list<QWidget*> tabOrder{sg, sr, Edit1, CheckBox1, Button1, OleContainer1};
    for (auto it = tabOrder.begin(); std::next(it) != tabOrder.end(); ++it)
        QWidget::setTabOrder(*it, *std::next(it));
}

void TForm1::applyWindowStyle() {
    setWindowTitle(QString::fromUtf8("Поиск минимального остова.Алгоритм Краскала."));
    QFont font(QFont::substitute(QStringLiteral("MS Sans Serif")));
    font.setPixelSize(13);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, Navy);
    setPalette(colours);
    m_content->setAutoFillBackground(true);
}

void TForm1::connectHandlers() {
    // Step buttons are clicked by the handlers themselves: their slots run at once and their
    // failures end the handler that clicked them, so these connections carry no guard.
    using platform::StepButton;
    connect(SpeedButton1, &StepButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &StepButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &StepButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &StepButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &StepButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton7, &StepButton::clicked, this, &TForm1::SpeedButton7Click);
    connect(SpeedButton8, &StepButton::clicked, this, &TForm1::SpeedButton8Click);
    // The user's events: the platform controls emit theirs inside the event guard; Qt's own
    // buttons are guarded here.
    connect(SpeedButton6, &QToolButton::clicked, this,
            [this] { platform::guard(this, [this] { SpeedButton6Click(); }); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { platform::guard(this, [this] { Button1Click(); }); });
    connect(Timer2, &platform::Timer::timeout, this, &TForm1::Timer2Timer);
    connect(Image1, &platform::PictureBox::mouseDown, this, &TForm1::Image1MouseDown);
    connect(Image2, &platform::PictureBox::clicked, this, &TForm1::Image2Click);
    connect(Image3, &help::HelpPicture::clicked, this, &TForm1::Image3Click);
    connect(OleContainer1, &platform::HelpHolder::activated, this, [] { help::launcher().open(); });
    // Enter in the count box applies the count as the OK button does; F1 opens the help as a
    // click on the help picture does.
    connect(Edit1, &QLineEdit::returnPressed, SpeedButton6, &QToolButton::click);
    // A closed message box or second window hands the focus back here, with or without a window manager.
    new platform::FocusReturn(this);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this,
            [this] { platform::guard(this, [this] { Image3Click(); }); });
}

bool TForm1::event(QEvent* event) {
    // Without a window manager a shown window stays inactive until the first click; asking
    // for activation gives the same start-up (the fill, the focus in the weight grid) anyway.
    if (event->type() == QEvent::Show && !m_shownOnce) {
        m_shownOnce = true;
        activateWindow();
    }
    // The fill with "-" belongs to the first activation only, not to returns from dialogs.
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce) {
        m_activatedOnce = true;
        platform::guard(this, [this] { FormActivate(); });
    }
    // The teaching window belongs to this one: it closes with it.
    if (event->type() == QEvent::Close && m_teaching)
        m_teaching->close();
    return QScrollArea::event(event);
}

}  // namespace ui
