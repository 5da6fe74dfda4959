/*
 * Keeps one exercise of the student over the owning session's graph, method and start. The
 * exercise runs exactly while the optional holds a value, and outside that each action returns
 * without a signal. An action passes to the core's session, stores the verdict or hint it gives
 * back, then emits changed, so listeners read finished state.
 */
#include "session/practice_state.h"

#include "session/teaching_session.h"

namespace session {

PracticeState::PracticeState(TeachingSession* owner) : QObject(owner), m_owner(owner) {}

namespace {

// Both maps to Prim as well, so one tree is practised at a time.
teaching::PracticeMethod methodOf(Methods methods) {
    return methods == Methods::Kruskal ? teaching::PracticeMethod::Kruskal : teaching::PracticeMethod::Prim;
}

}  // namespace

void PracticeState::create() {
    m_practice.emplace(m_owner->graph(), methodOf(m_owner->methods()), m_owner->start());
    m_verdict.reset();
    m_hint.reset();
}

void PracticeState::begin() {
    if (active() || !m_owner->hasGraph())
        return;
    create();
    emit activeChanged(true);
    emit changed();
}

void PracticeState::end() {
    if (!active())
        return;
    m_practice.reset();
    m_verdict.reset();
    m_hint.reset();
    // The fields are emptied first, so a slot that asks active() here already gets false.
    emit activeChanged(false);
}

void PracticeState::followOwner() {
    if (!active())
        return;
    // Switching between Prim alone and both methods keeps practising Prim as it stands.
    const teaching::TeachingGraph& graph = m_owner->graph();
    // The start counts for Prim alone: moving it from 1 to 3 leaves a Kruskal exercise and its
    // attempts untouched.
    const bool same = m_practice->method() == methodOf(m_owner->methods()) &&
                      (m_practice->method() == teaching::PracticeMethod::Kruskal ||
                       m_practice->start() == m_owner->start()) &&
                      m_practice->graph().n == graph.n && m_practice->graph().weights == graph.weights;
    if (same)
        return;
    create();
    emit changed();
}

void PracticeState::pick(int a, int b) {
    if (!active())
        return;
    m_verdict = m_practice->pick(a, b);
    // A wrong pick keeps the hint on show, since the student is still at the same step.
    if (m_verdict->right)
        m_hint.reset();
    emit changed();
}

void PracticeState::treeDone() {
    if (!active())
        return;
    m_verdict = m_practice->treeDone();
    if (m_verdict->right)
        m_hint.reset();
    emit changed();
}

void PracticeState::hint() {
    if (!active())
        return;
    m_hint = m_practice->hint();
    emit changed();
}

void PracticeState::undo() {
    // When the core has nothing to take back, verdict and hint stay and no signal goes out.
    if (!active() || !m_practice->undo())
        return;
    m_verdict.reset();
    m_hint.reset();
    emit changed();
}

void PracticeState::restart() {
    if (!active())
        return;
    m_practice->restart();
    m_verdict.reset();
    m_hint.reset();
    emit changed();
}

std::vector<std::string> PracticeState::protocol() const {
    return m_practice ? m_practice->protocol() : std::vector<std::string>{};
}

}  // namespace session
