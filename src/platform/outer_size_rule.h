// Decides, from what a window shows at each look, when the outer-size keeper sets the client
// size; apart from the window system, so the order in which a manager reports its frame replays.
#pragma once

#include <QMargins>
#include <QSize>

namespace platform {

// What the keeper sees of the window at one look.
struct WindowLook {
    bool normal = false;  // shown in the normal state with a frame the platform reports
    QMargins frame;
    QSize client;
};

// Why the keeper looks: the first show, a state change or move, a resize, the end of a quiet
// moment after a change, or a property change on the window (where a manager reports its frame).
enum class LookReason { FirstShow, Change, Resize, Settled, FrameReport };

// Nothing to do yet; wait for a quiet moment; set the client size to client(); stop watching.
enum class KeeperStep { Wait, Settle, Apply, Finish };

// Until the size is first set, a change only starts a quiet wait, since a manager restoring a
// window moves and resizes it a few times. Once set, the size is kept for the frame the window
// reports, also when the manager reports the frame late, until a resize to another size: that
// size is the user's.
class OuterSizeRule {
public:
    explicit OuterSizeRule(QSize outer) : m_outer(outer) {}

    KeeperStep look(LookReason reason, const WindowLook& window);
    QSize client() const { return m_client; }

private:
    void note(QMargins frame, QSize client);

    QSize m_outer;
    bool m_set = false;
    QMargins m_frame;
    QSize m_client;
};

}  // namespace platform
