#include "tests/framework/FrameworkFixture.h"

using FwFixtureLevel = fwtest::FixtureLevel;
using FwStepProp = fwtest::StepProp;
ENGINE_REGISTER_CLASS_NAMED("fwtest_level", FwFixtureLevel);
ENGINE_REGISTER_CLASS_NAMED("fwtest_stepprop", FwStepProp);
using FwCascadeProp = fwtest::CascadeProp;
ENGINE_REGISTER_CLASS_NAMED("fwtest_cascade", FwCascadeProp);
