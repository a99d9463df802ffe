#pragma once
// Which of several containers stands behind a wreckable wall or box of a
// raiders' building. Variant 0 is the plain one; with random on and two or
// more variants a fixed variant (1..) or a random one among 1.. is shown
// instead, and only the chosen one carries the unique name its state is
// saved under. A fixed variant outside the list is logged and variant 0 is
// used.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AnothersWallObject;

class GeneratorSelection : public platform::Behaviour {
    HF_TYPE_BODY(GeneratorSelection)
public:
    // Scene settings and the building's hand-over.
    std::int32_t fixedVariant = 0;
    bool random = false;
    std::vector<platform::WeakRef<platform::GameObject>> variants;
    std::string uniqueName;

    void Choose();
    void ShowChosen();
    void HideChosen();
    // Names every variant's container (a first build) or only variant 0's.
    void NameVariants(bool all);
    platform::GameObject* Chosen() const { return chosen_.Get(); }
    std::int32_t ChosenIndex() const { return chosenIndex_; }

protected:
    void Start() override;

private:
    void Use(std::size_t index);
    platform::WeakRef<platform::GameObject> chosen_;
    std::int32_t chosenIndex_ = -1;
    platform::WeakRef<AnothersWallObject> wall_;
};
HF_TYPE(GeneratorSelection, "Survival.Raiders.GeneratorSelection", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(GeneratorSelection, fixedVariant, random, variants, uniqueName)

} // namespace game
