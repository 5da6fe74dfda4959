// Building the teaching window: its controls, their names and places, and their connections.
#include "teaching_window/teaching_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <limits>

#include "platform/screen_place.h"
#include "teaching_window/matrix_view.h"
#include "teaching_window/method_list.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/picture_export.h"
#include "teaching_window/practice_panel.h"
#include "teaching_window/print_actions.h"
#include "teaching_window/stepper.h"

namespace teaching_window {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

template <typename W>
W* named(W* widget, const char* objectName, const char* accessibleName, const char* hint = nullptr) {
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(text(accessibleName));
    if (hint)
        widget->setToolTip(text(hint));
    return widget;
}

}  // namespace

TeachingWindow::TeachingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_session(new session::TeachingSession(this)) {
    setObjectName(QStringLiteral("TeachingWindow"));
    setWindowTitle(text("Разбор по шагам — минимальный остов"));
    QFont base(QStringLiteral("Liberation Sans"));
    base.setPixelSize(14);
    setFont(base);
    createControls();
    layOut();
    connectControls();
    connectSession();
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
    showMethods();
    showNothing(text("Здесь появится граф из главного окна, когда там нажмут «Просчитать результат»."));
    const QScreen* screen = QGuiApplication::primaryScreen();
    placeInside(screen ? screen->availableGeometry() : QRect(QPoint(0, 0), PreferredSize), expectedFrame());
    // The stepper's keys work at once: the picture holds the focus when the window opens.
    m_primPanel->canvas()->setFocus(Qt::OtherFocusReason);
}

TeachingWindow::~TeachingWindow() = default;

QRect TeachingWindow::screenRect(const QRect& available) {
    return platform::placeOnScreen(available, PreferredSize, 30);
}

QRect TeachingWindow::screenRect(const QRect& available, const QMargins& frame) {
    return screenRect(available.marginsRemoved(frame));
}

void TeachingWindow::createControls() {
    m_methods = named(new MethodList(this), "methods", "Метод", "Какой метод разбирать");
    m_methods->addItems({text("Прим"), text("Краскал"), text("Прим и Краскал рядом")});
    m_start = named(new QSpinBox(this), "start", "Начальная вершина", "С какой вершины Прим растит дерево");
    m_start->setRange(1, 1);
    m_mainLayout = named(new QCheckBox(text("Вершины как в главном окне"), this), "mainLayout",
                         "Вершины как в главном окне",
                         "Расставить вершины так, как они нарисованы в главном окне; иначе — по кругу");
    m_savePicture = named(new QPushButton(text("Сохранить рисунок…"), this), "savePicture",
                          "Сохранить рисунок…", "Сохранить рисунок текущего шага в PNG или SVG");
    m_copyProtocol =
        named(new QPushButton(text("Копировать протокол"), this), "copyProtocol", "Копировать протокол",
              "Скопировать пояснения всех шагов в буфер обмена обычным текстом");

    m_printing = new PrintActions(this, m_session, [this] { return positions(); });

    m_noticeBar = new QWidget(this);
    m_noticeBar->setObjectName(QStringLiteral("noticeBar"));
    m_notice =
        named(new QLabel(text("Веса берутся из главного окна при нажатии «Просчитать результат»."), this),
              "notice", "Веса берутся из главного окна при нажатии «Просчитать результат»");
    m_compute = named(new QPushButton(text("Просчитать результат"), this), "compute", "Просчитать результат",
                      "Просчитать результат в главном окне по его таблице «Дано»");

    m_primPanel = new MethodPanel(Method::Prim, this);
    m_kruskalPanel = new MethodPanel(Method::Kruskal, this);
    m_matrix = new MatrixView(this);
    m_matrix->setObjectName(QStringLiteral("matrix"));

    m_whatIfBox = new QGroupBox(text("Что если"), this);
    m_whatIf = named(new QLabel(text("Выберите ребро на рисунке или в матрице."), m_whatIfBox), "whatIf",
                     "Что если: пояснение");
    m_whatIf->setWordWrap(true);
    m_whatIf->setFixedHeight(m_whatIf->fontMetrics().lineSpacing() * 4 + 4);
    m_whatIf->setSizePolicy(QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed));
    m_whatIf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_whatIf->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_whatIf->setFocusPolicy(Qt::StrongFocus);
    m_weight = named(
        new QSpinBox(m_whatIfBox), "weight", "Вес выбранного ребра",
        "Попробуйте другой вес: дерево и итог изменятся сразу; 0 — ребра нет. Главное окно не меняется");
    // Every weight the main window's grid takes; from 900 up it is no edge there, and here too.
    m_weight->setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    m_weight->setKeyboardTracking(false);
    m_reset = named(new QPushButton(text("Сбросить"), m_whatIfBox), "reset", "Сбросить",
                    "Вернуть веса из главного окна");

    m_summaryBox = new QGroupBox(text("Итог"), this);
    m_summaryText = named(new QPlainTextEdit(m_summaryBox), "summary", "Итог");
    m_summaryText->setReadOnly(true);
    m_summaryText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_summaryText->setTabChangesFocus(true);
    m_showAlternative = named(new QPushButton(text("Показать другой остов"), m_summaryBox), "alternative",
                              "Показать другой остов", "Показать другой минимальный остов того же веса");
    m_showAlternative->setCheckable(true);

    m_stepper = new Stepper(m_session, this);
    m_stepper->setObjectName(QStringLiteral("stepper"));
    m_practicePanel = new PracticePanel(m_session, this);
    for (QPushButton* button : {m_savePicture, m_copyProtocol, m_compute, m_reset, m_showAlternative})
        button->setCursor(Qt::PointingHandCursor);
}

void TeachingWindow::layOut() {
    auto* top = new QHBoxLayout;
    auto* methodLabel = new QLabel(text("Метод:"), this);
    methodLabel->setBuddy(m_methods);
    auto* startLabel = new QLabel(text("Начальная вершина:"), this);
    startLabel->setBuddy(m_start);
    top->addWidget(methodLabel);
    top->addWidget(m_methods);
    top->addSpacing(16);
    top->addWidget(startLabel);
    top->addWidget(m_start);
    top->addStretch(1);
    top->addWidget(m_savePicture);
    top->addWidget(m_copyProtocol);
    // The handouts on a line of their own: beside the rest, the bar would not fit a 1024 px screen.
    auto* handouts = new QHBoxLayout;
    auto* handoutLabel = new QLabel(text("На бумаге:"), this);
    handoutLabel->setBuddy(m_printing->choice());
    handouts->addStretch(1);
    handouts->addWidget(handoutLabel);
    handouts->addWidget(m_printing->choice());
    handouts->addWidget(m_printing->printButton());
    handouts->addWidget(m_printing->pdfButton());

    // The notice wraps in a narrow window; the button keeps room around its text.
    m_notice->setWordWrap(true);
    m_compute->setMinimumWidth(m_compute->fontMetrics().horizontalAdvance(m_compute->text()) + 40);
    auto* notice = new QHBoxLayout(m_noticeBar);
    notice->setContentsMargins(8, 4, 8, 4);
    notice->addWidget(m_notice, 1);
    notice->addWidget(m_compute);
    m_noticeBar->setAutoFillBackground(true);
    QPalette tint = m_noticeBar->palette();
    tint.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xD6));
    m_noticeBar->setPalette(tint);

    auto* pictures = new QWidget(this);
    auto* side = new QHBoxLayout(pictures);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(m_primPanel);
    side->addWidget(m_kruskalPanel);

    auto* whatIf = new QGridLayout(m_whatIfBox);
    auto* weightLabel = new QLabel(text("Вес ребра:"), m_whatIfBox);
    weightLabel->setBuddy(m_weight);
    whatIf->addWidget(m_whatIf, 0, 0, 1, 2);
    whatIf->addWidget(weightLabel, 1, 0);
    whatIf->addWidget(m_weight, 1, 1);
    // On a row of its own: the field takes every 32-bit weight and needs the width.
    whatIf->addWidget(m_reset, 2, 1, Qt::AlignRight);
    whatIf->setColumnStretch(1, 1);

    auto* summary = new QVBoxLayout(m_summaryBox);
    summary->addWidget(m_summaryText, 1);
    summary->addWidget(m_showAlternative);

    auto* column = m_column = new QWidget(this);
    auto* right = new QVBoxLayout(column);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_practicePanel->toggle());
    auto* matrixLabel = new QLabel(text("Матрица весов (только для чтения):"), this);
    matrixLabel->setBuddy(m_matrix);
    matrixLabel->setWordWrap(true);
    // Beside the pictures it places, so that the top row fits a narrow screen.
    right->addWidget(m_mainLayout);
    right->addWidget(matrixLabel);
    right->addWidget(m_matrix);
    right->addWidget(m_practicePanel, 1);
    right->addWidget(m_whatIfBox);
    right->addWidget(m_summaryBox, 1);
    // Narrow enough that both methods' pseudo-code fits beside it on a 960 px wide screen (1920 px
    // at 200 %).
    column->setMinimumWidth(200);

    auto* splitter = m_splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(pictures);
    splitter->addWidget(column);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);

    // On a screen too small for everything, the pictures and the column scroll; the top row and
    // the stepper stay in view.
    auto* middle = new QScrollArea(this);
    middle->setObjectName(QStringLiteral("middle"));
    middle->setFrameShape(QFrame::NoFrame);
    middle->setWidgetResizable(true);
    // Its controls take the focus, not the area itself.
    middle->setFocusPolicy(Qt::NoFocus);
    middle->setWidget(splitter);

    auto* page = new QVBoxLayout(this);
    // Narrow margins leave the room for both methods side by side on a 960 px wide screen.
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(top);
    page->addWidget(createDocumentHeader());
    page->addLayout(handouts);
    page->addWidget(m_noticeBar);
    page->addWidget(middle, 1);
    page->addWidget(m_stepper);

    setTabOrder(m_methods, m_start);
    setTabOrder(m_start, m_mainLayout);
    setTabOrder(m_mainLayout, m_practicePanel->toggle());
    setTabOrder(m_practicePanel->toggle(), m_savePicture);
    setTabOrder(m_savePicture, m_copyProtocol);
    setTabOrder(m_copyProtocol, m_compute);
    setTabOrder(m_compute, m_primPanel->canvas());
    orderDocumentControls();
    // The handouts' line comes under the document's.
    setTabOrder(m_newExercise, m_printing->choice());
    setTabOrder(m_printing->choice(), m_printing->printButton());
    setTabOrder(m_printing->printButton(), m_printing->pdfButton());
    setTabOrder(m_printing->pdfButton(), m_compute);
}

void TeachingWindow::connectControls() {
    connect(m_methods, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_session->setMethods(static_cast<session::Methods>(std::max(0, index))); });
    connect(m_start, &QSpinBox::valueChanged, m_session, &session::TeachingSession::setStart);
    connect(m_mainLayout, &QCheckBox::toggled, this, [this] {
        buildFrames();
        showPosition();
    });
    connect(m_savePicture, &QPushButton::clicked, this, [this] {
        savePictureInteractively(
            this, text("разбор.png"), pictureSize(),
            [this](QPainter& painter, const QRectF& area) { paintPicture(painter, area); });
    });
    connect(m_copyProtocol, &QPushButton::clicked, this, &TeachingWindow::copyProtocol);
    connect(m_compute, &QPushButton::clicked, this, &TeachingWindow::computeRequested);
    connect(m_showAlternative, &QPushButton::toggled, this, [this] { showPosition(); });
    for (MethodPanel* panel : {m_primPanel, m_kruskalPanel}) {
        // While the student practises, a click on an edge is a pick; otherwise it selects it.
        connect(panel->canvas(), &GraphCanvas::edgeClicked, this, [this](std::optional<EdgeKey> edge) {
            if (!m_session->practice()->active())
                m_session->select(edge);
            else if (edge)
                m_session->practice()->pick(edge->a, edge->b);
        });
        connect(panel->canvas(), &GraphCanvas::edgeHovered, this, [this](std::optional<EdgeKey> edge) {
            m_matrix->setHoveredEdge(edge);
            for (MethodPanel* other : {m_primPanel, m_kruskalPanel}) other->canvas()->setHovered(edge);
        });
    }
    connect(m_matrix, &MatrixView::edgePicked, m_session, &session::TeachingSession::select);
    connect(m_matrix, &MatrixView::edgeHovered, this, [this](std::optional<EdgeKey> edge) {
        for (MethodPanel* panel : {m_primPanel, m_kruskalPanel}) panel->canvas()->setHovered(edge);
    });
    connect(m_weight, &QSpinBox::valueChanged, m_session, &session::TeachingSession::tryWeight);
    connect(m_reset, &QPushButton::clicked, m_session, &session::TeachingSession::resetWeights);
    m_practicePanel->watchMatrix(m_matrix);
    connect(m_practicePanel, &PracticePanel::pictureChanged, this, &TeachingWindow::showPosition);
    connect(m_practicePanel, &PracticePanel::flashed, this,
            [this] { shownPanels().front()->canvas()->setScene(m_practicePanel->frame(positions()).scene); });
    connect(m_practicePanel, &PracticePanel::solutionRequested, this, &TeachingWindow::showSolution);
    connect(m_practicePanel, &PracticePanel::computeHeld, this, &TeachingWindow::showComputed);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TeachingWindow::helpRequested);
    // A second window closes with Escape, as a student expects; F5 in the main window opens it again.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void TeachingWindow::connectSession() {
    connect(m_session, &session::TeachingSession::runChanged, this, &TeachingWindow::showRun);
    connect(m_session, &session::TeachingSession::positionChanged, this, [this] {
        m_showAlternative->setChecked(false);
        showPosition();
    });
    connect(m_session, &session::TeachingSession::methodsChanged, this, &TeachingWindow::showMethods);
    connect(m_session, &session::TeachingSession::startChanged, this, [this](int vertex) {
        const QSignalBlocker quiet(m_start);
        m_start->setValue(vertex);
    });
    connect(m_session, &session::TeachingSession::selectionChanged, this,
            [this](std::optional<EdgeKey> edge) {
                for (MethodPanel* panel : {m_primPanel, m_kruskalPanel}) panel->canvas()->setSelected(edge);
                m_matrix->setSelectedEdge(edge);
            });
    connect(m_session, &session::TeachingSession::whatIfChanged, this, &TeachingWindow::showWhatIf);
    connect(m_session->practice(), &session::PracticeState::activeChanged, this,
            &TeachingWindow::showPracticeMode);
}

bool TeachingWindow::stepperKey(const QKeyEvent& key) {
    // While the student practises there is no replay to step through.
    if ((key.modifiers() & ~Qt::KeypadModifier) || m_session->practice()->active())
        return false;
    switch (key.key()) {
        case Qt::Key_Home:
            m_stepper->toStart();
            return true;
        case Qt::Key_End:
            m_stepper->toEnd();
            return true;
        case Qt::Key_Left:
            m_stepper->back();
            return true;
        case Qt::Key_Right:
            m_stepper->step();
            return true;
        case Qt::Key_Space:
            m_stepper->togglePlay();
            return true;
        default:
            return false;
    }
}

bool TeachingWindow::keyStaysWith(const QWidget* focus, const QKeyEvent& key) const {
    for (const QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        // Text and number fields edit with these keys.
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            return true;
        // The matrix picks an edge by moving between its cells: the keyboard's way to pick one.
        if (w == m_matrix)
            return key.key() != Qt::Key_Space;
    }
    // Space presses the button, check box or list that has the focus, as everywhere.
    return key.key() == Qt::Key_Space &&
           (qobject_cast<const QAbstractButton*>(focus) || qobject_cast<const QComboBox*>(focus));
}

void TeachingWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the window itself.
    if (!keyStaysWith(QApplication::focusWidget(), *event) && stepperKey(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool TeachingWindow::eventFilter(QObject* watched, QEvent* event) {
    // The stepper's keys work wherever the focus is, before the control there takes them, except
    // where the control needs them itself. Only the first delivery counts, to the focus itself.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!keyStaysWith(static_cast<QWidget*>(watched), key) && stepperKey(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TeachingWindow::placeInside(const QRect& available, const QMargins& frame) {
    const QRect inside = screenRect(available, frame);
    resize(inside.size());
    // A window's position is its frame's: the one way every window manager takes alike.
    move(inside.topLeft() - QPoint(frame.left(), frame.top()));
}

QMargins TeachingWindow::expectedFrame() const {
    if (const QWindow* own = windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    // Before its first showing: room for a usual frame, or for the one the program's other
    // windows have where that is larger. The room is made before the window is mapped.
    QMargins frame(4, 40, 4, 8);
    for (const QWindow* other : QGuiApplication::topLevelWindows())
        if (other != windowHandle() && other->isVisible() && other->type() == Qt::Window) {
            const QMargins m = other->frameMargins();
            frame = QMargins(std::max(frame.left(), m.left()), std::max(frame.top(), m.top()),
                             std::max(frame.right(), m.right()), std::max(frame.bottom(), m.bottom()));
        }
    return frame;
}

void TeachingWindow::showEvent(QShowEvent* event) {
    // Placed before it is mapped, so that the window manager puts it there at once.
    const QMargins frame = expectedFrame();
    if (const QScreen* on = screen(); on && !on->availableGeometry().contains(geometry().marginsAdded(frame)))
        placeInside(on->availableGeometry(), frame);
    QWidget::showEvent(event);
    // On every opening the picture holds the focus, so the stepper's keys and the picture's own
    // work at once, whatever had the focus when the window was closed.
    shownPanels().front()->canvas()->setFocus(Qt::OtherFocusReason);
}

}  // namespace teaching_window
