#pragma once
// A test's own clip classes, registered by name when the test program starts. (The game lists
// its classes explicitly: levels/Classes.cpp.)
#include <memory>

#include "engine/library/Library.h"

namespace testing_classes {

struct Registrar {
    Registrar(const char* name, engine::ClassRegistry::Factory f) { engine::ClassRegistry::add(name, std::move(f)); }
};

}  // namespace testing_classes

#define TEST_REGISTER_CLASS_NAMED(NAME, TYPE) \
    static ::testing_classes::Registrar testRegistrar_##TYPE(NAME, [] { return std::make_shared<TYPE>(); })
#define TEST_REGISTER_CLASS(TYPE) TEST_REGISTER_CLASS_NAMED(#TYPE, TYPE)
