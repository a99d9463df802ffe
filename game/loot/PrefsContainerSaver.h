#pragma once
// Keeps the item container on its object (a loot box) in the preferences
// store under "Stashwright_Container_" + its unique name: loads the saved text
// once it starts (after waitFrames frames, when loadOnStart is set) and writes
// it again at every save point (BeforeSaveEvent on the game core's bus).
//
// It writes nothing before its first load has finished or found no text, so an
// early save point cannot replace saved items by an empty box. A text that does
// not parse is logged and copied aside (PrefsStore::KeepUnreadable); the saver
// then leaves the stored text alone until the box holds something again. One
// failing saver does not keep the others from writing.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

struct BeforeSaveEvent;
class IInventoryItemContainer;

class PrefsContainerSaver : public platform::Behaviour {
    HF_TYPE_BODY(PrefsContainerSaver)
public:
    ~PrefsContainerSaver() override;

    bool loadOnStart = true;
    std::int32_t waitFrames = 0;

    std::string saveName();
    // True when the saved items were restored or there were none.
    bool Load();
    // True when a text was written.
    bool Save();
    bool Loaded() const { return loaded_; }
    // Follows the save points of this bus (null: none).
    void Attach(framework::EventManager* bus);

    void Start() override;
    // Joins the game core's save points once the core exists.
    void Update() override;

private:
    IInventoryItemContainer* container();
    void OnBeforeSave(const BeforeSaveEvent&);
    platform::Routine WaitThenLoad(std::int32_t frames);
    void LoadOnStart();

    IInventoryItemContainer* container_ = nullptr;
    platform::WeakRef<framework::EventManager> bus_;
    bool loaded_ = false;
    bool loadFailed_ = false;
};
HF_TYPE(PrefsContainerSaver, "Survival.Loot.PrefsContainerSaver", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PrefsContainerSaver, loadOnStart, waitFrames)

} // namespace game
