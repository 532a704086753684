// Every child a level's tables name is in the level's drawing where the table says: a prop
// rule's child on the rule's frame of the prop, a scene row's links, hotspots and pick-ups on
// its scene, a restore's prop on a scene it acts on, a use's moved props on some scene (and a
// use's own target wired by some row). A child renamed in a generator fails here, naming the
// row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/library/Library.h"
#include "engine/services/Fakes.h"
#include "framework/Level.h"
#include "levels/Classes.h"
#include "levels/Rows.h"

namespace {

using engine::Library;
using engine::Symbol;

// Whether `path` ("a.b.c") is placed in `sym`: its first name on `frame` (0 : on any frame),
// each further name on any frame of the clip before it.
bool placed(const Library& lib, const Symbol& sym, const std::string& path, int frame) {
    const size_t dot = path.find('.');
    const std::string first = path.substr(0, dot);
    for (const engine::Placement& c : sym.children) {
        if (c.name != first || (frame > 0 && (frame < c.from || frame > c.to))) continue;
        if (dot == std::string::npos) return true;
        if (engine::SymbolPtr inner = lib.find(c.symbol); inner && placed(lib, *inner, path.substr(dot + 1), 0))
            return true;
    }
    return false;
}

class TablePaths : public ::testing::Test {
protected:
    TablePaths() : rt(engine::makeFakeServices()) {
        for (int n = 1; n <= levels::count(); ++n) {
            std::string err;
            const std::string file = std::string(ROOMESCAPE_ASSET_DIR) + "/drawings/level" + std::to_string(n) + ".json";
            EXPECT_TRUE(rt.library().loadFile(file, err)) << err;
        }
    }
    const Library& lib() { return rt.library(); }
    engine::Runtime rt;
};

TEST_F(TablePaths, EveryChildAPropRuleNamesIsOnTheRulesFrame) {
    for (int n = 1; n <= levels::count(); ++n)
        for (const framework::PropRow& row : levels::props(n)) {
            engine::SymbolPtr sym = lib().findByClass(row.drawing);
            if (!sym) sym = lib().find(row.drawing);
            ASSERT_TRUE(sym) << "level " << n << " prop row " << row.drawing << ": no drawing gives this class";
            for (const framework::FrameRule& rule : row.rules)
                for (const std::string& child : rule.children)
                    EXPECT_TRUE(placed(lib(), *sym, child, rule.frame))
                        << "level " << n << " prop row " << row.drawing << ": no " << child << " on frame " << rule.frame;
        }
}

// Each level built on a stage of its own, so its scene rows, restores and uses can be read.
class LevelTables : public TablePaths {
protected:
    framework::Level* build(int n) {
        rt.handle([&] { held = lib().find("level" + std::to_string(n)) ? rt.library().createClass("level" + std::to_string(n)) : nullptr; });
        return dynamic_cast<framework::Level*>(held.get());
    }
    std::shared_ptr<engine::Clip> held;
};

TEST_F(LevelTables, EveryPathASceneRowARestoreOrAUseNamesIsInTheLevel) {
    for (int n = 1; n <= levels::count(); ++n) {
        framework::Level* level = build(n);
        ASSERT_NE(level, nullptr) << n;
        engine::SymbolPtr sym = lib().findByClass("level" + std::to_string(n));
        ASSERT_TRUE(sym) << n;
        auto frameOf = [&](const std::string& label) {
            auto it = sym->labels.find(label);
            return it == sym->labels.end() ? 0 : it->second;
        };
        const std::string where = "level " + std::to_string(n) + " ";
        for (const framework::SceneRow& row : level->sceneRows()) {
            const int f = frameOf(row.label);
            ASSERT_GT(f, 0) << where << "scene row " << row.label << ": no such label";
            std::vector<std::string> named = row.hotspots;
            named.insert(named.end(), row.pickups.begin(), row.pickups.end());
            named.insert(named.end(), row.counterPieces.begin(), row.counterPieces.end());
            for (const framework::SceneLink& l : row.links) {
                named.push_back(l.hotspot);
                EXPECT_GT(frameOf(l.to), 0) << where << "scene row " << row.label << ": link to no scene " << l.to;
            }
            for (const std::string& path : named)
                EXPECT_TRUE(placed(lib(), *sym, path, f)) << where << "scene row " << row.label << ": no " << path;
        }
        for (const framework::Restore& r : level->restoreRows()) {
            if (r.scenes.empty()) {
                bool somewhere = false;
                for (int f = 1; f <= sym->frames && !somewhere; ++f) somewhere = placed(lib(), *sym, r.path, f);
                EXPECT_TRUE(somewhere) << where << "restore " << r.path << ": on no scene";
            }
            for (const std::string& s : r.scenes)
                EXPECT_TRUE(frameOf(s) > 0 && placed(lib(), *sym, r.path, frameOf(s)))
                    << where << "restore " << r.path << ": not on " << s;
        }
        // A use row wired on its own target: some scene row or prop rule wires a clip of that name.
        std::vector<std::string> wired;
        for (const framework::SceneRow& row : level->sceneRows()) wired.insert(wired.end(), row.hotspots.begin(), row.hotspots.end());
        for (const framework::PropRow& row : levels::props(n))
            for (const framework::FrameRule& rule : row.rules) wired.insert(wired.end(), rule.children.begin(), rule.children.end());
        auto lastName = [](const std::string& path) { return path.substr(path.rfind('.') + 1); };
        for (const framework::UsePair& u : level->uses().rows()) {
            if (u.target.empty()) continue;
            bool found = false;
            for (const std::string& w : wired) found = found || lastName(w) == u.target;
            EXPECT_TRUE(found) << where << "use " << u.name << ": nothing wires a " << u.target;
        }
        for (const framework::UsePair& u : level->uses().rows())
            for (const auto& [path, frame] : u.moves) {
                const int f = frameOf(u.scene);
                bool found = f > 0 && placed(lib(), *sym, path, f);
                for (int g = 1; g <= sym->frames && !found && f == 0; ++g) found = placed(lib(), *sym, path, g);
                EXPECT_TRUE(found) << where << "use " << u.flag << ": moves no " << path;
            }
        rt.handle([&] { held.reset(); });
    }
}

}  // namespace
