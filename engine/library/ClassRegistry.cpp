#include "engine/library/Library.h"

namespace engine {

std::map<std::string, ClassRegistry::Factory>& ClassRegistry::all() {
    // Function-local so that registrations from static initialisers in any translation unit
    // find the map constructed.
    static std::map<std::string, Factory> factories;
    return factories;
}

void ClassRegistry::add(const std::string& name, Factory f) {
    all()[name] = std::move(f);  // a later registration of the same name replaces the earlier
}

const ClassRegistry::Factory* ClassRegistry::find(const std::string& name) {
    auto& m = all();
    auto it = m.find(name);
    if (it == m.end() || !it->second) return nullptr;
    return &it->second;
}

}  // namespace engine
