#pragma once
// Component types shared by the engine tests: a record-bound Door with plain and
// reference fields, and an interface for typed look-ups.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/runtime/WeakRef.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

class Door : public Probe {
    HF_TYPE_BODY(Door)
public:
    float speed = 1;
    std::string label;
    WeakRef<GameObject> target;
    Door* partner = nullptr;
};
HF_TYPE(Door, "Tests.Engine.Door", HF_BASES(Probe))
HF_RECORD(Door, speed, label, target, partner)

// Binds Door (in TestComponents.cpp, where the JSON code lives).
void RegisterTestComponents();

}  // namespace platform::testing
