#pragma once
// The pine-log and stone pickups, which teach the first pickup with a hint
// marker ("HintTwo"), and the wheat and yucca plants, which may also give one
// weighted seed ("HintYucca" for the yucca). A hint flag is set by the use,
// not by walking through the marker's volume.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/locations/interactables/ItemYield.h"
#include "game/locations/pickups/PickupBase.h"
#include "game/core/Weighted.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct SeedData : IWeighted {
    std::uint32_t itemId = 0;
    std::uint32_t count = 1;
    float weight = 1;
    float GetWeight() const override { return weight; }
    std::uint32_t GetItemId() const { return itemId; }
};
HF_RECORD(SeedData, itemId, count, weight)

// A pickup with a hint marker shown while its hint is pending and the player is near.
class HintedPickup : public PickupBase {
    HF_TYPE_BODY(HintedPickup)
public:
    platform::WeakRef<platform::GameObject> hintMarker;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    virtual bool HintGiven() const = 0;
    virtual void GiveHint() = 0;
    // The yucca keeps its marker when the player walks off.
    virtual bool HideOnLeave() const { return true; }
    void ArmHint();
    void ShowMarker(bool shown);
};
HF_TYPE(HintedPickup, "Survival.Interactables.HintedPickup", HF_BASES(PickupBase), .module = "Game")
HF_RECORD_DERIVED(HintedPickup, PickupBase, hintMarker)

// A pine log: "HintTwo", experience, then the items ("Pickup"); goes 1 s later.
class PineLogPickUpObject : public HintedPickup {
    HF_TYPE_BODY(PineLogPickUpObject)
public:
    void Interact() override;

protected:
    void Start() override;
    bool HintGiven() const override;
    void GiveHint() override;
};
HF_TYPE(PineLogPickUpObject, "Survival.Interactables.PineLogPickUpObject", HF_BASES(HintedPickup), .module = "Game")
HF_RECORD_DERIVED(PineLogPickUpObject, HintedPickup)

// A stone pickup: as the pine log.
class StonePickUpObject : public PineLogPickUpObject {
    HF_TYPE_BODY(StonePickUpObject)
};
HF_TYPE(StonePickUpObject, "Survival.Interactables.StonePickUpObject", HF_BASES(PineLogPickUpObject), .module = "Game")
HF_RECORD_DERIVED(StonePickUpObject, PineLogPickUpObject)

// A plant that may give a seed: the roll happens once, at the first use; a
// seed that did not fit stays owed with the rest.
class SeedPlant : public HintedPickup {
    HF_TYPE_BODY(SeedPlant)
public:
    std::vector<SeedData> seeds;
    float seedChance = 0.6f;

    bool IsAvailable() override;
    const ItemYield& SeedYield() const { return seedYield_; }

protected:
    // The plant's items and its seed ("Yucca"); true once nothing is owed.
    bool TakeWithSeed(bool experienceFirst);
    bool HintGiven() const override { return true; }
    void GiveHint() override {}

private:
    // The seed the roll chose, by its place in the table (the table may be edited).
    std::optional<std::size_t> rolled_;
    bool rolledOnce_ = false;
    ItemYield seedYield_;
};
HF_TYPE(SeedPlant, "Survival.Interactables.SeedPlant", HF_BASES(HintedPickup), .module = "Game")
HF_RECORD_DERIVED(SeedPlant, HintedPickup, seeds, seedChance)

// Wheat: experience, the items and a seed at chance 0.6; no hint.
class WheatObject : public SeedPlant {
    HF_TYPE_BODY(WheatObject)
public:
    void Interact() override;
};
HF_TYPE(WheatObject, "Survival.Interactables.WheatObject", HF_BASES(SeedPlant), .module = "Game")
HF_RECORD_DERIVED(WheatObject, SeedPlant)

// Yucca: the items and a seed at chance 0.4, "HintYucca", then experience;
// never available with an empty seed table.
class YuccaObject : public SeedPlant {
    HF_TYPE_BODY(YuccaObject)
public:
    YuccaObject() { seedChance = 0.4f; }
    bool IsAvailable() override { return !seeds.empty() && SeedPlant::IsAvailable(); }
    void Interact() override;

protected:
    void Awake() override { ArmHint(); }
    bool HintGiven() const override;
    void GiveHint() override;
    bool HideOnLeave() const override { return false; }
};
HF_TYPE(YuccaObject, "Survival.Interactables.YuccaObject", HF_BASES(SeedPlant), .module = "Game")
HF_RECORD_DERIVED(YuccaObject, SeedPlant)

} // namespace game
