#pragma once
// A tree, cuttable plant or stone that gives way strike by strike. Every
// strike (the character's hit moment) calls Interact once: experience on every
// strike, HitCount counts down, and the last strike pays the yield and spends
// the node. A node is spent only once its whole yield has arrived; until then
// it stays usable and every further strike pays what is still owed (without
// experience). Spent
// nodes take no more strikes, with or without a model to remove.

#include <cstdint>
#include <string>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/interactables/ItemYield.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class HarvestNode : public InteractableObject {
    HF_TYPE_BODY(HarvestNode)
public:
    std::uint32_t itemId = 0;
    std::uint32_t itemCount = 1;
    std::int32_t HitCount = 5;
    std::int32_t Exp = 10;
    // The tree or plant model removed after the last strike (trees and plants).
    platform::WeakRef<platform::GameObject> removableModel;
    float removalDelay = 0;
    // Played where the node stands: the hit sound on every strike but the
    // last, the final sound (fall or break) when the node gives way.
    platform::WeakRef<platform::AudioClip> hitSound;
    platform::WeakRef<platform::AudioClip> finalSound;
    // The node's own icon (trees and stones); none leaves the default one.
    platform::WeakRef<platform::Sprite> icon;

    // Room for one unit of this node's own item.
    bool IsAvailable() override;
    void Interact() override;

    bool Spent() const { return spent_; }
    const ItemYield& Yield() const { return yield_; }

protected:
    // The node's source tag ("Chop", "Cutting", "Mining").
    virtual const char* Source() const = 0;
    // False stops the strike before anything is done.
    virtual bool ReadyToStrike() { return true; }
    virtual void Feedback() {}
    // The node has paid everything: spend it.
    virtual void GiveWay();

    void Strike();
    // The yield, or what is still owed of it; spends the node once all has arrived.
    void PayYield();
    void RemoveModel(bool switchOffObstacle);
    void PlaySound(const platform::WeakRef<platform::AudioClip>& clip);

private:
    ItemYield yield_;
    bool spent_ = false;
};
HF_TYPE(HarvestNode, "Survival.Interactables.HarvestNode", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(HarvestNode, InteractableObject, itemId, itemCount, HitCount, Exp, removableModel, removalDelay,
                  hitSound, finalSound, icon)

// A tree: "Chop", a rotation shake per strike; the model is removed after the delay.
class PineTreeObject : public HarvestNode {
    HF_TYPE_BODY(PineTreeObject)
public:
    PineTreeObject() { interactionType = InteractionKind::Felling; }
    platform::Sprite* Icon() override { return icon.Get(); }

protected:
    const char* Source() const override { return "Chop"; }
    void Feedback() override;
    void GiveWay() override;
};
HF_TYPE(PineTreeObject, "Survival.Interactables.PineTreeObject", HF_BASES(HarvestNode), .module = "Game")
HF_RECORD_DERIVED(PineTreeObject, HarvestNode)

// A cuttable plant: "Cutting", always available, no shake.
class CuttingObject : public HarvestNode {
    HF_TYPE_BODY(CuttingObject)
public:
    CuttingObject() { interactionType = InteractionKind::Felling; }
    bool IsAvailable() override { return true; }

protected:
    const char* Source() const override { return "Cutting"; }
    void GiveWay() override;
};
HF_TYPE(CuttingObject, "Survival.Interactables.CuttingObject", HF_BASES(HarvestNode), .module = "Game")
HF_RECORD_DERIVED(CuttingObject, HarvestNode)

// A stone: "Mining", 2 units by default, a position shake; the whole node goes
// at once, leaving its replacement (rubble) where it stood. Without the game
// core's experience it logs "Init Went Wrong".
class MiningObject : public HarvestNode {
    HF_TYPE_BODY(MiningObject)
public:
    MiningObject() {
        itemCount = 2;
        interactionType = InteractionKind::Mining;
    }
    platform::Sprite* Icon() override { return icon.Get(); }

    // Made at the stone's position and rotation when it gives way (optional).
    platform::WeakRef<platform::Prefab> replacementTemplate;

protected:
    const char* Source() const override { return "Mining"; }
    bool ReadyToStrike() override;
    void Feedback() override;
    void GiveWay() override;
};
HF_TYPE(MiningObject, "Survival.Interactables.MiningObject", HF_BASES(HarvestNode), .module = "Game")
HF_RECORD_DERIVED(MiningObject, HarvestNode, replacementTemplate)

} // namespace game
