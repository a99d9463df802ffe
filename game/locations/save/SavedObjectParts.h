#pragma once
// What the location record reads from and writes back to a scene object, each
// as a small interface: a container's cells and flags, a character (a live
// enemy or a corpse) with its ragdoll, and the two flags of a door, wall,
// bench or trap. The location save manager reaches them through
// LocationObjectAccess, so that the record does not depend on how each kind
// of object keeps its state.

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/save/SaveObject.h"

namespace platform {
class GameObject;
}

namespace game {

class SaverLoaderObjectBase;

// A loot container as the record keeps it.
class ISavedContainer {
public:
    virtual ~ISavedContainer() = default;
    virtual std::string UniqueName() const = 0;
    virtual void SetUniqueName(const std::string& name) = 0;
    virtual std::int32_t HackPrice() const = 0;
    virtual void SetHackPrice(std::int32_t price) = 0;
    virtual bool IsDynamic() const = 0;
    virtual void SetDynamic(bool dynamic) = 0;
    // False once the box has been broken open.
    virtual bool IsIntact() const = 0;
    virtual void SetIntact(bool intact) = 0;
    // The loot pile of a dead creature.
    virtual bool IsCorpseContainer() const = 0;
    // An empty container of this kind is not worth a record.
    virtual bool DropWhenEmpty() const = 0;

    virtual std::int32_t CellCount() const = 0;
    // The non-empty cells, each with its cell index.
    virtual std::vector<SaveItem> SavedItems() const = 0;
    // Replaces every cell: `cells` cells, the items in theirs (indices are in range).
    virtual void RestoreItems(std::int32_t cells, const std::vector<SaveItem>& items) = 0;
    virtual std::int32_t HackCellCount() const = 0;
    virtual std::vector<SaveItem> SavedHackItems() const = 0;
    virtual void RestoreHackItems(std::int32_t cells, const std::vector<SaveItem>& items) = 0;
};

// The bodies of a dead character, settled by hand after a restore.
class ISavedRagdoll {
public:
    virtual ~ISavedRagdoll() = default;
    // Removes the joints and the bodies: the corpse stays where it fell.
    virtual void RemoveJointsAndBodies() = 0;
    // Bodies kinematic, ragdoll colliders off, the loot trigger on.
    virtual void Freeze() = 0;
};

// A character found on a saved object (itself or a parent).
class ISavedCharacter {
public:
    virtual ~ISavedCharacter() = default;
    virtual platform::GameObject& CharacterObject() = 0;
    // A creature or human of the NPC kind (one that turns into a corpse).
    virtual bool IsNpc() const = 0;
    virtual bool IsHumanBot() const = 0;
    // Where the restored loot sits: the character's loot object, or none.
    virtual platform::GameObject* LootObject() = 0;
    // The saver whose text the record keeps for the character's loot: the
    // corpse's appearance saver, else the character's own, told to keep the
    // current position. None when it has neither.
    virtual SaverLoaderObjectBase* SaverForSave() = 0;
    // The saver that takes the text back (it forgets any live look first).
    virtual SaverLoaderObjectBase* SaverForLoad() = 0;
    virtual void TurnIntoCorpse() = 0;
    virtual ISavedRagdoll* Ragdoll() = 0;
};

// The two saved flags of a door, wall, bench or trap. Each kind says which
// of the two it keeps; the other is written false and ignored when read.
struct SavedStateFlags {
    bool IsOpen = false;
    bool StateFlag = false;
};

class ISavedStateFlags {
public:
    virtual ~ISavedStateFlags() = default;
    virtual std::string UniqueName() const = 0;
    virtual SavedStateFlags SavedFlags() const = 0;
    // Through the object's own operations (a door opens, a wall breaks).
    virtual void ApplySavedFlags(const SavedStateFlags& flags) = 0;
    // False when the object cannot be told apart from others of its kind (a
    // door without a unique name): it keeps no record, as one keyed by an
    // empty name would restore onto every other such object.
    virtual bool Savable() const { return true; }
};

} // namespace game
