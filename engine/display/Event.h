#pragma once
#include <cstring>
#include <functional>
#include <string>

namespace engine {

class DisplayObject;

enum class EventType { Press, Release, Click, Move, EnterFrame };

struct Event {
    EventType type = EventType::Press;
    DisplayObject* target = nullptr;         // innermost object hit
    DisplayObject* currentTarget = nullptr;  // object whose listener runs
    double stageX = 0, stageY = 0;           // pointer in design coordinates
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
};

using Handler = std::function<void(Event&)>;

// Identifies a listener's handler: the same key added twice is one listener.
struct HandlerKey {
    const void* object = nullptr;
    std::string tag;
    bool operator==(const HandlerKey& o) const { return object == o.object && tag == o.tag; }

    template <class T, class M>
    static HandlerKey member(const T* obj, M method) {
        HandlerKey k;
        k.object = obj;
        k.tag.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        return k;
    }
};

}  // namespace engine
