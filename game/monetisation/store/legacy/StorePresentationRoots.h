#pragma once
// The six presentation roots of the older store (pack scroll, loot box,
// static, buy, loot box opening, item buy), kept across scene changes. One
// lives at a time: a second one destroys its own object.

#include <vector>
#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game::legacystore {

enum class StorePresentationMode : std::int32_t { PackScroll = 0, LootBox, Static, Buy, LootBoxOpen, ItemBuy };

class StorePresentationRoots : public platform::Behaviour {
    HF_TYPE_BODY(StorePresentationRoots)
public:
    static StorePresentationRoots* Instance();

    // In mode order; a missing entry reads as none.
    std::vector<platform::WeakRef<platform::GameObject>> roots;

    platform::GameObject* Root(StorePresentationMode mode) const {
        const auto index = static_cast<std::size_t>(mode);
        return index < roots.size() ? roots[index].Get() : nullptr;
    }

    void Awake() override;
    void OnDestroy() override;
};
HF_TYPE(StorePresentationRoots, "Survival.Store.StorePresentationRoots", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(StorePresentationRoots, roots)

}  // namespace game::legacystore
