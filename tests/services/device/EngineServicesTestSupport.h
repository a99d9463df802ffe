#pragma once
// A services manager over a few settings entries inside a running engine (for
// services that read the application's facts), its frames stepped by the test.

#include "platform/engine/Engine.h"
#include "tests/services/ManagedServicesTest.h"

namespace services::testing {

class EngineServicesTest : public ManagedServicesTest {
protected:
    ~EngineServicesTest() override { manager_.reset(); }

    platform::Engine engine_;  // the application's facts live in the engine
};

} // namespace services::testing
