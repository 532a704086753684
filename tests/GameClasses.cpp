// The game's classes are registered before any test runs, as the app does at launch.
#include <gtest/gtest.h>

#include "levels/Classes.h"

namespace {

class GameClasses : public testing::Environment {
public:
    void SetUp() override { levels::registerClasses(); }
};

const testing::Environment* const kGameClasses = testing::AddGlobalTestEnvironment(new GameClasses);

}  // namespace
