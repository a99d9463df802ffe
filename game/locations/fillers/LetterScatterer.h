#pragma once
// Scatters letters over a set of spots when the location is entered fresh
// (or has no save manager): on its first frame, `count` letters (at most one
// per spot, at most as many as there are spots) each under a random spot of
// those left. The draws come from a generator of its own seeded by the scene
// and its name, so they leave the shared random stream alone. The letter
// template is the resource "Resource\Letter", loaded when it wakes.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Prefab;
class Transform;
} // namespace platform

namespace game {

class LetterScatterer : public platform::Behaviour {
    HF_TYPE_BODY(LetterScatterer)
public:
    static constexpr const char* kLetterPath = "Resource\\Letter";

    // Scene settings.
    std::vector<platform::WeakRef<platform::Transform>> spots;
    std::int32_t count = 1;

protected:
    void Awake() override;
    void Start() override;

private:
    const platform::Prefab* letter_ = nullptr;
};
HF_TYPE(LetterScatterer, "Survival.Locations.LetterScatterer", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LetterScatterer, spots, count)

} // namespace game
