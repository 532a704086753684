// Store files from outside: whatever the text, what is kept is finite numbers, and what the
// store writes for them reads back exactly, with nothing dropped.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/services/FileStore.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "store reader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::StoreText read = engine::readStoreText(std::string(reinterpret_cast<const char*>(data), size));
    if (!read.object) {
        if (read.why.empty() || !read.values.empty() || !read.dropped.empty()) fail("refusal without a reason");
        return 0;
    }
    for (auto& [k, v] : read.values)
        if (!std::isfinite(v)) fail("kept a value that is not finite");
    const engine::StoreText again = engine::readStoreText(engine::writeStoreText(read.values));
    if (!again.object || !again.dropped.empty()) fail("its own text does not read back whole");
    if (again.values != read.values) fail("its own text reads back other values");
    return 0;
}
