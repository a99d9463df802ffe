#pragma once
// The skill bar: a reference collection whose slots point at items held in
// the player's loot collections. Each slot has a key (an input action); its
// press uses the item the slot points at, unless a text field has the focus.
// It follows the loot collections of the current player so that a slot is
// repainted (or emptied, with clearWhenEmpty) when its item's stack changes.
//
// Lifecycle: set the fields, Awake (slots and key bindings), then Start
// (follows the player manager). Listeners are connections, so a followed
// collection or action that goes first leaves nothing dangling.

#include <cstdint>
#include <vector>

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/codec/Record.h"
#include "platform/input/InputActionReference.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
struct CallbackContext;
class InputAction;
}

namespace game {

namespace general {
class Player;
class PlayerManager;
}

// One key of the skill bar: the input action that uses its slot.
struct SkillbarSlot {
    platform::InputActionReference action;
};
HF_RECORD(SkillbarSlot, action)

class SkillbarUI : public ItemCollectionBase {
public:
    SkillbarUI();
    ~SkillbarUI() override;

    std::vector<SkillbarSlot> keys;
    bool clearWhenEmpty = false;

    std::uint32_t InitialCollectionSize() const override { return static_cast<std::uint32_t>(keys.size()); }
    void InitialCollectionSize(std::uint32_t) override {}

    // The base's creation, then each key bound to its slot.
    void Awake() override;
    // Follows the player manager's player changes, at once for a current player.
    void Start();
    void OnPlayerChanged(general::Player* oldPlayer, general::Player* newPlayer);
    // Repaints the slots pointing at items of this id; empties those whose stack is used up when clearWhenEmpty.
    void Refresh(std::uint32_t itemId);

    bool CanMergeSlots(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2) override;

    // The collections followed now.
    std::vector<ItemCollectionBase*> FollowedCollections() const;

private:
    struct Followed {
        platform::WeakRef<ItemCollectionBase> collection;
        platform::Connection added;
        platform::Connection removed;
    };
    void UseSlot(std::uint32_t slot);
    void DropDeadReference(ICollectionItem& slot);

    std::vector<Followed> followed_;
    std::vector<platform::Connection> keyConnections_;
    platform::WeakRef<general::PlayerManager> playerManager_;
};

}  // namespace game
