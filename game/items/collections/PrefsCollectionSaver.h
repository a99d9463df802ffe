#pragma once
// Keeps one collection in the preferences store: loads its saved text once it
// starts (after waitFrames frames, when loadOnStart is set), and writes it
// again at every save point (BeforeSaveEvent on the game's bus). The saved
// form is its serializer's (a JsonItemsSerializer unless replaced).
//
// It writes nothing before its first load has finished or found no text, so a
// save point that comes early cannot replace the saved items by an empty
// collection. A text that does not parse is logged with its key and copied
// aside (key + "_Unreadable", or the next free "_Unreadable2", ...); the saver
// then leaves the stored text alone until the collection holds something again.
// A text with values the game cannot make (a stack beyond the item's stack
// size, a wear out of range) loads with them brought into range, with a warning,
// and is copied aside in the same way before the next save rewrites it.
// A saver that does not load on start owns its collection's contents: its
// first save point replaces the text.
//
// On an object that holds a crafting station's ContainerStorage (owner, or a
// child of it) the saver never writes, and skips its load while the storage's
// own key ("Collection_" + name) is stored. After its start it follows scene
// loads (loading again after waitFrames when loadOnSceneLoaded) and the
// application's focus (HandleFocus).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"
#include "platform/runtime/Routine.h"

namespace framework {
class EventManager;
}

namespace platform {
class GameObject;
}

namespace game {

struct BeforeSaveEvent;
class IItemsSerializer;
class ItemCollectionBase;

class PrefsCollectionSaver : public platform::Object {
public:
    // The bus may be null (no save points yet); the collection must outlive the saver.
    PrefsCollectionSaver(ItemCollectionBase& collection, framework::EventManager* bus);
    ~PrefsCollectionSaver() override;
    PrefsCollectionSaver(const PrefsCollectionSaver&) = delete;
    PrefsCollectionSaver& operator=(const PrefsCollectionSaver&) = delete;

    // Load once on start.
    bool loadOnStart = true;
    // Frames to wait, from Start, before that load (0: none).
    std::int32_t waitFrames = 0;
    // Load again after every later scene load.
    bool loadOnSceneLoaded = false;
    bool loadOnFocusGained = false;
    bool saveOnFocusLost = false;
    // The scene object the saver serves on; none: no container storage to defer to.
    platform::WeakRef<platform::GameObject> owner;

    // Load when focus came and loadOnFocusGained; save when it went and saveOnFocusLost.
    void HandleFocus(bool focus);

    // The start-up: loads now, or after waitFrames frames of the scheduler (a
    // null scheduler does not wait). A saver destroyed while waiting never loads.
    void Start(platform::FrameScheduler* scheduler);
    bool Waiting() const { return waiting_.IsRunning(); }
    // A fresh JsonItemsSerializer.
    void CreateSerializer();
    IItemsSerializer& Serializer() { return *serializer_; }
    void SetSerializer(std::unique_ptr<IItemsSerializer> serializer);

    // Follows the save points of this bus from now on (null: none).
    void Attach(framework::EventManager* bus);
    bool Attached() const { return static_cast<bool>(bus_); }
    std::string saveName() const;
    // True when the saved items were restored or there were none.
    bool Load();
    // True when a text was written.
    bool Save();
    bool Loaded() const { return loaded_; }
    bool LoadFailed() const { return loadFailed_; }

private:
    void OnBeforeSave(const BeforeSaveEvent&);
    void LoadOnStart();
    platform::Routine WaitThenLoad(std::int32_t frames);
    platform::Routine WaitThenReload(std::int32_t frames);
    void FollowSceneLoads();
    void OnSceneLoaded();

    ItemCollectionBase& collection_;
    platform::WeakRef<framework::EventManager> bus_;
    std::unique_ptr<IItemsSerializer> serializer_;
    platform::FrameScheduler* scheduler_ = nullptr;
    platform::RoutineHandle waiting_;
    bool loaded_ = false;
    bool loadFailed_ = false;
    platform::Connection sceneLoaded_;
};

}  // namespace game
