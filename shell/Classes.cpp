/*
 * Registers factories under the names "Main" and "PreloaderClass", so that code holding just a
 * name can create either.
 */
#include "shell/Classes.h"

#include <memory>

#include "engine/library/Library.h"
#include "shell/Main.h"
#include "shell/PreloaderClass.h"

namespace shell {

void registerClasses() {
    engine::ClassRegistry::add("Main", [] { return std::make_shared<Main>(); });
    engine::ClassRegistry::add("PreloaderClass", [] { return std::make_shared<PreloaderClass>(); });
}

}  // namespace shell
