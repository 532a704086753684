#pragma once
// The folder tests write their files into: inside their build folder (never the system's temp
// folder), made on first use.
#include <filesystem>

inline std::filesystem::path testOutDir() {
    std::filesystem::path d(ROOMESCAPE_TEST_OUT_DIR);
    std::filesystem::create_directories(d);
    return d;
}
