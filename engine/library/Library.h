#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    // (svg "src") are refused; its svg art is inline text, held to checkBoundedSvg.
    bool allowClasses = true;
    // In a data-only document, the class names it may link after all: the ones its own
    // library defines (Library::setOwnClasses), never one of the game's registered classes.
    std::set<std::string> ownClasses{};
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
    // Registers a document to be loaded when a name it defines is first looked up (find,
    // findByClass, create, or a reference from another document): a launch reads only what
    // its first screen needs. The file is read and its names listed now; it is checked in
    // full when loaded, and a fault then is logged and kept in lazyFaults().
    bool addLazyFile(const std::string& path, std::string& error, const LoadLimits& lim = {});
    // Loads every registered document not loaded yet; false (faults joined) when one fails.
    bool loadLazyFiles(std::string& error);
    size_t lazyFilesPending() const;
    const std::vector<std::string>& lazyFaults() const { return lazyFaults_; }

    // The document's "root" symbol name of the last successful load ("" when none given).
    const std::string& lastRoot() const { return lastRoot_; }

    SymbolPtr find(const std::string& name) const;
    // Symbol linked to the C++ class `className`, or null.
    SymbolPtr findByClass(const std::string& className) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }

    // Builds a symbol by name: its linked class (or a plain Clip), bound, at frame 1.
    std::shared_ptr<Clip> create(const std::string& symbolName);
    // Builds a registered class by name, with the symbol linked to it when there is one.
    std::shared_ptr<Clip> createClass(const std::string& className);
    // Classes this library alone builds (a level package's room, made from its data): when
    // set, the library builds linked classes from these and never from the game's registry.
    using OwnFactory = std::function<std::shared_ptr<Clip>()>;
    void setOwnClasses(std::map<std::string, OwnFactory> classes) { ownClasses_ = std::move(classes); }
    // Instantiates a placement (used by Clip when a frame adds a child).
    DisplayPtr instantiate(const Placement& p);

private:
    struct LazyDoc {
        std::string path;
        LoadLimits limits;
        enum State { Pending, Loaded, Failed } state = Pending;
    };
    // Loads the pending documents that may define `name` (a symbol or a class); whether any was loaded.
    bool loadLazyFor(const std::string& name);
    bool loadLazy(LazyDoc& d, std::string& error);
    std::shared_ptr<Clip> build(SymbolPtr sym, const std::string& className);
    std::vector<LazyDoc> lazy_;
    std::multimap<std::string, size_t> lazyNames_;  // name or class -> index in lazy_
    std::vector<std::string> lazyFaults_;
    std::map<std::string, SymbolPtr> symbols_;
    std::map<std::string, std::string> classToSymbol_;
    std::map<std::string, OwnFactory> ownClasses_;
    std::string lastRoot_;
    int buildDepth_ = 0;
};

// Name -> C++ factory. The game registers its classes explicitly, before its first drawing is
// built (levels::registerClasses); a class nobody registered is built as a plain clip.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;
    static void add(const std::string& name, Factory f);
    static const Factory* find(const std::string& name);
    static std::map<std::string, Factory>& all();
};

}  // namespace engine
