// Drawing documents from outside, as a level package brings them: load under the package
// limits, then build the root and let its timelines run a few ticks.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "engine/Runtime.h"
#include "engine/library/Library.h"
#include "engine/services/Fakes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Runtime rt(engine::makeFakeServices());
    engine::LoadLimits lim;
    lim.maxBytes = 1024 * 1024;
    lim.allowClasses = false;
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto lib = std::make_shared<engine::Library>();
    std::string err;
    if (!lib->loadString(text, "input", err, lim)) {
        // Refusals name the document; nothing else is a fault.
        if (err.rfind("input: ", 0) != 0) {
            std::fprintf(stderr, "refusal without the document's name: %s\n", err.c_str());
            std::abort();
        }
        return 0;
    }
    const std::string root = lib->lastRoot();
    if (root.empty()) return 0;
    rt.handle([&] {
        if (auto clip = lib->create(root)) rt.stage().addChild(clip);
    });
    for (int i = 0; i < 3; ++i) rt.advance(engine::kTickMs);
    rt.handle([&] { rt.stage().removeAllChildren(); });
    return 0;
}
