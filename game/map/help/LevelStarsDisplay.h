#pragma once
// A level and four star counts shown as groups of pictures: a value of 1 shows
// pictures 1 and 4 of its group, 2 shows 1, 2, 4 and 5, 3 shows all six; the
// level group also swaps its "not final" and "final" pictures at 3 and 4.

#include <array>
#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LevelStarsDisplay : public platform::Behaviour {
    HF_TYPE_BODY(LevelStarsDisplay)
public:
    using Group = std::vector<platform::WeakRef<platform::GameObject>>;
    std::int32_t level = 0;
    std::array<std::int32_t, 4> stars{};
    Group levelGroup;  // six pictures
    platform::WeakRef<platform::GameObject> notFinal;
    platform::WeakRef<platform::GameObject> final;
    std::array<Group, 4> starGroups;  // six pictures each

    void Show();
};
HF_TYPE(LevelStarsDisplay, "Survival.Map.LevelStarsDisplay", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LevelStarsDisplay, level, stars, levelGroup, notFinal, final, starGroups)

} // namespace game
