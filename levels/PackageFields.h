#pragma once
// Reading one JSON object of a level package strictly: every field named and typed, every
// name made of the characters names have, every number in its range, no field left unread.
// A fault throws std::invalid_argument naming the field: "room.scenes[2].links[0].to: ...".
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/library/Library.h"

namespace levels {

// What a name may be made of.
enum class Name {
    Word,       // letters and digits: a layout, a rule, a family
    Label,      // letters, digits and '_': a scene label, a flag, a class
    Path,       // a label with '.' between parts: an instance path
    Condition,  // flags joined by '+' (all) and '|' (any): Level::holds
};

class Fields {
public:
    Fields(const nlohmann::json& j, std::string path);

    [[noreturn]] void bad(const std::string& key, const std::string& what) const;
    const std::string& where() const { return path_; }

    std::string name(const std::string& key, Name kind) const;                       // required
    std::string name(const std::string& key, Name kind, const std::string& def) const;  // optional
    std::string word(const std::string& key) const { return name(key, Name::Word); }
    std::string label(const std::string& key) const { return name(key, Name::Label); }
    std::string label(const std::string& key, const std::string& def) const { return name(key, Name::Label, def); }
    std::string flag(const std::string& key) const { return name(key, Name::Label); }
    std::string flag(const std::string& key, const std::string& def) const { return name(key, Name::Label, def); }
    std::string className(const std::string& key) const { return name(key, Name::Label); }
    std::string path(const std::string& key) const { return name(key, Name::Path); }
    std::string path(const std::string& key, const std::string& def) const { return name(key, Name::Path, def); }
    std::string condition(const std::string& key, const std::string& def) const { return name(key, Name::Condition, def); }

    int integer(const std::string& key, int lo, int hi) const;
    int integerOr(const std::string& key, int def, int lo, int hi) const;
    double number(const std::string& key, double lo, double hi) const;
    double numberOr(const std::string& key, double def, double lo, double hi) const;
    bool boolean(const std::string& key, bool def) const;

    std::vector<std::string> names(const std::string& key, Name kind, size_t min, size_t max) const;
    std::vector<std::string> labels(const std::string& key, size_t min, size_t max) const {
        return names(key, Name::Label, min, max);
    }
    std::vector<std::string> paths(const std::string& key, size_t min, size_t max) const {
        return names(key, Name::Path, min, max);
    }
    std::vector<int> ints(const std::string& key, int lo, int hi, size_t min, size_t max) const;
    // [[name, frame], ...]: a path or a condition, then a frame from 1.
    std::vector<std::pair<std::string, int>> framePairs(const std::string& key, Name first) const;

    std::vector<Fields> objects(const std::string& key, size_t min, size_t max) const;
    std::optional<Fields> object(const std::string& key) const;
    Fields objectOrBad(const std::string& key) const;

    // Refuses every field no accessor asked for.
    void done() const;

private:
    const nlohmann::json* find(const std::string& key) const;
    const nlohmann::json& need(const std::string& key) const;
    const nlohmann::json& array(const std::string& key, const nlohmann::json& j, size_t min, size_t max) const;
    std::string checkName(const std::string& key, const nlohmann::json& v, Name kind) const;

    const nlohmann::json* j_;
    std::string path_;
    mutable std::set<std::string> read_;
};

// A puzzle of one of the game's families from {"class", "family", "params"}: how to make it.
engine::Library::OwnFactory readPuzzle(Fields& row);

}  // namespace levels
