// The play-script runner (Runner.h).
#include "tools/roomescape-play/Runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/display/Shape.h"
#include "engine/render/Renderer.h"
#include "engine/services/FileStore.h"
#include "levels/Classes.h"
#include "shell/Main.h"
#include "shell/nature/randomNumber.h"

namespace play {

Outcome Runner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return fail(0, "read", "cannot read the file");
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return fail(0, "read", "cannot read the file");
    return runText(ss.str());
}

// The outer guard around a play: whatever runLines throws becomes a failed Outcome, and the game
// is shut down on success and failure alike. line_ and command_ still name the last step begun, so
// the report points at it.
Outcome Runner::runText(const std::string& text) {
    Outcome out;
    try {
        out = runLines(text);
    } catch (const std::exception& e) {
        out = fail(line_, command_, std::string("exception: ") + e.what());
    } catch (...) {
        out = fail(line_, command_, "unknown exception");
    }
    // An exception during teardown is reported only when the script had passed. Otherwise the
    // earlier failure, which is the more useful one, is kept.
    try {
        shutdown();
    } catch (...) {
        if (out.pass) out = fail(line_, "end", "exception while shutting the game down");
    }
    return out;
}

// Brings the game up without a script. Nothing is torn down here, so the runtime stays alive until
// the next launch or shutdown.
std::optional<std::string> Runner::start() {
    setup();
    return launch();
}

Outcome Runner::fail(int line, const std::string& cmd, const std::string& reason) {
    return Outcome{false, line, cmd, reason};
}

// Launches the game and feeds it the script line by line, stopping at the first command that
// returns an error text.
Outcome Runner::runLines(const std::string& text) {
    setup();
    line_ = 0;
    command_ = "launch";
    if (auto err = launch()) return fail(0, "launch", *err);
    std::istringstream lines(text);
    std::string raw;
    int n = 0;
    while (std::getline(lines, raw)) {
        ++n;
        std::string cmd = trim(stripComment(raw));
        if (cmd.empty()) continue;
        line_ = n;
        command_ = cmd;
        try {
            if (auto err = run(cmd)) return fail(n, cmd, *err);
        } catch (const std::exception& e) {
            return fail(n, cmd, std::string("exception: ") + e.what());
        }
    }
    return {};
}

// Makes what has to outlive a restart: the stores, the browser with its opened links, the http
// modes and the advert totals. launch() makes the rest anew each time, so state that must survive
// "restart" belongs here.
void Runner::setup() {
    levels::registerClasses();
    std::shared_ptr<engine::StoreProvider> inner;
    if (opt_.storeDir.empty()) inner = std::make_shared<engine::MemoryStoreProvider>();
    else inner = std::make_shared<engine::FileStoreProvider>(opt_.storeDir);
    stores_ = std::make_shared<RecordingStores>(inner);
    browser_ = std::make_shared<engine::FakeBrowser>();
    httpDown_ = httpTamper_ = false;
    pastShows_.clear();
}

// Serves both the first start and the "restart" command. The old runtime goes first, then new
// services and a new Main are built around the stores and browser that setup() made.
std::optional<std::string> Runner::launch() {
    shutdown();
    stores_->forgetLive();
    // Runs before Main is made and again at each launch, so a restarted game begins from the seed
    // and not from wherever the shuffle had got to.
    if (opt_.seed && opt_.applySeed) opt_.applySeed(*opt_.seed);

    engine::Services s;
    s.stores = stores_;
    http_ = std::make_shared<PackageHttp>(opt_.packageDir);
    // The http object is new at each launch, so the modes chosen by the script are copied in from
    // the runner's own flags. Without this a restart would forget "http down".
    http_->fake().down = httpDown_;
    http_->fake().tamper = httpTamper_;
    s.http = http_;
    s.browser = browser_;
    ads_ = std::make_shared<engine::FakeAds>();
    s.ads = ads_;
    s.audio = std::make_shared<engine::FakeAudio>();
    app_ = std::make_shared<engine::FakeApp>();
    s.app = app_;

    rt_ = std::make_unique<engine::Runtime>(s);
    auto* rt = rt_.get();
    auto http = http_;
    auto ads = ads_;
    // The shared pointers are captured by value, so the callback keeps its own hold on the http
    // and advert fakes. The runtime is captured as a raw pointer because the callback belongs to
    // it, and a shared one would be a cycle.
    rt->onTick = [http, ads, rt] {
        http->poll();
        ads->poll(rt->now());
    };

    // Drawings go into the library that createClass is called on below, so they are loaded before
    // Main is made.
    if (auto err = loadDrawings(*rt)) return err;

    rt->handle([&] {
        auto m = rt->library().createClass("Main");
        if (!m) return;
        m->name = "main";
        // main_ is a weak reference and the stage holds the owning one, so the runner never keeps
        // Main alive by itself.
        main_ = m;
        rt->stage().addChild(m);
    });
    // Covers two cases: createClass gave nothing, or the object was no longer held by anyone once
    // the handler returned.
    if (!main_.lock()) return "the class Main could not be made";
    return std::nullopt;
}

// Loads each .json file in the drawings folder and gives up at the first that fails, naming the
// cause.
std::optional<std::string> Runner::loadDrawings(engine::Runtime& rt) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // The loop uses the error_code forms so that a missing or unreadable folder ends it quietly.
    // The error is then returned as text after the loop instead of being thrown.
    for (fs::directory_iterator it(fs::path(opt_.assetDir) / "drawings", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) return "cannot list " + (fs::path(opt_.assetDir) / "drawings").string() + ": " + ec.message();
    // Directory order is unspecified, so sorting makes the load order, and the file blamed first,
    // the same on every machine.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::string error;
        if (!rt.library().loadFile(f.string(), error)) return "drawing did not load: " + error;
    }
    return std::nullopt;
}

// Does nothing without a runtime, so it can be called before the first launch and again after a
// play has ended.
void Runner::shutdown() {
    if (!rt_) return;
    // app_ outlives the runtime, so callbacks into the game are dropped before the game is
    // destroyed. They are dropped again after the reset in case the teardown itself set one.
    if (app_) app_->onBack = app_->onActivate = app_->onDeactivate = nullptr;
    // launch() replaces ads_ with a fake that starts its own count, so the shows so far are added
    // to the totals here. Two shows before a restart and one after it make "expect ads" see 3.
    for (auto& [k, v] : ads_->shows) pastShows_[k] += v;
    rt_.reset();
    if (app_) app_->onBack = app_->onActivate = app_->onDeactivate = nullptr;
    main_.reset();
}

// Carries out one command and returns nothing on success or the reason as text. It needs a
// launched game, since rt_ is dereferenced at once.
std::optional<std::string> Runner::run(const std::string& cmd) {
    auto [verb, rest] = splitWord(cmd);
    auto args = words(rest);
    auto& rt = *rt_;

    if (verb == "wait") {
        auto ms = args.size() == 1 ? parseNumber(args[0]) : std::nullopt;
        if (!ms || *ms < 0) return "wait takes one number of milliseconds";
        rt.advance(*ms);
        return std::nullopt;
    }
    // A tap is a press and a release at one point. The point is worked out once, before the press,
    // so the release lands there even if the press made the object move.
    if (verb == "tap" || verb == "press" || verb == "release") {
        if (args.size() != 1) return verb + " takes one path";
        engine::DisplayObject* obj = nullptr;
        if (auto err = resolve(args[0], obj)) return err;
        engine::Point p;
        if (auto err = centre(args[0], obj, p)) return err;
        // Only the pressing half asks whether the pointer can reach the object. A release needs
        // just a position, so it also works over something that is covered.
        if (verb != "release") {
            if (auto err = checkReach(args[0], obj, p)) return err;
            rt.handle([&] { rt.pointerDown(p.x, p.y); });
        }
        if (verb != "press") {
            // Turns "press A" followed by "release B" into a drag: down at A, a move to B, then up
            // at B. In a plain tap the pointer is already at the point, so no move is sent.
            auto at = rt.pointer();
            if (rt.pointerIsDown() && (at.x != p.x || at.y != p.y))
                rt.handle([&] { rt.pointerMove(p.x, p.y); });
            rt.handle([&] { rt.pointerUp(p.x, p.y); });
        }
        return std::nullopt;
    }
    // Raw coordinates, with no object looked up and no reach check, for gestures that the path
    // commands cannot express.
    if (verb == "down" || verb == "move" || verb == "up") {
        std::optional<double> x, y;
        if (args.size() == 2) x = parseNumber(args[0]), y = parseNumber(args[1]);
        if (!x || !y) return verb + " takes two numbers X Y";
        rt.handle([&, verb = verb] {  // clang 14 captures no structured binding
            if (verb == "down") rt.pointerDown(*x, *y);
            else if (verb == "move") rt.pointerMove(*x, *y);
            else rt.pointerUp(*x, *y);
        });
        return std::nullopt;
    }
    if (verb == "key") {
        if (args.size() != 1 || args[0] != "back") return "known keys: back";
        // An unset callback fails the script, so a back key that nobody handles does not pass
        // unnoticed.
        if (!app_->onBack) return "the game does not listen for the back key";
        auto app = app_;
        rt.handle([app] { app->back(); });
        return std::nullopt;
    }
    if (verb == "seed") {
        auto n = args.size() == 1 ? parseSeed(args[0]) : std::nullopt;
        if (!n) return "seed takes one whole number from 0 to 4294967295";
        if (!opt_.applySeed) return "this runner has no way to seed the game's shuffle";
        // From here on, and at every later restart of this play.
        opt_.seed = *n;
        opt_.applySeed(*n);
        return std::nullopt;
    }
    if (verb == "enter") {
        std::optional<double> n = args.size() == 2 && args[0] == "level" ? parseNumber(args[1]) : std::nullopt;
        // Refuses fractions as well as numbers out of range: 2.5 differs from its floor, 2. After
        // this test the cast to int loses nothing.
        if (!n || *n < 1 || *n > kMaxLevel || *n != std::floor(*n)) return "use: enter level N (a level number)";
        return enterLevel(int(*n));
    }
    if (verb == "restart") {
        if (!args.empty()) return "restart takes nothing";
        return launch();
    }
    if (verb == "ads") {
        if (args.size() != 2 || args[0] != "ready") return "use: ads ready interstitial|video";
        auto kind = adKind(args[1]);
        if (!kind) return "unknown advert kind '" + args[1] + "' (interstitial or video)";
        ads_->setReady(*kind, true);
        return std::nullopt;
    }
    // down and tamper are separate flags that add up, so giving both commands leaves both set, and
    // only "up" clears them. They are applied to the current http object at once and kept for
    // later launches.
    if (verb == "http") {
        if (args.size() != 1) return "use: http down|tamper|up";
        if (args[0] == "down") httpDown_ = true;
        else if (args[0] == "tamper") httpTamper_ = true;
        else if (args[0] == "up") httpDown_ = httpTamper_ = false;
        else return "unknown http mode '" + args[0] + "' (down, tamper or up)";
        http_->fake().down = httpDown_;
        http_->fake().tamper = httpTamper_;
        return std::nullopt;
    }
    if (verb == "expect") return expect(rest);
    if (verb == "shot") return shot(args);
    if (verb == "dump") {
        if (args.size() != 1) return "dump takes one path";
        engine::DisplayObject* obj = nullptr;
        if (auto err = resolve(args[0], obj)) return err;
        dump(obj, 0);
        return std::nullopt;
    }
    return "unknown command '" + verb + "'";
}

// Plays its way from the title to level N through run(), so its taps pass the same reach checks as
// those in a script. It expects the play button to be reachable after the first wait.
std::optional<std::string> Runner::enterLevel(int n) {
    const std::string button = "main.coml.comlevel.levl" + std::to_string(n);
    // Puts the level and the inner command before the error, as in "enter level 3: tap
    // main.play_btn: ...", since the script line itself says only "enter level 3".
    auto step = [&](const std::string& cmd) -> std::optional<std::string> {
        if (auto err = run(cmd)) return "enter level " + std::to_string(n) + ": " + cmd + ": " + *err;
        return std::nullopt;
    };
    for (const char* cmd : {"wait 3000", "tap main.play_btn", "wait 200"})
        if (auto err = step(cmd)) return err;
    // The page count is bounded by the number of levels, so the search ends even if the next
    // button goes on accepting taps.
    for (int page = 0; page < kMaxLevel; ++page) {
        // Tests reach, not mere existence: a button that is in the display list but off screen or
        // covered counts as not offered on this page.
        if (reachable(button)) {
            if (auto err = step("tap " + button)) return err;
            if (auto err = step("wait 200")) return err;
            // A tap can be delivered without opening anything, so success is judged by a level
            // clip that is really on stage.
            auto* m = shell::Main::instance();
            if (!m || !m->bgClip || !m->bgClip->onStage())
                return "enter level " + std::to_string(n) + ": no level runs after a tap on " + button;
            return std::nullopt;
        }
        if (auto err = step("tap main.nextlevel")) return err;
        if (auto err = step("wait 1100")) return err;
    }
    return "enter level " + std::to_string(n) + ": no page of the level select offers " + button;
}

// The three steps run in this order because each fills in what the next one needs, and && stops at
// the first error. The error texts are dropped, as here a failure is just an answer.
bool Runner::reachable(const std::string& path) {
    engine::DisplayObject* obj = nullptr;
    engine::Point p;
    return !resolve(path, obj) && !centre(path, obj, p) && !checkReach(path, obj, p);
}

std::optional<std::string> Runner::shot(const std::vector<std::string>& args) {
    namespace fs = std::filesystem;
    if (args.size() != 1) return "shot takes one file name";
    const fs::path file(args[0]);
    // A path with a trailing slash, such as "out/", has an empty file name and would leave nothing
    // to write to.
    if (file.filename().empty()) return "shot wants a file name, not the folder " + args[0];
    const fs::path folder = file.parent_path();
    std::error_code ec;
    // A bare file name has no parent path, so folder creation is skipped and the file goes to the
    // current directory.
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder))
            return "cannot make the folder " + folder.string() + (ec ? ": " + ec.message() : "");
    }
    if (!engine::renderToPng(rt_->stage(), file.string())) return "could not write " + file.string();
    return std::nullopt;
}

std::optional<engine::AdKind> Runner::adKind(const std::string& s) {
    if (s == "interstitial") return engine::AdKind::Interstitial;
    if (s == "video") return engine::AdKind::Video;
    return std::nullopt;
}

// The words store, link and ads are tried first, and anything else is read as PATH.PROP.
std::optional<std::string> Runner::expect(const std::string& rest) {
    auto [what, value] = splitWord(rest);
    if (what.empty()) return "expect what?";
    if (what == "store") {
        auto [key, v] = splitWord(value);
        // splitWord leaves the rest of the line in v, so a blank inside it means there were extra
        // words.
        if (key.empty() || v.empty() || v.find_first_of(" \t") != std::string::npos)
            return "use: expect store KEY NUMBER|none";
        std::optional<double> want;
        if (v != "none") {
            want = parseNumber(v);
            if (!want) return "expect store wants a number or none, not '" + v + "'";
        }
        std::optional<double> have;
        // The first current store that holds the key decides. If none does, have stays empty,
        // which matches "none".
        for (auto& s : stores_->current())
            if (auto got = s->get(key)) {
                have = got;
                break;
            }
        auto show = [](const std::optional<double>& d) { return d ? engine::formatNumber(*d) : std::string("none"); };
        // Two numbers may differ by up to 1e-6. If either side is missing, they agree only when
        // both are: a stored 0 does not satisfy "none".
        bool same = want && have ? std::fabs(*want - *have) <= 1e-6 : want.has_value() == have.has_value();
        if (!same) return "store " + key + " is " + show(have) + ", expected " + show(want);
        return std::nullopt;
    }
    if (what == "link") {
        std::string text = unquote(value);
        if (text.empty()) return "use: expect link TEXT";
        if (browser_->links.empty()) return "no link was opened";
        // Only the latest link counts, and part of it is enough. Links opened before a restart are
        // still in the list.
        const std::string& last = browser_->links.back();
        if (last.find(text) == std::string::npos) return "the last link is " + last + ", which does not hold " + text;
        return std::nullopt;
    }
    if (what == "ads") {
        auto a = words(value);
        std::optional<engine::AdKind> kind = a.size() == 2 ? adKind(a[0]) : std::nullopt;
        auto n = a.size() == 2 ? parseNumber(a[1]) : std::nullopt;
        if (!kind || !n) return "use: expect ads interstitial|video N";
        int shows = pastShows_[*kind] + (ads_->shows.count(*kind) ? ads_->shows[*kind] : 0);
        // Compared as doubles, so an expected 2.5 fails and is not rounded to a count.
        if (std::fabs(shows - *n) > 1e-6)
            return a[0] + " shows are " + std::to_string(shows) + ", expected " + engine::formatNumber(*n);
        return std::nullopt;
    }
    // PATH.PROP VALUE
    size_t dot = what.find_last_of('.');
    // The last dot splits path from property: "main.coml.x" is property x of main.coml. A dot at
    // either end would leave one of them empty.
    if (dot == std::string::npos || dot == 0 || dot + 1 == what.size())
        return "expect wants PATH.PROP VALUE, store, link or ads";
    std::string path = what.substr(0, dot), prop = what.substr(dot + 1);
    // Checked before the quotes are removed, so a quoted empty string gets through and can be
    // compared with an empty text.
    if (value.empty()) return "expect " + what + " wants a value";
    std::string want = unquote(value);
    engine::DisplayObject* obj = nullptr;
    if (auto err = resolve(path, obj)) return err;
    std::string have;
    if (auto err = property(obj, path, prop, have)) return err;
    if (!sameValue(have, want)) return what + " is " + have + ", expected " + want;
    return std::nullopt;
}

// Turns one property into text for expect(). The built-in names come first, so a class's own field
// called, say, "x" or "text" cannot be read this way; fieldValue is asked only for other names.
std::optional<std::string> Runner::property(engine::DisplayObject* o, const std::string& path, const std::string& prop,
                                    std::string& out) {
    using engine::formatNumber;
    auto* clip = dynamic_cast<engine::Clip*>(o);
    if (prop == "frame" || prop == "label") {
        if (!clip) return path + " is not a clip";
        out = prop == "frame" ? formatNumber(clip->currentFrame()) : clip->currentLabel();
    } else if (prop == "visible") out = boolText(o->visible());
    else if (prop == "alpha") out = formatNumber(o->alpha());
    else if (prop == "x") out = formatNumber(o->x());
    else if (prop == "y") out = formatNumber(o->y());
    else if (prop == "scaleX") out = formatNumber(o->scaleX());
    else if (prop == "scaleY") out = formatNumber(o->scaleY());
    else if (prop == "rotation") out = formatNumber(o->rotation());
    else if (prop == "glow") out = boolText(o->glow.has_value());
    else if (prop == "text") {
        auto* t = dynamic_cast<engine::Text*>(o);
        if (!t) return path + " is not a text";
        out = t->text();
    } else if (auto f = o->fieldValue(prop)) out = *f;
    else return path + " has no field '" + prop + "'";
    return std::nullopt;
}

// Builds a readable path for error messages by walking up the parents. It stops at main, so names
// look like those a script uses, and an unnamed object shows its child index, as in
// "main.coml.<#2>".
std::string Runner::describe(const engine::DisplayObject* o) const {
    if (!o) return "the bare stage";
    std::vector<std::string> parts;
    const engine::DisplayObject* main = mainObj();
    for (auto* p = o; p; p = p->parent()) {
        if (p == main) {
            parts.push_back("main");
            break;
        }
        if (!p->parent()) {
            parts.push_back("stage");
            break;
        }
        std::string n = p->name;
        if (n.empty()) n = "<#" + std::to_string(p->parent()->getChildIndex(p)) + ">";
        parts.push_back(n);
    }
    std::string s;
    // The parts were collected from the object upwards, so they are joined in reverse.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) s += (s.empty() ? "" : ".") + *it;
    return s;
}

// Depth-first search below o, not counting o itself. It goes on inside a match, so nested objects
// with the same name are all found; results are appended to out, which is not cleared.
void Runner::findAll(const engine::DisplayObject* o, const std::string& name,
                     std::vector<engine::DisplayObject*>& out) {
    auto* c = dynamic_cast<const engine::Container*>(o);
    if (!c) return;
    for (auto& ch : c->children()) {
        if (ch->name == name) out.push_back(ch.get());
        findAll(ch.get(), name, out);
    }
}

// Follows a script path from main or from the running level. A plain step wants a direct child,
// while a deep step searches all levels below and must match exactly one object. out is written
// only on success.
std::optional<std::string> Runner::resolve(const std::string& text, engine::DisplayObject*& out) {
    ParsedPath p;
    if (auto err = parsePath(text, p)) return err;
    engine::DisplayObject* cur = nullptr;
    std::string sofar = p.root;
    if (p.root == "main") {
        cur = mainObj();
        if (!cur) return "there is no main";
    } else {
        auto* m = shell::Main::instance();
        if (!m || !m->bgClip) return "no level is running";
        cur = m->bgClip;
        if (!cur->onStage()) return "the level is not on stage";
    }
    for (auto& step : p.steps) {
        if (step.deep) {
            std::vector<engine::DisplayObject*> found;
            findAll(cur, step.name, found);
            if (found.empty()) return "no '" + step.name + "' anywhere below " + sofar;
            // Several matches are an error and not a silent first pick, so a script cannot act on
            // the wrong object. The first two are named to help write a longer path.
            if (found.size() > 1)
                return std::to_string(found.size()) + " objects named '" + step.name + "' below " + sofar +
                       " (" + describe(found[0]) + ", " + describe(found[1]) + (found.size() > 2 ? ", ..." : "") +
                       ")";
            cur = found[0];
            sofar += ".." + step.name;
        } else {
            // An object that is not a container has no children, so a further step below it fails
            // like a missing name.
            auto* c = dynamic_cast<engine::Container*>(cur);
            engine::DisplayObject* next = c ? c->getChildByName(step.name) : nullptr;
            if (!next) return "no '" + step.name + "' in " + sofar;
            cur = next;
            sofar += "." + step.name;
        }
    }
    out = cur;
    return std::nullopt;
}

// Finds the middle of the part of the object that lies inside the design area, not of the whole
// object. Bounds from -40 to 60 are cut to 0 to 60, which gives 30 and not 10.
std::optional<std::string> Runner::centre(const std::string& path, engine::DisplayObject* o, engine::Point& p) {
    if (!o->onStage()) return path + " is not on stage";
    engine::Rect b = o->getBounds(nullptr);
    if (!b.valid) return path + " has no bounds";
    double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
    double x1 = std::min(b.right(), double(engine::kDesignWidth));
    double y1 = std::min(b.bottom(), double(engine::kDesignHeight));
    // Equality is let through, so an object of zero width, or one just touching the edge, still
    // has a point.
    if (x0 > x1 || y0 > y1)
        return path + " is off screen (bounds " + engine::formatNumber(b.x) + ", " + engine::formatNumber(b.y) +
               ", " + engine::formatNumber(b.w) + " x " + engine::formatNumber(b.h) + ")";
    p = {(x0 + x1) / 2, (y0 + y1) / 2};
    return std::nullopt;
}

// Asks the runtime what a pointer at p would really hit. The object itself counts, and so does
// anything inside it when it is a container; otherwise the message names what is in the way.
std::optional<std::string> Runner::checkReach(const std::string& path, engine::DisplayObject* o, engine::Point p) {
    engine::DisplayObject* hit = rt_->hitTarget(p);
    bool reached = hit == o;
    if (!reached && hit)
        if (auto* c = dynamic_cast<engine::Container*>(o)) reached = c->contains(hit);
    if (reached) return std::nullopt;
    return path + " at (" + engine::formatNumber(p.x) + ", " + engine::formatNumber(p.y) + ") is not reached: " +
           "the pointer reaches " + describe(hit);
}

// Prints one object per line and its children below it, indented two spaces per level. Hidden
// state and alpha appear only when they differ from visible and 1. opt_.log must be set, since it
// is dereferenced unchecked.
void Runner::dump(const engine::DisplayObject* o, int depth) {
    std::ostream& os = *opt_.log;
    os << std::string(size_t(depth) * 2, ' ') << (o->name.empty() ? "<unnamed>" : o->name);
    if (auto* c = dynamic_cast<const engine::Clip*>(o)) {
        if (c->symbol()) os << " [" << c->symbol()->name << "]";
        os << " frame " << c->currentFrame();
        if (!c->currentLabel().empty()) os << " \"" << c->currentLabel() << "\"";
    } else if (auto* t = dynamic_cast<const engine::Text*>(o)) {
        os << " text \"" << t->text() << "\"";
    }
    os << " at " << engine::formatNumber(o->x()) << "," << engine::formatNumber(o->y());
    if (!o->visible()) os << " hidden";
    if (o->alpha() != 1) os << " alpha " << engine::formatNumber(o->alpha());
    os << "\n";
    if (auto* c = dynamic_cast<const engine::Container*>(o))
        for (auto& ch : c->children()) dump(ch.get(), depth + 1);
}

}  // namespace play
