#pragma once
// The play-script runner: runs one script against a headless launch of the game with fake
// services (Runner.cpp; the library re_play). See main.cpp for the command line.
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "shell/nature/randomNumber.h"
#include "tools/roomescape-play/Script.h"

namespace play {

// Settings for one Runner, which keeps its own copy. The seed command writes to seed in that copy,
// so a later restart shuffles from the same number.
struct Options {
    std::string storeDir;           // empty: a fresh memory store per file
    std::optional<uint32_t> seed;   // seeds the shell's shuffle before each launch
    std::string assetDir = ROOMESCAPE_ASSET_DIR;
    std::string packageDir = ROOMESCAPE_PACKAGE_DIR;
    // How the seed reaches the game: the shell's shuffle by default.
    std::function<void(uint32_t)> applySeed = [](uint32_t s) { nature::randomNumber::seed(s); };
    // Not owned, and dump() dereferences it without a check, so it has to point to a stream that
    // outlives the Runner.
    std::ostream* log = &std::cout;           // dump output
};

struct Outcome {
    bool pass = true;
    int line = 0;
    std::string command;
    std::string reason;
};

// Hands out the provider's stores and remembers which names were opened, so that `expect store`
// reads the game's own store objects.
class RecordingStores : public engine::StoreProvider {
public:
    explicit RecordingStores(std::shared_ptr<engine::StoreProvider> inner) : inner_(std::move(inner)) {}
    std::shared_ptr<engine::Store> open(const std::string& name) override {
        auto s = inner_->open(name);
        // A name opened twice points to the newer store from here on.
        live_[name] = s;
        return s;
    }
    // A new launch: stores of the last one are no longer the game's (the names stay known).
    void forgetLive() {
        for (auto& [name, w] : live_) w.reset();
    }
    // The store the game uses under that name: the one it holds, else a fresh open (what a new
    // launch would read).
    std::vector<std::shared_ptr<engine::Store>> current() {
        // The strong pointers in the result keep a store opened just for this call alive while the
        // caller reads it. The map is ordered, so the stores come in name order.
        std::vector<std::shared_ptr<engine::Store>> out;
        for (auto& [name, w] : live_) {
            auto s = w.lock();
            if (!s) {
                s = inner_->open(name);
                w = s;
            }
            out.push_back(s);
        }
        return out;
    }

private:
    std::shared_ptr<engine::StoreProvider> inner_;
    // Weak, so recording a store does not keep it alive after the game lets go of it. An expired
    // entry still holds the name, which is what current() needs to open it again.
    std::map<std::string, std::weak_ptr<engine::Store>> live_;
};

// The package server: any url is served by its last path segment from the package folder.
class PackageHttp : public engine::Http {
public:
    // The folder goes to a FakeHttp that does the serving; this class just rewrites the url and
    // passes the calls on.
    explicit PackageHttp(std::string dir) {
        fake_ = std::make_shared<engine::FakeHttp>();
        fake_->dir = std::move(dir);
    }
    using engine::Http::get;
    // The host and folders of the game's url are dropped here, so a package is found by its file
    // name wherever the game thinks it lives.
    int get(const std::string& url, double timeoutMs, size_t maxBody,
            std::function<void(const engine::HttpResult&)> done) override {
        return fake_->get("http://packages/" + lastSegment(url), timeoutMs, maxBody, std::move(done));
    }
    void cancel(int id) override { fake_->cancel(id); }
    void poll() override { fake_->poll(); }
    engine::FakeHttp& fake() { return *fake_; }

    static std::string lastSegment(const std::string& url) {
        // The query or fragment is cut off first, so a slash inside it cannot be taken for the
        // last one. For example, a/b/level11.json?from=x/y gives level11.json.
        std::string path = url.substr(0, url.find_first_of("?#"));
        size_t slash = path.find_last_of('/');
        std::string seg = slash == std::string::npos ? path : path.substr(slash + 1);
        // These two would name a folder instead of a package. They become the empty segment, as
        // does a url that ends in a slash.
        if (seg == "." || seg == "..") seg.clear();
        return seg;
    }

private:
    std::shared_ptr<engine::FakeHttp> fake_;
};

class Runner {
public:
    explicit Runner(Options opt) : opt_(std::move(opt)) {}

    Outcome runFile(const std::string& path);
    Outcome runText(const std::string& text);

    // Driving the game one command at a time (tools that look at screens): a fresh launch,
    // then commands as a play writes them; each returns why it failed, or nothing.
    std::optional<std::string> start();
    std::optional<std::string> command(const std::string& cmd) { return run(cmd); }
    engine::Runtime& runtime() { return *rt_; }
    void stop() { shutdown(); }

private:
    static Outcome fail(int line, const std::string& cmd, const std::string& reason);

    Outcome runLines(const std::string& text);

    // --- launches

    void setup();

    // A fresh runtime on the same stores; the old one is taken down first.
    std::optional<std::string> launch();

    std::optional<std::string> loadDrawings(engine::Runtime& rt);

    void shutdown();

    // --- commands

    std::optional<std::string> run(const std::string& cmd);

    // The player's walk from a fresh launch into level n: the title screen's play button, then
    // the level select's next-page arrow until the level's button is within reach, and the
    // button. Each step waits as long as a player has to (the title, a page's slide, the level's
    // entry).
    static constexpr int kMaxLevel = 99;
    std::optional<std::string> enterLevel(int n);
    bool reachable(const std::string& path);

    // A picture of the screen, for looking at a play's state while writing it (committed plays
    // never take one). The file's folder is made when it is missing.
    std::optional<std::string> shot(const std::vector<std::string>& args);

    static std::optional<engine::AdKind> adKind(const std::string& s);

    std::optional<std::string> expect(const std::string& rest);

    static std::string boolText(bool b) { return b ? "true" : "false"; }

    std::optional<std::string> property(engine::DisplayObject* o, const std::string& path, const std::string& prop,
                                        std::string& out);

    // --- paths

    engine::DisplayObject* mainObj() const { return main_.lock().get(); }

    // The dotted path of an object as the scripts write it, from main (or the stage).
    std::string describe(const engine::DisplayObject* o) const;

    static void findAll(const engine::DisplayObject* o, const std::string& name,
                        std::vector<engine::DisplayObject*>& out);

    std::optional<std::string> resolve(const std::string& text, engine::DisplayObject*& out);

    // The centre of the object's stage bounds, clipped to the screen.
    std::optional<std::string> centre(const std::string& path, engine::DisplayObject* o, engine::Point& p);

    std::optional<std::string> checkReach(const std::string& path, engine::DisplayObject* o, engine::Point p);

    void dump(const engine::DisplayObject* o, int depth);

    Options opt_;
    std::shared_ptr<RecordingStores> stores_;
    std::shared_ptr<engine::FakeBrowser> browser_;
    std::shared_ptr<PackageHttp> http_;
    std::shared_ptr<engine::FakeAds> ads_;
    std::shared_ptr<engine::FakeApp> app_;
    // Declared after the fakes, so that it is destroyed before them when a Runner goes away.
    std::unique_ptr<engine::Runtime> rt_;
    std::weak_ptr<engine::DisplayObject> main_;
    // Advert shows of the launches already shut down; setup() empties it for a new script.
    std::map<engine::AdKind, int> pastShows_;
    bool httpDown_ = false, httpTamper_ = false;
    int line_ = 0;
    std::string command_;
};

}  // namespace play
