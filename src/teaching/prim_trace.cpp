#include "teaching/prim_trace.h"

#include <stdexcept>

namespace teaching {

PrimTrace tracePrim(const TeachingGraph&, int) {
    throw std::logic_error("tracePrim is not built yet");
}

}  // namespace teaching
