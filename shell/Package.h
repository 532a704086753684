#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Clip.h"
#include "engine/library/Library.h"

namespace shell {

// A level package is one JSON document (docs/packages.md):
//   {"format": 1, "level": N, "room": {...}, "drawing": {...}}
// "drawing" is a drawing document whose root symbol is the level; "room" is the level as data,
// read by the room reader the game installs (setRoomReader). The classes the drawing links
// are only the ones the room defines; nothing from the network runs as code.
struct RoomClasses {
    std::map<std::string, engine::Library::OwnFactory> classes;
    // Checks the room's names against the loaded drawing: "" when all are there.
    std::function<std::string(const engine::Library&, const std::string& root)> check;
};
// Reads the "room" of level N's package; throws std::exception with what is wrong.
using RoomReader = std::function<RoomClasses(const nlohmann::json& room, int level)>;
void setRoomReader(RoomReader reader);

// Checks the fetched bytes (size bound, SHA-256 equal to `digest`, the document's fields, the
// room, a drawing of bounded art whose names the room finds) and builds the level into its own
// library. Returns the holder `ldr` with the level as its one child (the holder keeps the
// package's library alive), or nullptr with `why` set.
std::shared_ptr<engine::Clip> buildPackage(const std::string& bytes, const std::string& digest, int level,
                                           const std::string& source, std::string& why);

}  // namespace shell
