// The stepper: to the start, back, one step, play or pause, to the end, the speed, and a
// timeline to jump to any step. It owns the current position 0..last and says when it changes.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace teaching_window {

class Stepper : public QWidget {
    Q_OBJECT
public:
    explicit Stepper(QWidget* parent = nullptr);

    int position() const { return m_position; }
    int last() const { return m_last; }
    bool isPlaying() const;
    int interval() const;  // milliseconds between two steps while playing

    // A new run of positions 0..last; the position goes back to 0 and play stops.
    void reset(int last);
    // Clamped to 0..last; play goes on.
    void setPosition(int position);
    // The position stays where it is when it still exists.
    void setLast(int last);

    void toStart() { setPosition(0); }
    void back() { setPosition(m_position - 1); }
    void step() { setPosition(m_position + 1); }
    void toEnd() { setPosition(m_last); }
    // From the end, play starts again at the start.
    void play();
    void pause();
    void togglePlay();

    // The text under the timeline, as «Шаг 2 из 7».
    void setStepText(const QString& text);

signals:
    void positionChanged(int position);

private:
    void advance();
    void refresh();

    QPushButton* m_toStart;
    QPushButton* m_back;
    QPushButton* m_step;
    QPushButton* m_play;
    QPushButton* m_toEnd;
    QSlider* m_speed;
    QSlider* m_timeline;
    QLabel* m_stepLabel;
    QTimer* m_timer;
    int m_position = 0;
    int m_last = 0;
};

}  // namespace teaching_window
