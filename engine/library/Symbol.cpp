#include "engine/library/Symbol.h"

namespace engine {

std::string Symbol::labelAt(int frame) const {
    // The loader keeps at most one label per frame, so the nearest one before is unique.
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (const auto& [label, f] : labels) {
        if (f <= frame && f > bestFrame) {
            best = &label;
            bestFrame = f;
        }
    }
    return best ? *best : std::string();
}

std::string Symbol::exactLabel(int frame) const {
    for (const auto& [label, f] : labels)
        if (f == frame) return label;
    return {};
}

}  // namespace engine
