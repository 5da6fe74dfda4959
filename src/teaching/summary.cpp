#include "teaching/summary.h"

#include <stdexcept>

namespace teaching {

Summary summarize(const TeachingGraph&) {
    throw std::logic_error("summarize is not built yet");
}

}  // namespace teaching
