#pragma once
#include <stdexcept>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/library/Library.h"
#include "engine/services/Fakes.h"
#include "shell/Main.h"
#include "shell/Settings.h"

// A runtime with fake services, the shell's drawings loaded and Main launched on the stage.
class ShellTest : public ::testing::Test {
public:
    ShellTest() : ShellTest(std::make_shared<engine::MemoryStoreProvider>()) {}
    explicit ShellTest(std::shared_ptr<engine::StoreProvider> provider)
        : provider_(provider), rt(engine::makeFakeServices(provider)) {
        // The shell is tested on its own: levels built elsewhere are set aside, so every room
        // host entry makes the placeholder (a test may register its own level class).
        auto& all = engine::ClassRegistry::all();
        for (int n = 1; n <= 10; ++n) {
            auto it = all.find("level" + std::to_string(n));
            if (it == all.end()) continue;
            levels_.emplace(it->first, it->second);
            all.erase(it);
        }
        std::string err;
        bool loaded = rt.library().loadFile(ROOMESCAPE_ASSET_DIR "/drawings/shell.json", err);
        EXPECT_TRUE(loaded) << err;
        rt.onTick = [this] {
            http().poll();
            ads().poll(rt.now());
        };
        // Both packages served as the package server hands them out.
        for (int n : {11, 12}) http().bodies[shell::settings::packageUrl(n)] = packageBytes(n);
    }

    static std::string packageBytes(int n) {
        std::ifstream in(ROOMESCAPE_PACKAGE_DIR "/level" + std::to_string(n) + ".json", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    engine::MemoryStoreProvider& stores() { return *std::static_pointer_cast<engine::MemoryStoreProvider>(provider_); }
    engine::FakeHttp& http() { return *std::static_pointer_cast<engine::FakeHttp>(rt.services().http); }
    engine::FakeAds& ads() { return *std::static_pointer_cast<engine::FakeAds>(rt.services().ads); }
    engine::FakeAudio& audio() { return *std::static_pointer_cast<engine::FakeAudio>(rt.services().audio); }
    engine::FakeApp& app() { return *std::static_pointer_cast<engine::FakeApp>(rt.services().app); }
    engine::FakeBrowser& browser() { return *std::static_pointer_cast<engine::FakeBrowser>(rt.services().browser); }

    // Values in the save store before the launch (flushed, as a previous run leaves them).
    void seedStore(std::initializer_list<std::pair<const char*, double>> values) {
        auto s = provider_->open(shell::settings::kStoreName);
        for (auto& [k, v] : values) s->set(k, v);
        ASSERT_TRUE(s->flush());
    }
    std::optional<double> stored(const std::string& key) {
        auto s = provider_->open(shell::settings::kStoreName);
        return s->get(key);
    }

    // Throws when the shell cannot be built (its drawings did not load, say): an ASSERT here
    // would only leave this helper, and the test would go on with a null `main`.
    void launch() {
        rt.handle([&] {
            auto m = rt.library().createClass("Main");
            if (!m) return;
            m->name = "main";
            mainHold_ = m;
            rt.stage().addChild(m);
        });
        main = dynamic_cast<shell::Main*>(mainHold_.get());
        if (!main) throw std::runtime_error("the shell's Main could not be built");
    }
    void launchToTitle() {
        launch();
        rt.advance(3000);
        ASSERT_EQ(main->currentLabel(), "playPage");
    }

    engine::DisplayObject* obj(const std::string& path) {
        auto* o = main->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    engine::Clip* clip(const std::string& path) { return dynamic_cast<engine::Clip*>(obj(path)); }
    std::string text(const std::string& path) {
        auto* t = dynamic_cast<engine::Text*>(obj(path));
        return t ? t->text() : "<no text>";
    }

    // A tap at the centre of the object's on-screen bounds; fails unless that point reaches it.
    void tap(const std::string& path) {
        auto* o = main->find(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Rect b = o->getBounds(nullptr);
        double x0 = std::max(0.0, b.x), x1 = std::min(double(engine::kDesignWidth), b.right());
        double y0 = std::max(0.0, b.y), y1 = std::min(double(engine::kDesignHeight), b.bottom());
        ASSERT_TRUE(b.valid && x0 < x1 && y0 < y1) << path << " is off screen";
        double x = (x0 + x1) / 2, y = (y0 + y1) / 2;
        auto* hit = rt.hitTarget({x, y});
        bool reaches = false;
        for (auto* h = hit; h; h = h->parent())
            if (h == o) reaches = true;
        ASSERT_TRUE(reaches) << "tap on " << path << " reaches " << (hit ? hit->name : "the stage");
        rt.handle([&] { rt.pointerDown(x, y); });
        rt.handle([&] { rt.pointerUp(x, y); });
    }
    void backKey() {
        rt.handle([&] { app().back(); });
    }

    // From level select (entered on the page of `n`), taps level n and waits for the host.
    void enterLevel(int n) {
        rt.handle([&] {
            main->lev = n;
            if (main->currentLabel() != "levelpage") main->gotoAndStop("levelpage");
            else main->comlevel()->setPos(shell::Main::pageX((n + 1) / 2), shell::Main::kStripY);
        });
        tap("coml.comlevel.levl" + std::to_string(n));
        ASSERT_EQ(main->currentLabel(), "addlevel");
        ASSERT_EQ(main->lev, n);
        rt.advance(20);
    }
    // What a level's start function does. Then half a second passes, so that later waits of
    // whole seconds end between two ticks of the level timer.
    void levelStarts(int n) {
        rt.handle([&] { main->startLevelTimer(n); });
        rt.advance(500);
    }
    // What a level's end clip and end function do (levels 1 to 9 store first).
    void escapeLevel(int n) {
        rt.handle([&] {
            if (n <= 9) main->incFunc();
            main->scoreFunc(n);
            main->gotoAndStop("escapepage");
        });
    }
    void openOptions() {
        tap("options");
        rt.advance(600);
    }
    void closeOptions() {
        tap("optionsPanel.closeOp");
        rt.advance(600);
    }

    ~ShellTest() override {
        auto& all = engine::ClassRegistry::all();
        for (int n = 1; n <= 10; ++n) all.erase("level" + std::to_string(n));
        for (auto& [name, f] : levels_) all[name] = f;
    }

    std::map<std::string, engine::ClassRegistry::Factory> levels_;
    std::shared_ptr<engine::StoreProvider> provider_;
    engine::Runtime rt;
    std::shared_ptr<engine::Clip> mainHold_;
    shell::Main* main = nullptr;
};
