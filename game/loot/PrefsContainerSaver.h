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
//
// With a crafting station's ContainerStorage on its object or under it, it
// never writes and skips its load while the storage's own key ("Container_" +
// the unique name) is stored. After its start it loads again after every
// scene load when loadOnSceneLoaded, and follows the focus flags.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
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
    bool loadOnSceneLoaded = false;
    bool loadOnFocusGained = false;
    bool saveOnFocusLost = false;

    std::string saveName();
    // True when the saved items were restored or there were none.
    bool Load();
    // True when a text was written.
    bool Save();
    bool Loaded() const { return loaded_; }
    // Follows the save points of this bus (null: none).
    void Attach(framework::EventManager* bus);

    void Start() override;
    void OnApplicationFocus(bool focused) override { HandleFocus(focused); }
    void HandleFocus(bool focus);
    // Joins the game core's save points once the core exists.
    void Update() override;

private:
    IInventoryItemContainer* container();
    void OnBeforeSave(const BeforeSaveEvent&);
    platform::Routine WaitThenLoad(std::int32_t frames);
    void LoadOnStart();
    platform::Routine WaitThenReload(std::int32_t frames);

    IInventoryItemContainer* container_ = nullptr;
    platform::WeakRef<framework::EventManager> bus_;
    bool loaded_ = false;
    bool loadFailed_ = false;
    platform::Connection sceneLoaded_;
};
HF_TYPE(PrefsContainerSaver, "Survival.Loot.PrefsContainerSaver", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PrefsContainerSaver, loadOnStart, waitFrames, loadOnSceneLoaded, loadOnFocusGained, saveOnFocusLost)

} // namespace game
