// The stepper: to the start, back, one step, play or pause, to the end, the speed, and a
// timeline to jump to any step. It shows the session's position 0..last and names it, and moves
// the session when the student steps.
#pragma once

#include <QWidget>

#include "session/teaching_session.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace teaching_window {

class Stepper : public QWidget {
    Q_OBJECT
public:
    explicit Stepper(session::TeachingSession* session, QWidget* parent = nullptr);

    int position() const { return m_session->position(); }
    int last() const { return m_session->last(); }
    bool isPlaying() const;
    int interval() const;  // milliseconds between two steps while playing

    // Clamped to 0..last; play goes on until the end. A new run stops play.
    void setPosition(int position) { m_session->setPosition(position); }
    void toStart() { m_session->toStart(); }
    void back() { m_session->back(); }
    void step() { m_session->step(); }
    void toEnd() { m_session->toEnd(); }
    // From the end, play starts again at the start.
    void play();
    void pause();
    void togglePlay();

private:
    void refresh();

    session::TeachingSession* m_session;

    QPushButton* m_toStart;
    QPushButton* m_back;
    QPushButton* m_step;
    QPushButton* m_play;
    QPushButton* m_toEnd;
    QSlider* m_speed;
    QSlider* m_timeline;
    QLabel* m_stepLabel;
    QTimer* m_timer;
};

}  // namespace teaching_window
