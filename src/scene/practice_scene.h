// The picture of a practice session: the tree built so far with (Prim) the vertices in it or
// (Kruskal) the parts in their colours. The cut or the edges left show only when a hint marks
// them; a wrong pick shows with the cycle it would close or the lighter edge its verdict names.
#pragma once

#include <optional>

#include "scene/walkthrough.h"
#include "teaching/practice.h"

namespace scene {

// `wrong` is the last verdict when it refused an edge; `flashOn` draws that edge (for the
// blinking of a fresh mistake), its marks stay either way. The frame's sentence is the task.
Frame practiceFrame(const teaching::PracticeSession& practice, const Positions& positions,
                    const std::optional<teaching::Hint>& hint, const std::optional<teaching::Verdict>& wrong,
                    bool flashOn);

}  // namespace scene
