/*
 * Turns fetched package bytes into a display container, or returns nullptr with the reason in why.
 * Size and digest are checked before parsing, so the parser never sees bytes other than those the
 * digest was made from. The parsed library then goes to the returned holder, which keeps it alive
 * as long as the holder exists.
 */
#include "shell/Package.h"

#include "engine/library/Library.h"
#include "engine/services/Services.h"
#include "shell/Settings.h"

namespace shell {
namespace {

// The library base is made before the container and destroyed after it, so the package's
// clips never outlive the symbols they were built from.
struct PackageLibrary {
    std::shared_ptr<engine::Library> lib;
};

class PackageLoader : private PackageLibrary, public engine::Container {
public:
    explicit PackageLoader(std::shared_ptr<engine::Library> l) : PackageLibrary{std::move(l)} {}
};

}  // namespace

std::shared_ptr<engine::Container> buildPackage(const std::string& bytes, const std::string& digest,
                                                const std::string& source, std::string& why) {
    if (bytes.size() > settings::kMaxPackageBytes) {
        why = std::to_string(bytes.size()) + " bytes is over the bound of " +
              std::to_string(settings::kMaxPackageBytes);
        return nullptr;
    }
    // An empty digest is refused too, so a level without one never loads.
    if (digest.empty() || engine::sha256Hex(bytes) != digest) {
        why = "its digest does not match";
        return nullptr;
    }
    auto lib = std::make_shared<engine::Library>();
    engine::LoadLimits lim;
    lim.maxBytes = settings::kMaxPackageBytes;
    lim.allowClasses = false;
    std::string err;
    if (!lib->loadString(bytes, source, err, lim)) {
        why = "not a valid drawing: " + err;
        return nullptr;
    }
    const std::string root = lib->lastRoot();
    // create is called only for a root the library has; otherwise rootClip stays null and the
    // package is refused.
    std::shared_ptr<engine::Clip> rootClip = root.empty() || !lib->has(root) ? nullptr : lib->create(root);
    if (!rootClip) {
        why = "it has no display root";
        return nullptr;
    }
    auto ldr = std::make_shared<PackageLoader>(lib);
    ldr->name = "ldr";
    ldr->addChild(rootClip);
    return ldr;
}

}  // namespace shell
