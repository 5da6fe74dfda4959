/*
 * Remembers the frame and client size last accepted and answers each look by comparing the window
 * with them.
 */
#include "platform/outer_size_rule.h"

#include "platform/outer_size.h"

namespace platform {

KeeperStep OuterSizeRule::look(LookReason reason, const WindowLook& window) {
    if (!m_set) {
        if (!window.normal)
            return KeeperStep::Wait;
        if (window.client.grownBy(window.frame) == m_outer) {
            note(window.frame, window.client);
            return KeeperStep::Wait;
        }
        if (reason != LookReason::FirstShow && reason != LookReason::Settled)
            return KeeperStep::Settle;
        // Noted before the step is returned, because the resize it causes comes back as a Resize
        // look and must match m_client, or it would count as the user's and end the keeping.
        note(window.frame, clientSizeFor(m_outer, window.frame));
        return KeeperStep::Apply;
    }
    if (reason == LookReason::Resize && window.client != m_client)
        return KeeperStep::Finish;
    if (!window.normal || window.frame == m_frame || window.client != m_client)
        return KeeperStep::Wait;
    note(window.frame, clientSizeFor(m_outer, window.frame));
    return KeeperStep::Apply;
}

void OuterSizeRule::note(QMargins frame, QSize client) {
    m_set = true;
    m_frame = frame;
    m_client = client;
}

}  // namespace platform
