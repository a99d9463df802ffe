#pragma once
// A wooden crate the player breaks open strike by strike: experience on every
// strike, HitCount counts down, and the last strike grants the crate's item
// ("WoodenBox"), leaves the broken crate and removes the whole one. The crate
// goes only once its whole yield arrived; until then every further strike
// pays what is still owed. The item is fixed or rolled from the candidates
// when the crate wakes, from draws of the crate's own. A crate whose item does
// not fit takes no strike.

#include <cstdint>
#include <vector>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/interactables/ItemYield.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class WoodenBoxObject : public InteractableObject {
    HF_TYPE_BODY(WoodenBoxObject)
public:
    static constexpr const char* kSource = "WoodenBox";
    static constexpr int kStrikeParticles = 10;

    std::int32_t HitCount = 5;
    bool fixedItem = true;
    std::int32_t Exp = 10;
    std::vector<std::uint32_t> candidateItems;
    std::uint32_t maxAmount = 1;
    std::uint32_t fixedItemId = 0;
    std::uint32_t fixedAmount = 1;
    platform::WeakRef<platform::Prefab> brokenTemplate;
    platform::WeakRef<platform::Prefab> particleTemplate;
    std::int32_t particleLifetime = 1;
    platform::WeakRef<platform::AudioClip> hitSound;
    platform::WeakRef<platform::AudioClip> breakSound;
    platform::WeakRef<platform::Sprite> icon;

    platform::Sprite* Icon() override { return icon.Get(); }
    // Room for one unit of this crate's own item.
    bool IsAvailable() override;
    void Interact() override;

    std::uint32_t ItemId() const { return itemId_; }
    std::uint32_t Amount() const { return amount_; }
    const ItemYield& Yield() const { return yield_; }

protected:
    void Awake() override;

private:
    void StrikeEffect();
    void PlaySound(const platform::WeakRef<platform::AudioClip>& clip);
    void PayYield();
    void Break();

    std::uint32_t itemId_ = 0;
    std::uint32_t amount_ = 0;
    ItemYield yield_;
};
HF_TYPE(WoodenBoxObject, "Survival.Interactables.WoodenBoxObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(WoodenBoxObject, InteractableObject, HitCount, fixedItem, Exp, candidateItems, maxAmount, fixedItemId,
                  fixedAmount, brokenTemplate, particleTemplate, particleLifetime, hitSound, breakSound, icon)

} // namespace game
