#pragma once
// The developer loot panel's list: one entry per location panel under it
// whose toggle is on, with the panel's name field and one box per box row;
// and the iteration count from the field named "InputFieldIterationCount".
#include <cstdint>
#include <vector>

#include "game/core/developer/loot/LootCheckRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CheckListForLootGenerate : public platform::Behaviour {
    HF_TYPE_BODY(CheckListForLootGenerate)
public:
    static constexpr const char* kIterationField = "InputFieldIterationCount";

    static CheckListForLootGenerate* Instance();
    std::vector<ListLoot> BuildList() const;
    // A field that is missing or no whole number reads 0.
    std::int32_t IterationCount() const;

protected:
    void Start() override;
    void OnDestroy() override;
};
HF_TYPE(CheckListForLootGenerate, "Developer.Loot.CheckListForLootGenerate", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
