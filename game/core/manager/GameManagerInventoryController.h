#pragma once
// Saves every inventory: each container storage in the loaded scenes writes
// its container, then the whole PrefsStore snapshot is written and flushed.
// Wired as a save section of the game manager (on its object); its Init and
// Load do nothing.
#include "game/core/manager/ISaveSection.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A scene component that keeps one container's items and writes them on request.
class IContainerStorage {
public:
    virtual ~IContainerStorage() = default;
    virtual void SaveContainer() = 0;
};

class GameManagerInventoryController : public platform::Behaviour, public ISaveSection {
    HF_TYPE_BODY(GameManagerInventoryController)
public:
    // A storage that fails is logged; the others and the snapshot are still written.
    void SaveAll();
    void Init() override {}
    void Load() override {}
};
HF_TYPE(GameManagerInventoryController, "Survival.CoreLogic.GameManagerInventoryController",
        HF_BASES(platform::Behaviour, ISaveSection), .module = "Game")

} // namespace game
