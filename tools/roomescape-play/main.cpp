// roomescape-play [--store DIR] [--seed N] FILE...
// Runs each play script headless from a fresh launch of the game with fake services, prints
// PASS / FAIL per file and a closing "N passed, N failed"; exits 0 only when all pass.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/roomescape-play/Runner.h"

namespace {

int usage(const std::string& why) {
    std::cerr << "roomescape-play: " << why << "\n"
              << "usage: roomescape-play [--store DIR] [--seed N] FILE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing here opens a window or a sound device; keep SDL off any display all the same.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    play::Options opt;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--store" || a == "--seed") {
            if (i + 1 >= argc) return usage(a + " wants a value");
            std::string v = argv[++i];
            if (a == "--store") {
                if (v.empty()) return usage("--store wants a folder");
                opt.storeDir = v;
            } else {
                auto n = play::parseSeed(v);
                if (!n) return usage("--seed wants a whole number from 0 to 4294967295");
                opt.seed = *n;
            }
        } else if (a == "-h" || a == "--help") {
            usage("scripted plays");
            return 0;
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            return usage("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) return usage("no play files given");

    int passed = 0, failed = 0;
    for (auto& f : files) {
        play::Outcome r;
        try {
            play::Runner runner(opt);
            r = runner.runFile(f);
        } catch (const std::exception& e) {
            r = {false, 0, "run", std::string("exception: ") + e.what()};
        } catch (...) {
            r = {false, 0, "run", "unknown exception"};
        }
        if (r.pass) {
            ++passed;
            std::cout << "PASS " << f << "\n";
        } else {
            ++failed;
            std::cout << "FAIL " << f << ":" << r.line << ": " << r.command << ": " << r.reason << "\n";
        }
        std::cout.flush();
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
