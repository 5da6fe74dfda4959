/*
 * Runs the practice mode's controls: clicks, typed edges and matrix keys become calls on the
 * session's practice state, whose signals drive the display. The changed signal restarts or stops
 * the blinking, refreshes the labels through showState and asks for a new picture; activeChanged
 * brings the toggle and the panel's visibility into line. The labels and buttons are rebuilt from
 * the practice state, while the panel itself keeps just the blink counter and a compute put off by
 * mayEndFor. That compute is emitted once the practice stops.
 */
#include "teaching_window/practice_panel.h"

#include <QAccessible>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "scene/practice_scene.h"
#include "teaching/practice_sentences.h"

namespace teaching_window {

namespace {

// Interprets the bytes as UTF-8, which the Cyrillic literals in this file rely on.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QPushButton* button(const char* label, const char* objectName, const char* hint, QWidget* parent) {
    auto* b = new QPushButton(text(label), parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAccessibleName(text(label));
    b->setToolTip(text(hint));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Dark enough for small text on the window's background; the sign says the same without colour.
const QColor RightInk(0x00, 0x6B, 0x4A);
// The ink for a counted wrong verdict; showState also puts a cross before the sentence.
const QColor WrongInk(0xB0, 0x3A, 0x00);

// Six ticks of 160 ms make a blink of about one second (960 ms). The number is even because frame
// shows the wrong edge on even counts: 6 shown, 5 hidden, 4 shown, down to 0, where it stays
// shown. An odd number would begin with the edge hidden.
constexpr int FlashTicks = 6;
constexpr int FlashMs = 160;

}  // namespace

// The order matters: layOut and connectControls use the widgets that createControls makes, and
// showState then hides or fills the panel to match the practice state, which may already be
// active.
PracticePanel::PracticePanel(session::TeachingSession* session, QWidget* parent)
    : QWidget(parent), m_session(session), m_practice(session->practice()) {
    setObjectName(QStringLiteral("practicePanel"));
    createControls();
    layOut();
    connectControls();
    showState();
}

void PracticePanel::createControls() {
    // The toggle belongs to the parent widget, not to this panel, because showState hides the
    // panel while practice is off and a child toggle would vanish with it, leaving no button to
    // start practice.
    m_toggle = button("Решать самому", "practiceToggle",
                      "Построить дерево самому: программа проверит каждое ребро (F6)", parentWidget());
    m_toggle->setCheckable(true);
    m_edge = new QLineEdit(this);
    m_edge->setObjectName(QStringLiteral("practiceEdge"));
    m_edge->setAccessibleName(text("Ребро"));
    m_edge->setPlaceholderText(text("например, 2-4"));
    m_edge->setToolTip(text("Две вершины ребра, например 2-4 или 2 4, и Enter"));
    m_done = button("Дерево готово", "practiceDone", "Ответить, что брать больше нечего", this);
    m_hint = button("Подсказка", "practiceHint",
                    "Первая подсказка показывает, где искать; вторая называет ребро", this);
    m_undo = button("Отменить", "practiceUndo", "Отменить последнее принятое ребро (Ctrl+Z)", this);
    m_undo->setShortcut(QKeySequence::Undo);
    m_restart = button("Заново", "practiceRestart", "Начать решение сначала", this);
    m_solution =
        button("Показать решение", "practiceSolution", "Перейти к разбору программы на этом шаге", this);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("practiceVerdict"));
    m_verdict->setAccessibleName(text("Проверка"));
    m_hintText = new QLabel(this);
    m_hintText->setObjectName(QStringLiteral("practiceHintText"));
    m_hintText->setAccessibleName(text("Подсказка к шагу"));
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("practiceScore"));
    m_score->setAccessibleName(text("Счёт"));
    // The Ignored horizontal policy keeps a long sentence from widening the panel: the label takes
    // the width it is given and wraps.
    for (QLabel* label : {m_verdict, m_hintText, m_score}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setSizePolicy(QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred));
    }
    // The timer repeats until the timeout handler has counted m_flashes down, or until a state
    // change stops it.
    m_flash = new QTimer(this);
    m_flash->setInterval(FlashMs);
}

void PracticePanel::layOut() {
    auto* field = new QHBoxLayout;
    auto* label = new QLabel(text("Ребро:"), this);
    label->setBuddy(m_edge);
    field->addWidget(label);
    field->addWidget(m_edge, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_done, 0, 0);
    buttons->addWidget(m_hint, 0, 1);
    buttons->addWidget(m_undo, 1, 0);
    buttons->addWidget(m_restart, 1, 1);
    buttons->addWidget(m_solution, 2, 0, 1, 2);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(field);
    page->addLayout(buttons);
    page->addWidget(m_verdict);
    page->addWidget(m_hintText);
    page->addWidget(m_score);
    page->addStretch(1);
    // The tab order follows the rows of the grid, starting from the edge field; showSolution's
    // button comes last.
    setTabOrder(m_edge, m_done);
    setTabOrder(m_done, m_hint);
    setTabOrder(m_hint, m_undo);
    setTabOrder(m_undo, m_restart);
    setTabOrder(m_restart, m_solution);
}

void PracticePanel::connectControls() {
    // The toggle just asks the practice state to begin or end. The panel is shown or hidden in
    // answer to activeChanged, so it reacts in the same way when practice ends by another route,
    // such as showSolution.
    connect(m_toggle, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            m_practice->begin();
        else
            m_practice->end();
    });
    // The shortcut belongs to the parent for the same reason as the toggle: it has to work while
    // this panel is hidden. Going through click keeps the key and the mouse on one path.
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), parentWidget());
    connect(f6, &QShortcut::activated, m_toggle, &QPushButton::click);
    connect(m_edge, &QLineEdit::returnPressed, this, &PracticePanel::pickTyped);
    m_edge->installEventFilter(this);
    connect(m_done, &QPushButton::clicked, m_practice, &session::PracticeState::treeDone);
    connect(m_hint, &QPushButton::clicked, m_practice, &session::PracticeState::hint);
    connect(m_undo, &QPushButton::clicked, m_practice, &session::PracticeState::undo);
    connect(m_restart, &QPushButton::clicked, m_practice, &session::PracticeState::restart);
    connect(m_solution, &QPushButton::clicked, this, &PracticePanel::showSolution);
    connect(m_practice, &session::PracticeState::changed, this, [this] {
        const auto& verdict = m_practice->verdict();
        // Only a verdict that is both wrong and counted blinks; a right one, an uncounted one or
        // none sets the counter to 0. It is set before pictureChanged is emitted because frame
        // reads it. A new mistake during a blink starts again from 6.
        m_flashes = verdict && !verdict->right && verdict->counted ? FlashTicks : 0;
        if (m_flashes > 0)
            m_flash->start();
        else
            m_flash->stop();
        showState();
        emit pictureChanged();
    });
    connect(m_practice, &session::PracticeState::activeChanged, this, [this](bool on) {
        // Without the blocker, setChecked would emit toggled and call begin or end again from
        // inside the state's own notification.
        const QSignalBlocker quiet(m_toggle);
        m_toggle->setChecked(on);
        m_flash->stop();
        m_flashes = 0;
        showState();
        if (!on && m_held) {
            // The held state is copied out and cleared before the signal, so a slot that comes
            // back into this panel finds nothing held and the same compute is not emitted twice.
            const graph::GraphState held = *m_held;
            m_held.reset();
            emit computeHeld(held);
        }
    });
    connect(m_flash, &QTimer::timeout, this, [this] {
        // At the last tick the counter reaches 0 and the timer stops, but flashed is still emitted
        // so that the picture is drawn once more with the edge shown.
        if (--m_flashes <= 0)
            m_flash->stop();
        emit flashed();
    });
}

// Accepts one or two digits on each side of a hyphen, a dash or white space. " 12 - 3 " gives (12,
// 3), while "24" has no separator and "123-4" has too many digits, so both give nothing. The
// two-digit limit means toInt cannot overflow. Whether such vertices exist is not checked here:
// "0-99" passes.
std::optional<std::pair<int, int>> PracticePanel::parseEdge(const QString& typed) {
    static const QRegularExpression pair(
        QStringLiteral("^\\s*(\\d{1,2})\\s*(?:[-\\x{2013}\\x{2014}]|\\s)\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = pair.match(typed);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair(match.captured(1).toInt(), match.captured(2).toInt());
}

// Text that is no edge stays in the field to be corrected, and the help replaces the verdict on
// the label without touching the practice state, so it costs no attempt. The next showState during
// practice overwrites it. The style is reset so that the help does not inherit the colour of an
// earlier verdict.
void PracticePanel::pickTyped() {
    const auto edge = parseEdge(m_edge->text());
    if (!edge) {
        const QString help = text(teaching::sentences::edgeFieldHelp());
        m_verdict->setText(help);
        m_verdict->setAccessibleDescription(help);
        m_verdict->setStyleSheet(QString());
        return;
    }
    m_edge->clear();
    m_practice->pick(edge->first, edge->second);
}

// The matrix is not owned here. The event filter compares against this one pointer, so after a
// second call only the later matrix picks edges.
void PracticePanel::watchMatrix(QTableWidget* matrix) {
    m_matrix = matrix;
    matrix->installEventFilter(this);
}

// Sees the events of the edge field and the matrix before they do; returning true consumes an
// event. Consuming ShortcutOverride stops the field from claiming Ctrl+Z, which leaves the key to
// the undo button's shortcut.
bool PracticePanel::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Z in the field takes back the last edge, not the typing: the field is cleared anyway.
    if (watched == m_edge && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo))
        return true;
    if (watched == m_matrix && event->type() == QEvent::KeyPress && m_practice->active()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A table without a current cell reports -1, and the key is then passed on. Outside
        // practice the table also keeps its usual keys.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            m_matrix->currentRow() >= 0 && m_matrix->currentColumn() >= 0) {
            // Table indexes start at 0 and vertices at 1: the cell in row 1, column 3 picks edge
            // 2-4.
            m_practice->pick(m_matrix->currentRow() + 1, m_matrix->currentColumn() + 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Passes a verdict on to the scene only when it is counted, so an uncounted remark appears on the
// label but not in the picture.
scene::Frame PracticePanel::frame(const scene::Positions& positions) const {
    const auto& verdict = m_practice->verdict();
    // Even ticks show the wrong edge, odd ones hide it; at rest it stays shown.
    const bool flashOn = m_flashes % 2 == 0;
    return scene::practiceFrame(m_practice->practice(), positions, m_practice->shownHint(),
                                verdict && verdict->counted ? verdict : std::nullopt, flashOn);
}

// Rebuilds the panel from the practice state, so it can be called after any change. While practice
// is off it hides the panel and leaves before reading the practice, so old texts stay unseen until
// the next call with practice on.
void PracticePanel::showState() {
    const bool on = m_practice->active();
    setVisible(on);
    if (!on)
        return;
    const teaching::PracticeSession& practice = m_practice->practice();
    const auto& verdict = m_practice->verdict();
    QString shown;
    QString style;
    // A counted verdict gets a sign and a bold colour; an uncounted one is plain text. With no
    // verdict the empty text and style clear what was there.
    if (verdict) {
        const bool counted = verdict->counted;
        shown = (counted ? text(verdict->right ? "✓ " : "✗ ") : QString()) + text(verdict->sentence);
        if (counted)
            style = QStringLiteral("color: %1; font-weight: bold;")
                        .arg((verdict->right ? RightInk : WrongInk).name());
    }
    m_verdict->setText(shown);
    m_verdict->setAccessibleDescription(shown);
    m_verdict->setStyleSheet(style);
    // Read out at once, so that a screen reader's user hears the verdict after each pick.
    QAccessibleEvent spoken(m_verdict, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&spoken);
    const auto& hint = m_practice->shownHint();
    m_hintText->setText(hint ? text(hint->sentence) : QString());
    m_hintText->setVisible(hint.has_value());
    QStringList score;
    for (const std::string& line : practice.scoreSentences()) score << text(line);
    m_score->setText(score.join(QLatin1Char(' ')));
    // Undo is also enabled for a finished practice whose tree is empty. Finishing disables the
    // field, the done button and the hint, while restart and the solution stay available.
    m_undo->setEnabled(practice.finished() || !practice.tree().empty());
    for (QWidget* w : std::initializer_list<QWidget*>{m_edge, m_done, m_hint})
        w->setEnabled(!practice.finished());
}

// The step count and the method are read before end, since the practice they describe is over
// afterwards. The session is then switched to the practised method alone, and only after that is
// the step requested, so the receiver finds the right method set.
void PracticePanel::showSolution() {
    if (!m_practice->active())
        return;
    const int steps = m_practice->practice().score().steps;
    const auto method = m_practice->method();
    m_practice->end();
    m_session->setMethods(method == teaching::PracticeMethod::Kruskal ? session::Methods::Kruskal
                                                                      : session::Methods::Prim);
    emit solutionRequested(steps);
}

// Returns true at once when nothing would be lost. Otherwise Yes returns true but does not end the
// practice here; that is left to the caller. No stores the state and returns false, and a later
// refused compute replaces an earlier one, so at most one is held.
bool PracticePanel::mayEndFor(const graph::GraphState& state) {
    if (!m_practice->active() || !m_practice->hasAttempts())
        return true;
    const auto attempts = static_cast<int64_t>(m_practice->practice().attempts().size());
    const auto answer = QMessageBox::question(window(), window()->windowTitle(),
                                              text(teaching::sentences::endPracticeQuestion(attempts)),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return true;
    m_held = state;
    return false;
}

}  // namespace teaching_window
