/*
 * Lays out the playback row and keeps it in step with the session. Buttons, timeline and timer ask
 * the session to move; its runChanged and positionChanged signals then lead to refresh(), which
 * sets the controls from the session's position and last. No position is stored here, so a move
 * made elsewhere shows up the same way. The timer being active is the only record of playing, so
 * code that starts or stops it calls refresh() afterwards.
 */
#include "teaching_window/stepper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "teaching/captions.h"

namespace teaching_window {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Speed 1 waits 3 s between steps, speed 10 waits 0.3 s.
int intervalFor(int speed) {
    // In milliseconds: speed 6 gives 3300 - 1800 = 1500. Speed must stay below 11 for a positive
    // wait, which the slider's range of 1 to 10 ensures.
    return 3300 - 300 * speed;
}

}  // namespace

Stepper::Stepper(session::TeachingSession* session, QWidget* parent)
    : QWidget(parent), m_session(session), m_timer(new QTimer(this)) {
    struct ButtonRow {
        QPushButton** button;
        const char* name;
        const char* label;
        const char* hint;
    };
    // Each entry holds the address of a member pointer, so the loop below both creates the button
    // and stores it. The members have no value before that, and refresh() uses them all.
    const ButtonRow buttons[] = {
        {&m_toStart, "toStart", "В начало", "К началу разбора (Home)"},
        {&m_back, "back", "Назад", "На шаг назад (стрелка влево)"},
        {&m_step, "step", "Шаг", "На шаг вперёд (стрелка вправо)"},
        {&m_play, "play", "Воспроизвести", "Показывать шаг за шагом сами (пробел)"},
        {&m_toEnd, "toEnd", "В конец", "К итогу разбора (End)"},
    };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const ButtonRow& b : buttons) {
        *b.button = new QPushButton(text(b.label), this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setToolTip(text(b.hint));
        (*b.button)->setAccessibleName(text(b.label));
        (*b.button)->setCursor(Qt::PointingHandCursor);
        row->addWidget(*b.button);
    }
    // Wide enough for the longer of its two texts, so the row does not jump.
    m_play->setMinimumWidth(m_play->fontMetrics().horizontalAdvance(text("Воспроизвести")) + 32);

    auto* speedLabel = new QLabel(text("Скорость"), this);
    m_speed = new QSlider(Qt::Horizontal, this);
    m_speed->setObjectName(QStringLiteral("speed"));
    m_speed->setRange(1, 10);
    m_speed->setValue(6);
    m_speed->setPageStep(1);
    m_speed->setFixedWidth(110);
    m_speed->setAccessibleName(text("Скорость воспроизведения"));
    m_speed->setToolTip(text("Скорость воспроизведения: правее — быстрее"));
    speedLabel->setBuddy(m_speed);
    row->addSpacing(12);
    row->addWidget(speedLabel);
    row->addWidget(m_speed);

    m_timeline = new QSlider(Qt::Horizontal, this);
    m_timeline->setObjectName(QStringLiteral("timeline"));
    m_timeline->setAccessibleName(text("Шкала шагов"));
    m_timeline->setToolTip(text("Перейти к любому шагу"));
    m_timeline->setPageStep(1);
    m_timeline->setTickPosition(QSlider::TicksBelow);
    m_timeline->setTickInterval(1);
    m_stepLabel = new QLabel(this);
    m_stepLabel->setObjectName(QStringLiteral("stepText"));
    // A fixed size: a new step's text then asks for no new layout of the window.
    m_stepLabel->setFixedSize(m_stepLabel->fontMetrics().horizontalAdvance(text("Шаг 45 из 45")) + 8,
                              m_stepLabel->fontMetrics().height() + 4);
    row->addSpacing(12);
    row->addWidget(m_timeline, 1);
    row->addWidget(m_stepLabel);

    // The slider got its value before its signal was connected, so the first interval is set by
    // hand.
    m_timer->setInterval(intervalFor(m_speed->value()));
    connect(m_toStart, &QPushButton::clicked, this, &Stepper::toStart);
    connect(m_back, &QPushButton::clicked, this, &Stepper::back);
    connect(m_step, &QPushButton::clicked, this, &Stepper::step);
    connect(m_play, &QPushButton::clicked, this, &Stepper::togglePlay);
    connect(m_toEnd, &QPushButton::clicked, this, &Stepper::toEnd);
    // Changing the interval of a running timer restarts its wait, so a new speed takes hold during
    // play.
    connect(m_speed, &QSlider::valueChanged, this,
            [this](int speed) { m_timer->setInterval(intervalFor(speed)); });
    connect(m_timeline, &QSlider::valueChanged, this, &Stepper::setPosition);
    connect(m_timer, &QTimer::timeout, this, &Stepper::step);
    connect(m_session, &session::TeachingSession::runChanged, this, [this] {
        m_timer->stop();
        refresh();
    });
    // The timer stops before refresh(), which picks the play button's text from isPlaying().
    connect(m_session, &session::TeachingSession::positionChanged, this, [this] {
        if (m_session->atEnd())
            m_timer->stop();
        refresh();
    });
    refresh();
}

bool Stepper::isPlaying() const {
    return m_timer->isActive();
}

int Stepper::interval() const {
    return m_timer->interval();
}

void Stepper::play() {
    // With last at 0 there is no step to play, so the timer stays off.
    if (last() == 0)
        return;
    if (m_session->atEnd())
        toStart();
    // The first step comes one full interval later, leaving the current position in view until
    // then.
    m_timer->start();
    refresh();
}

void Stepper::pause() {
    m_timer->stop();
    refresh();
}

void Stepper::togglePlay() {
    if (isPlaying())
        pause();
    else
        play();
}

void Stepper::refresh() {
    // Without this, a shrinking range would move the session: with the slider at 12 and a new last
    // of 5, setRange clamps it to 5 and valueChanged would call setPosition(5).
    const QSignalBlocker quiet(m_timeline);
    const int position = m_session->position(), last = m_session->last();
    // The range goes first because setValue clamps to it: position 12 set under an old range of
    // 0..5 would land on 5.
    m_timeline->setRange(0, last);
    m_timeline->setValue(position);
    m_toStart->setEnabled(position > 0);
    m_back->setEnabled(position > 0);
    m_step->setEnabled(position < last);
    m_toEnd->setEnabled(position < last);
    // Unlike the step button, this stays enabled at the end, where play() rewinds first.
    m_play->setEnabled(last > 0);
    // Nothing to name without a run.
    const QString step = m_session->hasRun()
                             ? QString::fromStdString(teaching::captions::stepName(position, last))
                             : QString();
    m_stepLabel->setText(step);
    m_timeline->setAccessibleDescription(step);
    const QString label = text(isPlaying() ? "Пауза" : "Воспроизвести");
    m_play->setText(label);
    m_play->setAccessibleName(label);
}

}  // namespace teaching_window
