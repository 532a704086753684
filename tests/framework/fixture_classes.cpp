/*
 * Registers the fixture's level and prop classes under the names that the drawings' "class"
 * entries use.
 */
#include "tests/RegisterClass.h"
#include "tests/framework/FrameworkFixture.h"

using FwFixtureLevel = fwtest::FixtureLevel;
using FwStepProp = fwtest::StepProp;
TEST_REGISTER_CLASS_NAMED("fwtest_level", FwFixtureLevel);
TEST_REGISTER_CLASS_NAMED("fwtest_stepprop", FwStepProp);
using FwCascadeProp = fwtest::CascadeProp;
TEST_REGISTER_CLASS_NAMED("fwtest_cascade", FwCascadeProp);
