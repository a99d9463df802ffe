#pragma once
// An authoring operation over a loaded scene: puts a model under every loot
// anchor. For each ModelLootSwaperAncord under its root it makes a copy of the
// template under the root at the anchor's local position and moves the anchor
// (keeping where it is) under the copy. It logs "Enter" and the anchor count.
// Nothing in the game calls it; a content tool or a test does.

#include <cstddef>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Prefab;
class Transform;
} // namespace platform

namespace game {

// The empty marker of a loot anchor.
class ModelLootSwaperAncord : public platform::Behaviour {
    HF_TYPE_BODY(ModelLootSwaperAncord)
};
HF_TYPE(ModelLootSwaperAncord, "Survival.Locations.ModelLootSwaperAncord", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ModelLootSwaperAncord)

class ModelLootSwaper : public platform::Behaviour {
    HF_TYPE_BODY(ModelLootSwaper)
public:
    static constexpr const char* kEnterLine = "Enter";

    // Scene settings: the root over the anchors (this object when empty) and the model.
    platform::WeakRef<platform::Transform> root;
    platform::WeakRef<platform::Prefab> modelTemplate;

    // Returns how many anchors got a model; none without a template (logged).
    std::size_t Swap();
};
HF_TYPE(ModelLootSwaper, "Survival.Locations.ModelLootSwaper", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ModelLootSwaper, root, modelTemplate)

} // namespace game
