#pragma once

namespace shell {

// Makes the shell's classes (the game's root "Main", the preloader) known to the library.
void registerClasses();

}  // namespace shell
