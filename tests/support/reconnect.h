// Puts one handler in place of every slot a signal has, as a test does to stand in for a
// step or to make a control's handler fail.
#pragma once

#include <QObject>
#include <utility>

namespace testsupport {

// The handler runs in the sender's context, directly, as the window's own connections do.
template <typename Sender, typename Signal, typename Handler>
void reconnect(Sender* sender, Signal signal, Handler&& handler) {
    QObject::disconnect(sender, signal, nullptr, nullptr);
    QObject::connect(sender, signal, sender, std::forward<Handler>(handler));
}

}  // namespace testsupport
