#pragma once
#include <memory>
#include <string>

#include "engine/display/Container.h"

namespace shell {

// A level package is a drawing document whose "root" symbol is the room to host. It is data
// only: a package that names a C++ class is refused, so nothing from the network runs.
//
// Checks the fetched bytes (size bound, SHA-256 equal to `digest`, a valid drawing with a root
// symbol) and builds the root into its own library. Returns the holder `ldr` with the root as
// its one child (the holder keeps the package's library alive), or nullptr with `why` set.
std::shared_ptr<engine::Container> buildPackage(const std::string& bytes, const std::string& digest,
                                                const std::string& source, std::string& why);

}  // namespace shell
