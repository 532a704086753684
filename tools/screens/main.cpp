// screens LEVEL DIR [--size WxH]
// Saves a PNG of every scene and close-up panel of a level (LEVEL 1..12), or of every shell
// screen (LEVEL "shell"), into DIR. Runs headless with the software renderer, driving the
// game the way the scripted plays do.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "framework/Level.h"
#include "framework/Params.h"
#include "shell/Main.h"
#include "tools/roomescape-play/Runner.h"

namespace {

namespace fs = std::filesystem;

// Turns command-line arguments into one run of Screens, which walks the game through a
// play::Runner and writes a picture at each stop. Two kinds of control are mixed: step() sends
// commands as a play script would write them, while jumps no button offers directly go through the
// runtime's handle() and act on game objects. Launching comes first, since everything after it
// uses the runner's runtime. The exit code is 2 for bad arguments or a folder that cannot be made,
// 1 for a failed run and 0 otherwise.
const char* const kUsage =
    "usage: screens LEVEL DIR [--size WxH]\n"
    "  LEVEL  shell (preloader, title, level select pages, options panel, exit dialog,\n"
    "         level complete) or a level number 1..12 (every labelled scene and every\n"
    "         close-up panel of that level; 11 and 12 are the level packages)\n"
    "  DIR    the folder the PNG files are written to (made when missing)\n"
    "  --size the picture size in pixels (default 1280x800, the design size)\n";

int usage(const std::string& why) {
    std::cerr << "screens: " << why << "\n" << kUsage;
    return 2;
}

// Holds one runner and the outcome of the run. ok_ starts true and only fail() clears it, so a
// single picture that cannot be written makes the result false even though the later ones are
// still attempted.
class Screens {
public:
    Screens(std::string dir, int w, int h) : dir_(std::move(dir)), w_(w), h_(h), runner_(play::Options{}) {}

    bool shell() {
        if (!launch()) return false;
        step("wait 500");
        shot("shell-preloader");
        step("wait 2500");
        shot("shell-title");
        step("tap main.play_btn");
        step("wait 1100");
        // Each page is pictured before the arrow is tapped, so six pages take five taps.
        for (int page = 1; page <= 6; ++page) {
            shot("shell-levels-" + std::to_string(page));
            if (page < 6) {
                step("tap main.nextlevel");
                step("wait 1100");
            }
        }
        enterLevel(1);
        step("tap main.options");
        step("wait 600");
        shot("shell-options");
        step("tap main.optionsPanel.closeOp");
        step("wait 600");
        step("key back");
        step("wait 800");
        shot("shell-exit-dialog");
        step("tap main.gamesClose_mc..no_btn");
        step("wait 800");
        auto& rt = runner_.runtime();
        rt.handle([] {
            if (auto* m = shell::Main::instance()) m->gotoAndStop("escapepage");
        });
        step("wait 1000");
        shot("shell-level-complete");
        return ok_;
    }

    // Pictures the scenes first and the panels after them, so the panels are drawn with the game
    // left at the last scene of the loop.
    bool level(int n) {
        if (!launch()) return false;
        step("wait 3000");
        step("tap main.play_btn");
        step("wait 200");
        enterLevel(n);
        const std::string prefix = "level" + std::to_string(n);
        auto& rt = runner_.runtime();
        auto* lvl = framework::Level::current();
        if (!lvl || !lvl->symbol()) return fail(prefix + ": the level did not start");
        std::vector<std::pair<int, std::string>> scenes;
        // The pairs are turned round to put the frame first, so sorting follows frame order and
        // the label only settles ties: frame 1 "b" comes before frame 5 "a".
        for (const auto& [label, frame] : lvl->symbol()->labels) scenes.emplace_back(frame, label);
        std::sort(scenes.begin(), scenes.end());
        for (const auto& [frame, label] : scenes) {
            rt.handle([&, label = label] { lvl->goScene(label); });  // clang 14 captures no structured binding
            step("wait 700");
            shot(prefix + "-" + label);
        }
        const framework::Params& p = lvl->params();
        for (const framework::PanelSpec& spec : p.panels.list) {
            engine::DisplayObject* panel = lvl->part(spec.panel);
            // A panel listed in the parameters but not found in the level is skipped without
            // failing the run.
            if (!panel) continue;
            engine::Point was{panel->x(), panel->y()};
            // A panel's own open position wins; without one, the position shared by the level's
            // panels is used.
            engine::Point in = spec.hasIn ? spec.in : p.panels.in;
            rt.handle([&] { panel->setPos(in.x, in.y); });
            shot(prefix + "-panel-" + spec.panel);
            // Put back before the next round, or this panel would still be in its open position in
            // the next picture.
            rt.handle([&] { panel->setPos(was.x, was.y); });
        }
        return ok_;
    }

    bool ok() const { return ok_; }

private:
    bool launch() {
        if (auto err = runner_.start()) return fail("launch: " + *err);
        return true;
    }
    // The level chosen as its button would, then the room host entered.
    void enterLevel(int n) {
        auto& rt = runner_.runtime();
        rt.handle([n] {
            if (auto* m = shell::Main::instance()) {
                m->lev = n;
                m->gotoAndStop("addlevel");
            }
        });
        // Levels 11 and 12 get the longer wait: 10 waits 1000, 11 waits 2500.
        step(n > 10 ? "wait 2500" : "wait 1000");
    }
    // A command that fails is reported on stderr and the walk goes on; ok_ is untouched, so the
    // exit code does not show it.
    void step(const std::string& cmd) {
        if (auto err = runner_.command(cmd)) std::cerr << "screens: " << cmd << ": " << *err << "\n";
    }
    void shot(const std::string& name) {
        const std::string path = (fs::path(dir_) / (name + ".png")).string();
        if (!engine::renderToPng(runner_.runtime().stage(), path, w_, h_)) {
            fail("cannot write " + path);
            return;
        }
        std::cout << path << "\n";
    }
    // Always returns false, so a caller can report and leave in one statement.
    bool fail(const std::string& why) {
        std::cerr << "screens: " << why << "\n";
        ok_ = false;
        return false;
    }

    std::string dir_;
    int w_, h_;
    play::Runner runner_;
    bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::string> args;
    int w = engine::kDesignWidth, h = engine::kDesignHeight;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--size") {
            // The value is consumed inside the condition, after the check that one exists;
            // "800x600" gives w 800 and h 600.
            if (i + 1 >= argc || std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 4096 ||
                h > 4096)
                return usage("--size wants WxH, 16..4096 each");
            continue;
        }
        args.push_back(a);
    }
    if (args.size() != 2) return usage("wants LEVEL and DIR");
    const std::string& which = args[0];
    // 0 stands for the shell, which is free to use because numbers below 1 are refused.
    int level = 0;
    if (which != "shell") {
        char* end = nullptr;
        long n = std::strtol(which.c_str(), &end, 10);
        // Text after the digits, as in "3a", is refused by *end; an empty argument parses as 0 and
        // fails the range check.
        if (!end || *end || n < 1 || n > 12) return usage("LEVEL is shell or 1..12, not '" + which + "'");
        level = int(n);
    }
    std::error_code ec;
    fs::create_directories(args[1], ec);
    if (ec) return usage("cannot make " + args[1] + ": " + ec.message());
    Screens s(args[1], w, h);
    bool ok = level == 0 ? s.shell() : s.level(level);
    return ok ? 0 : 1;
}
