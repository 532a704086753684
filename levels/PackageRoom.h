#pragma once
// A level given as data: the "room" of a level package (docs/packages.md), read into the same
// rows the built-in levels are made of: a Params row from a layout, scene rows, restores, a
// use table, prop rows of framework::rules and puzzles of the game's families. Nothing in it
// is code; whatever does not fit is refused with the field that is wrong.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/library/Library.h"
#include "framework/Level.h"
#include "framework/Params.h"
#include "framework/Scenes.h"

namespace levels {

// What a use row of a room says, as data (the level makes its UsePair of it).
struct UseRow {
    int item = 0;
    int hotspot = 0;
    std::string scene{};
    std::string flag{};
    std::string needs{};  // a condition of flags (Level::holds); "" : none
    std::vector<std::pair<std::string, int>> moves{};
    bool hideHotspot = false;
    bool interAd = false;
};

struct RoomData {
    framework::Params params;
    std::vector<framework::SceneRow> scenes;
    std::vector<framework::Restore> restores;
    std::vector<UseRow> uses;
};

// The level of a package: a framework::Level told entirely by its RoomData.
class PackageLevel : public framework::Level {
public:
    explicit PackageLevel(std::shared_ptr<const RoomData> data);

private:
    std::shared_ptr<const RoomData> data_;
};

// A room read from its package: the classes its drawing may link (the level, its props and
// puzzles, the door and end clips), and the check of every name it uses against the drawing.
struct PackageRoom {
    std::shared_ptr<const RoomData> data;
    std::map<std::string, engine::Library::OwnFactory> classes;
    // "" when every scene, path and item the room names is in the drawing, else the first
    // that is not.
    std::string check(const engine::Library& drawing, const std::string& root) const;
};

// Reads the "room" object of level `level`'s package. Throws std::invalid_argument naming the
// field ("room.scenes[2].links[0].to: ...") when something does not fit.
PackageRoom readPackageRoom(const nlohmann::json& room, int level);

// Installs the reader into the shell's package loader (from levels::registerClasses).
void installPackageRooms();

}  // namespace levels
