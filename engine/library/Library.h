#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display/Clip.h"
#include "engine/library/Symbol.h"

namespace engine {

// Limits that every drawing document must keep (packages arrive over the network).
struct LoadLimits {
    size_t maxBytes = 16 * 1024 * 1024;
    int maxSymbols = 20000;
    int maxFrames = 5000;
    int maxPlacementsPerSymbol = 5000;
    int maxArtPerSymbol = 20000;
    int maxPoints = 100000;
    int maxNestingDepth = 48;   // symbol inside symbol inside ...
    // Objects one copy of a symbol builds, nested ones included (the biggest level builds
    // under 2,000).
    int maxInstances = 20000;
    int maxJsonDepth = 64;
    // false: a data-only document (a level package): linked C++ class names and art files
    // (svg "src") are refused; its svg art is inline text.
    bool allowClasses = true;
    // Where svg "src" files are found. Empty: loadFile takes the "art" folder beside the
    // document's own folder (assets/drawings/x.json -> assets/art), loadString has none.
    std::string artDir;
};

// The drawings: symbols loaded from JSON documents, and the means to build them.
class Library {
public:
    // Loads a document; symbols are added to this library. On a fault returns false, sets
    // `error` to "file: symbol 'x': field: what" and adds nothing.
    bool loadFile(const std::string& path, std::string& error, const LoadLimits& lim = {});
    bool loadString(const std::string& json, const std::string& source, std::string& error,
                    const LoadLimits& lim = {});
    // The document's "root" symbol name of the last successful load ("" when none given).
    const std::string& lastRoot() const { return lastRoot_; }

    SymbolPtr find(const std::string& name) const;
    // Symbol linked to the C++ class `className`, or null.
    SymbolPtr findByClass(const std::string& className) const;
    bool has(const std::string& name) const { return symbols_.count(name) != 0; }

    // Builds a symbol by name: its linked class (or a plain Clip), bound, at frame 1.
    std::shared_ptr<Clip> create(const std::string& symbolName);
    // Builds a registered class by name, with the symbol linked to it when there is one.
    std::shared_ptr<Clip> createClass(const std::string& className);
    // Instantiates a placement (used by Clip when a frame adds a child).
    DisplayPtr instantiate(const Placement& p);

private:
    std::shared_ptr<Clip> build(SymbolPtr sym, const std::string& className);
    std::map<std::string, SymbolPtr> symbols_;
    std::map<std::string, std::string> classToSymbol_;
    std::string lastRoot_;
    int buildDepth_ = 0;
};

// Name -> C++ factory. Game layers register their classes with ENGINE_REGISTER_CLASS.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;
    static void add(const std::string& name, Factory f);
    static const Factory* find(const std::string& name);
    static std::map<std::string, Factory>& all();
};

struct ClassRegistrar {
    ClassRegistrar(const char* name, ClassRegistry::Factory f) { ClassRegistry::add(name, std::move(f)); }
};

#define ENGINE_REGISTER_CLASS_NAMED(NAME, TYPE) \
    static ::engine::ClassRegistrar engineRegistrar_##TYPE(NAME, [] { return std::make_shared<TYPE>(); })
#define ENGINE_REGISTER_CLASS(TYPE) ENGINE_REGISTER_CLASS_NAMED(#TYPE, TYPE)

}  // namespace engine
