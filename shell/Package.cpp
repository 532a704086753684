/*
 * Turns the fetched bytes of a level package into a clip, or into nullptr with a reason in `why`.
 * buildPackage checks size, digest, JSON fields, room and drawing in that order and returns at the
 * first failure, so nothing is parsed before the digest matches. The function stored by
 * setRoomReader reads the room, which supplies the classes the drawing may link. On success a
 * PackageLoader comes back, owning the library and holding the level as its child.
 */
#include "shell/Package.h"

#include "engine/library/Library.h"
#include "engine/services/Services.h"
#include "shell/Settings.h"

namespace shell {
namespace {

using json = nlohmann::json;

constexpr int kFormat = 1;
constexpr int kMaxJsonDepth = 64;

// Made on the first call, so installing a reader during static initialisation works too. It stays
// empty until then, which buildPackage tests before calling it.
RoomReader& roomReader() {
    static RoomReader reader;
    return reader;
}

// The library base is made before the clip and destroyed after it, so the package's clips
// never outlive the symbols they were built from.
struct PackageLibrary {
    std::shared_ptr<engine::Library> lib;
};

class PackageLoader : private PackageLibrary, public engine::Clip {
public:
    explicit PackageLoader(std::shared_ptr<engine::Library> l) : PackageLibrary{std::move(l)} {}
};

}  // namespace

void setRoomReader(RoomReader reader) { roomReader() = std::move(reader); }

std::shared_ptr<engine::Clip> buildPackage(const std::string& bytes, const std::string& digest, int level,
                                           const std::string& source, std::string& why) {
    if (bytes.size() > settings::kMaxPackageBytes) {
        why = std::to_string(bytes.size()) + " bytes is over the bound of " +
              std::to_string(settings::kMaxPackageBytes);
        return nullptr;
    }
    // The comparison is case-sensitive, so `digest` must be lower-case hex. An empty one is
    // refused without hashing.
    if (digest.empty() || engine::sha256Hex(bytes) != digest) {
        why = "its digest does not match";
        return nullptr;
    }
    bool tooDeep = false;
    // Depth 64 passes and 65 sets the flag, after which every further event is dropped and the
    // tree stops growing. The final `false` turns parse exceptions off: bad syntax yields a
    // discarded value instead. `tooDeep` is tested first so that the reason given is the nesting.
    json doc = json::parse(bytes, [&](int depth, json::parse_event_t, json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    }, false);
    if (tooDeep) {
        why = "not a level package: nested deeper than " + std::to_string(kMaxJsonDepth);
        return nullptr;
    }
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a level package: not a JSON object";
        return nullptr;
    }
    for (const auto& [key, value] : doc.items())
        if (key != "format" && key != "level" && key != "room" && key != "drawing") {
            why = "not a level package: unknown field '" + key + "'";
            return nullptr;
        }
    if (!doc.contains("format") || doc["format"] != kFormat) {
        why = "not a level package: 'format' must be " + std::to_string(kFormat);
        return nullptr;
    }
    // JSON numbers compare by value, so 11.0 would equal 11; the integer test refuses it.
    if (!doc.contains("level") || !doc["level"].is_number_integer() || doc["level"] != level) {
        why = "not a level package: 'level' must be " + std::to_string(level);
        return nullptr;
    }
    if (!doc.contains("room") || !doc["room"].is_object() || !doc.contains("drawing") || !doc["drawing"].is_object()) {
        why = "not a level package: it needs a 'room' and a 'drawing' object";
        return nullptr;
    }
    if (!roomReader()) {
        why = "no room reader is installed";
        return nullptr;
    }
    RoomClasses room;
    try {
        room = roomReader()(doc["room"], level);
    } catch (const std::exception& e) {
        why = "not a valid room: " + std::string(e.what());
        return nullptr;
    }
    auto lib = std::make_shared<engine::Library>();
    engine::LoadLimits lim;
    lim.maxBytes = settings::kMaxPackageBytes;
    lim.allowClasses = false;
    // Loading needs just the class names. The factories stay in `room` until its check has passed,
    // and are moved into the library before create() builds the root.
    for (const auto& [name, make] : room.classes) lim.ownClasses.insert(name);
    std::string err;
    if (!lib->loadString(doc["drawing"].dump(), source, err, lim)) {
        why = "not a valid drawing: " + err;
        return nullptr;
    }
    const std::string root = lib->lastRoot();
    if (root.empty() || !lib->has(root)) {
        why = "it has no display root";
        return nullptr;
    }
    if (room.check)
        if (std::string bad = room.check(*lib, root); !bad.empty()) {
            why = "the room and its drawing disagree: " + bad;
            return nullptr;
        }
    lib->setOwnClasses(std::move(room.classes));
    std::shared_ptr<engine::Clip> rootClip = lib->create(root);
    if (!rootClip) {
        why = "it has no display root";
        return nullptr;
    }
    rootClip->name = root;
    auto ldr = std::make_shared<PackageLoader>(lib);
    ldr->name = "ldr";
    ldr->addChild(rootClip);
    return ldr;
}

}  // namespace shell
