#include "teaching/what_if.h"

#include <stdexcept>

namespace teaching {

WhatIf whatIf(const TeachingGraph&, const Edge&) {
    throw std::logic_error("whatIf is not built yet");
}

std::vector<WhatIf> whatIfAll(const TeachingGraph&) {
    throw std::logic_error("whatIfAll is not built yet");
}

}  // namespace teaching
