#include "teaching/kruskal_trace.h"

#include <stdexcept>

namespace teaching {

KruskalTrace traceKruskal(const TeachingGraph&) {
    throw std::logic_error("traceKruskal is not built yet");
}

}  // namespace teaching
