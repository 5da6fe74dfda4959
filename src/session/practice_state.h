// The practice state of a teaching session: whether the student builds the tree now, the core's
// practice session over the session's graph, method and start, and the last verdict and hint.
#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "teaching/practice.h"

namespace session {

class TeachingSession;

class PracticeState : public QObject {
    Q_OBJECT
public:
    explicit PracticeState(TeachingSession* owner);

    bool active() const { return m_practice.has_value(); }
    // Starts practising the owner's graph: Kruskal when that method alone is shown, otherwise
    // Prim from the owner's start vertex. Nothing happens without a graph.
    void begin();
    void end();
    // The owner's graph, method or start changed: a running practice starts again on it.
    void followOwner();

    // Only while active.
    const teaching::PracticeSession& practice() const { return *m_practice; }
    teaching::PracticeMethod method() const { return m_practice->method(); }
    bool hasAttempts() const { return m_practice && !m_practice->attempts().empty(); }

    // The student's actions; each tells `changed`. Nothing happens while not active.
    void pick(int a, int b);
    void treeDone();
    void hint();
    void undo();
    void restart();

    // The verdict of the last action, and the hint shown in this step.
    const std::optional<teaching::Verdict>& verdict() const { return m_verdict; }
    const std::optional<teaching::Hint>& shownHint() const { return m_hint; }
    // Every attempt, one line each, then the score.
    std::vector<std::string> protocol() const;

signals:
    void activeChanged(bool active);
    void changed();

private:
    void create();

    TeachingSession* m_owner;
    std::optional<teaching::PracticeSession> m_practice;
    std::optional<teaching::Verdict> m_verdict;
    std::optional<teaching::Hint> m_hint;
};

}  // namespace session
