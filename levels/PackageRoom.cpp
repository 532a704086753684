// Reading a level package's room into rows (levels/PackageRoom.h, docs/packages.md).
#include "levels/PackageRoom.h"

#include <set>
#include <stdexcept>

#include "framework/Exit.h"
#include "framework/PropTable.h"
#include "levels/Layouts.h"
#include "levels/PackageFields.h"
#include "shell/Package.h"

namespace levels {

using framework::Params;
using framework::Restore;
using framework::SceneLink;
using framework::SceneRow;
using json = nlohmann::json;

// ============================================================================ the level

PackageLevel::PackageLevel(std::shared_ptr<const RoomData> data) : Level(data->params), data_(std::move(data)) {
    // The rows are copied because data_ is const and may be shared by several levels, while the
    // script set below captures this one level.
    std::vector<SceneRow> rows = data_->scenes;
    for (SceneRow& row : rows)
        if (!params().exit.exitScene.empty() && row.label == params().exit.exitScene)
            row.script = [this] { framework::exitSceneRestore(*this); };
    scenes(std::move(rows));
    restores(data_->restores);
    std::vector<framework::UsePair> pairs;
    for (const UseRow& u : data_->uses) {
        framework::UsePair p;
        p.item = u.item;
        p.hotspot = u.hotspot;
        p.scene = u.scene;
        p.flag = u.flag;
        p.moves = u.moves;
        p.hideHotspot = u.hideHotspot;
        p.interAd = u.interAd;
        // The condition is copied into the closure, which outlives the loop, and is evaluated when
        // the closure is called, not here. An empty condition leaves p.when unset.
        if (!u.needs.empty()) p.when = [this, needs = u.needs] { return holds(needs); };
        pairs.push_back(std::move(p));
    }
    if (!params().exit.doorScene.empty()) pairs.push_back(framework::doorUse(*this));
    uses().set(std::move(pairs));
}

namespace {

// ============================================================================ reading

Params layoutOf(Fields& room, int level) {
    // Starts from a built-in layout and overwrites the parts a package may choose. Later steps
    // depend on the result: strip.items bounds the uses, and scenes.overview must be among the
    // scenes.
    const std::string layout = room.word("layout");
    if (layout != "levels3to5") room.bad("layout", "unknown layout '" + layout + "' (levels3to5)");
    std::vector<Fields> panels = room.objects("panels", 0, 4);
    // The panel count goes into the layout, and list[k] below relies on one entry per panel.
    Params p = layout3to5(level, int(panels.size()));
    p.start.startsTimer = false;  // the shell starts it once the package has loaded
    p.end.incFunc = false;  // a package stores no progress of its own (the score function does for 11)
    for (size_t k = 0; k < panels.size(); ++k) {
        Fields& f = panels[k];
        framework::PanelSpec& spec = p.panels.list[k];
        for (Fields& i : f.objects("icons", 0, 8)) {
            framework::IconRule r = icon(i.flag("flag"), i.integerOr("frame", 1, 1, 100), i.path("child", ""));
            i.done();
            spec.icons.push_back(r);
        }
        spec.clueFlag = f.flag("clueFlag", "");
        spec.keepOutFlag = f.flag("keepOutFlag", "");
        f.done();
    }
    p.strip.items = room.integer("items", 1, 30);
    // Entry 0 is an empty placeholder, so that link numbers start at 1: links ["s1", "s2"] give
    // the table {"", "s1", "s2"} and a count of 2, and check() pairs link 1 with "s1".
    p.scenes.links = {{"hit", 0, 3, {""}}};
    for (const std::string& to : room.labels("links", 0, 9)) p.scenes.links[0].table.push_back(to);
    p.scenes.links[0].count = int(p.scenes.links[0].table.size()) - 1;
    for (Fields& c : room.objects("clues", 0, 8)) {
        framework::ClueSpec spec;
        spec.openFlag = c.flag("openFlag", "");
        spec.onceFlag = c.flag("onceFlag");
        spec.items = c.ints("items", 1, 30, 1, 4);
        c.done();
        p.uses.clues.push_back(spec);
    }
    if (auto e = room.object("exit")) {
        p.exit.doorScene = e->label("doorScene");
        p.exit.exitScene = e->label("exitScene");
        p.exit.doorItem = e->integer("doorItem", 1, 30);
        p.exit.doorHotspot = e->integer("doorHotspot", 1, 40);
        p.exit.doorFlag = e->flag("doorFlag");
        p.exit.exitLink = e->path("exitLink");
        e->done();
    } else {
        room.bad("exit", "a room needs its way out");
    }
    return p;
}

// The label and each link's hotspot and target are required; the rest default to empty or false.
// done() runs after the last read, since a field not yet asked for counts as unknown.
SceneRow sceneOf(Fields& f) {
    SceneRow r;
    r.label = f.label("label");
    r.parent = f.label("parent", "");
    r.clue = f.flag("clue", "");
    r.overview = f.boolean("overview", false);
    for (Fields& l : f.objects("links", 0, 16)) {
        SceneLink link{l.path("hotspot"), l.label("to"), l.condition("doneWhen", ""), l.condition("needs", "")};
        l.done();
        r.links.push_back(link);
    }
    r.hotspots = f.paths("hotspots", 0, 16);
    r.pickups = f.paths("pickups", 0, 16);
    f.done();
    return r;
}

Restore restoreOf(Fields& f) {
    Restore r;
    r.path = f.path("path");
    r.frames = f.framePairs("frames", Name::Condition);
    r.hiddenWhen = f.condition("hiddenWhen", "");
    r.opaqueWhen = f.condition("opaqueWhen", "");
    r.scenes = f.labels("scenes", 0, 32);
    f.done();
    return r;
}

// items is the room's strip size, so with 12 items a first use naming item 13 fails as
// "room.uses[0].item: 13 is outside 1..12".
UseRow useOf(Fields& f, int items) {
    UseRow u;
    u.item = f.integer("item", 1, items);
    u.hotspot = f.integer("hotspot", 1, 40);
    u.scene = f.label("scene", "");
    u.flag = f.flag("flag");
    u.needs = f.condition("needs", "");
    u.moves = f.framePairs("moves", Name::Path);
    u.hideHotspot = f.boolean("hideHotspot", false);
    u.interAd = f.boolean("interAd", false);
    f.done();
    return u;
}

// Turns one row into a FrameRule by its "rule" name. The shared fields are read first, then each
// branch asks for the fields of its own kind, so done() refuses a field that belongs to another
// kind: {"rule": "pickup", "frame": 2, "child": "thinks7"} becomes pickup(2, "thinks7"), and an
// added "ms" throws.
framework::FrameRule ruleOf(Fields& f) {
    namespace r = framework::rules;
    const std::string rule = f.word("rule");
    const int frame = f.integerOr("frame", 1, 1, 1000);
    framework::FrameRule out;
    if (rule == "step") {
        // ms is read into a local before the call because C++ leaves the order of argument
        // evaluation open; when ms and to are both bad, ms is the one reported.
        double ms = f.number("ms", 0, 10000);
        out = r::step(frame, ms, f.integerOr("to", 0, 0, 1000));
    } else if (rule == "steps") {
        // The target may not lie before the starting frame: with frame 5 the range is 5..1000.
        const int to = f.integer("to", frame, 1000);
        out = r::steps(frame, to, f.number("ms", 0, 10000));
    } else if (rule == "pickup") {
        out = r::pickup(frame, f.path("child"));
    } else if (rule == "hideIf") {
        std::string child = f.path("child");
        out = r::hideIf(frame, child, f.flag("flag"));
    } else if (rule == "link") {
        std::string child = f.path("child");
        out = r::link(frame, child, f.label("to"));
    } else if (rule == "hotspot") {
        out = r::hotspot(frame, f.path("child"));
    } else if (rule == "clueTap") {
        std::string child = f.path("child");
        std::string flag = f.flag("flag");
        out = r::clueTap(frame, child, flag, f.integerOr("to", 2, 1, 1000));
    } else if (rule == "restoreChild") {
        std::string child = f.path("child");
        out = r::restoreChild(frame, child, f.framePairs("frames", Name::Condition));
    } else if (rule == "restore") {
        out = r::restore(frame, f.framePairs("frames", Name::Condition));
    } else if (rule == "sceneAfter") {
        double ms = f.number("ms", 0, 10000);
        out = r::sceneAfter(frame, ms, f.label("scene"), f.boolean("stillOnFrame", true));
    } else if (rule == "opens") {
        r::Opens o;
        o.frame = frame;
        o.part = f.path("part");
        o.flag = f.flag("flag", "");
        o.moved = f.path("moved", "");
        o.to = f.integerOr("to", 2, 1, 1000);
        o.hidePart = f.boolean("hidePart", false);
        out = r::opens(o);
    } else if (rule == "stopShown" || rule == "backShown") {
        bool shown = f.boolean("shown", true);
        out = rule == "stopShown" ? r::stopShown(frame, shown) : r::backShown(frame, shown);
    } else {
        f.bad("rule", "unknown rule '" + rule + "'");
    }
    f.done();
    return out;
}

// The factory owns the rules and applies them, in list order, to a new Prop on each call, so two
// clips of one class share no Prop.
engine::Library::OwnFactory propFactory(std::vector<framework::FrameRule> rules) {
    return [rules = std::move(rules)] {
        auto prop = std::make_shared<framework::Prop>();
        for (const framework::FrameRule& r : rules) r(*prop);
        return prop;
    };
}

// ============================================================================ the check

// Every dotted path that reaches a child of `sym` (placed on `frame`, or on any frame when 0),
// down through the children's own symbols, a few levels deep.
void pathsOf(const engine::Library& lib, const engine::Symbol& sym, int frame, const std::string& prefix,
             int depth, std::set<std::string>& out) {
    // The depth limit also ends the walk when symbols contain each other. Counting starts at 0 and
    // depth 6 is still read, so a path has at most seven names.
    if (depth > 6) return;
    for (const engine::Placement& c : sym.children) {
        // The frame filter applies to the direct children of the starting symbol; the recursion
        // passes 0, which takes nested children of any frame. For frame 5, a child placed on
        // frames 1..4 is skipped without being entered.
        if (c.name.empty() || (frame > 0 && (frame < c.from || frame > c.to))) continue;
        const std::string path = prefix + c.name;
        // A path already in out is not walked again, which keeps a child with many placements from
        // repeating its subtree.
        if (!out.insert(path).second || c.symbol.empty()) continue;
        if (engine::SymbolPtr s = lib.find(c.symbol)) pathsOf(lib, *s, 0, path + ".", depth + 1, out);
    }
}

}  // namespace

// Returns the first mismatch as text instead of throwing. Names that may sit on any frame are
// looked up in anywhere; a scene's links, hotspots and pickups must be placed on that scene's own
// frame, which onScene() finds from its label.
std::string PackageRoom::check(const engine::Library& lib, const std::string& root) const {
    engine::SymbolPtr level = lib.find(root);
    if (!level) return "no root symbol '" + root + "'";
    const Params& p = data->params;
    std::set<std::string> anywhere;
    pathsOf(lib, *level, 0, "", 0, anywhere);
    auto onScene = [&](const std::string& label) {
        std::set<std::string> here;
        // An unknown label gives an empty set, so a lookup in it fails rather than falling back to
        // the whole level.
        auto it = level->labels.find(label);
        if (it != level->labels.end()) pathsOf(lib, *level, it->second, "", 0, here);
        return here;
    };
    auto hasScene = [&](const std::string& label) { return level->labels.count(label) > 0; };
    for (const std::string& name : {p.strip.clip, p.scenes.backButton, p.strip.nextArrow, p.strip.prevArrow,
                                    p.strip.nextBlocker, p.strip.prevBlocker, p.panels.blocker})
        if (!anywhere.count(name)) return "the level has no '" + name + "'";
    for (int n = 1; n <= p.strip.items; ++n)
        if (!anywhere.count(p.strip.clip + "." + p.strip.itemPrefix + std::to_string(n)))
            return "the strip has no item " + std::to_string(n);
    for (const framework::PanelSpec& panel : p.panels.list)
        if (!anywhere.count(panel.panel) || !anywhere.count(panel.panel + "." + panel.close))
            return "the level has no panel '" + panel.panel + "' with its '" + panel.close + "'";
    for (size_t n = 1; n < p.scenes.links[0].table.size(); ++n) {
        const std::string link = p.scenes.links[0].prefix + std::to_string(n);
        if (!hasScene(p.scenes.links[0].table[n])) return "link " + link + " leads to no scene '" + p.scenes.links[0].table[n] + "'";
        if (!onScene(p.scenes.overview).count(link)) return "the overview has no link '" + link + "'";
    }
    for (const SceneRow& s : data->scenes) {
        if (!hasScene(s.label)) return "scene '" + s.label + "' is not a label of the level";
        if (!s.parent.empty() && !hasScene(s.parent)) return "scene '" + s.label + "': no parent '" + s.parent + "'";
        const std::set<std::string> here = onScene(s.label);
        for (const SceneLink& l : s.links) {
            if (!here.count(l.hotspot)) return "scene '" + s.label + "' has no link '" + l.hotspot + "'";
            if (!hasScene(l.to)) return "scene '" + s.label + "': link '" + l.hotspot + "' leads to no scene '" + l.to + "'";
        }
        for (const auto* list : {&s.hotspots, &s.pickups})
            for (const std::string& h : *list)
                if (!here.count(h)) return "scene '" + s.label + "' has no '" + h + "'";
    }
    if (!hasScene(p.scenes.overview)) return "no overview '" + p.scenes.overview + "'";
    for (const Restore& r : data->restores)
        if (!anywhere.count(r.path)) return "restore: the level has no '" + r.path + "'";
    for (const UseRow& u : data->uses) {
        if (!u.scene.empty() && !hasScene(u.scene)) return "use of item " + std::to_string(u.item) + ": no scene '" + u.scene + "'";
        // A use row stores a number while the drawing holds a name, so hotspot 4 is looked up as
        // hotspotPrefix followed by 4.
        const std::string hotspot = p.uses.hotspotPrefix + std::to_string(u.hotspot);
        if (!anywhere.count(hotspot)) return "use of item " + std::to_string(u.item) + ": no hotspot '" + hotspot + "'";
        for (const auto& [path, frame] : u.moves)
            if (!anywhere.count(path)) return "use of item " + std::to_string(u.item) + ": the level has no '" + path + "'";
    }
    const framework::ExitSpec& e = p.exit;
    for (const std::string& label : {e.doorScene, e.exitScene})
        if (!hasScene(label)) return "exit: no scene '" + label + "'";
    // One clip name serves both scenes, so each of the two frames must place it.
    if (!onScene(e.exitScene).count(e.clip) || !onScene(e.doorScene).count(e.clip))
        return "exit: the door and exit scenes need their '" + e.clip + "'";
    return "";
}

// Reads the layout first, because useOf() needs strip.items and the overview test needs
// scenes.overview. A fault throws before the PackageRoom is returned, so a caller gets a complete
// room or none.
PackageRoom readPackageRoom(const json& j, int level) {
    Fields room(j, "room");
    auto data = std::make_shared<RoomData>();
    data->params = layoutOf(room, level);
    std::set<std::string> labels;
    for (Fields& s : room.objects("scenes", 1, 40)) {
        data->scenes.push_back(sceneOf(s));
        if (!labels.insert(data->scenes.back().label).second)
            room.bad("scenes", "scene '" + data->scenes.back().label + "' is given twice");
    }
    if (!labels.count(data->params.scenes.overview)) room.bad("scenes", "no overview scene 'bg1'");
    for (Fields& r : room.objects("restores", 0, 200)) data->restores.push_back(restoreOf(r));
    for (Fields& u : room.objects("uses", 0, 60)) data->uses.push_back(useOf(u, data->params.strip.items));

    PackageRoom out;
    out.data = data;
    auto add = [&](Fields& f, const std::string& name, engine::Library::OwnFactory make) {
        // emplace() leaves an existing entry alone and reports it, so a repeated class is refused,
        // not replaced.
        if (!out.classes.emplace(name, std::move(make)).second) f.bad("class", "class '" + name + "' is given twice");
    };
    // The level's class goes in before the others, so a prop, puzzle or exit clip named "level11"
    // in the package of level 11 is refused as a duplicate. Each call makes a new PackageLevel
    // over the same data, kept alive by the captured pointer.
    out.classes["level" + std::to_string(level)] = [data] { return std::make_shared<PackageLevel>(data); };
    for (Fields& p : room.objects("props", 0, 200)) {
        const std::string name = p.className("class");
        std::vector<framework::FrameRule> rules;
        for (Fields& r : p.objects("rules", 1, 32)) rules.push_back(ruleOf(r));
        p.done();
        add(p, name, propFactory(std::move(rules)));
    }
    for (Fields& z : room.objects("puzzles", 0, 32)) {
        const std::string name = z.className("class");
        // readPuzzle() takes its fields from the same row, so done() has to wait until both it and
        // the rules have been read.
        engine::Library::OwnFactory make = readPuzzle(z);
        // A puzzle is a prop too: frame rules of its own (the pick-ups of its opened frame).
        std::vector<framework::FrameRule> rules;
        for (Fields& r : z.objects("rules", 0, 16)) rules.push_back(ruleOf(r));
        z.done();
        // The factory makes the puzzle first, then lays the extra rules on it. dynamic_cast gives
        // null for a clip that is not a Prop, which then goes out without them.
        add(z, name, [make, rules] {
            std::shared_ptr<engine::Clip> clip = make();
            if (auto* prop = dynamic_cast<framework::Prop*>(clip.get()))
                for (const framework::FrameRule& r : rules) r(*prop);
            return clip;
        });
    }
    // Required: objectOrBad() throws when the package has no exit clips. Both names pass through
    // add(), so using one name for the door and the end is refused.
    Fields exits = room.objectOrBad("exitClips");
    add(exits, exits.className("door"), [] { return std::make_shared<framework::DoorClip>(); });
    add(exits, exits.className("end"), [] { return std::make_shared<framework::EndClip>(); });
    exits.done();
    // Comes last, as a top-level field first read after this would already have been refused as
    // unknown.
    room.done();
    return out;
}

void installPackageRooms() {
    shell::setRoomReader([](const json& room, int level) {
        PackageRoom r = readPackageRoom(room, level);
        shell::RoomClasses out;
        out.classes = std::move(r.classes);
        // check() uses only data, so the closure keeps that pointer and builds a PackageRoom
        // around it with classes left empty; those were moved into out.
        out.check = [data = r.data](const engine::Library& lib, const std::string& root) {
            PackageRoom view;
            view.data = data;
            return view.check(lib, root);
        };
        return out;
    });
}

}  // namespace levels
