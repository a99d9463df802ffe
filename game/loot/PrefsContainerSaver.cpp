/*
 * Moves items between the container component on this object and a text in the preferences store.
 * Start tries to join the bus, then loads at once or after a wait; later loads follow scene loads
 * and focus, and saves follow the bus event and focus loss. Two flags tie these paths together:
 * loaded_ opens saving, and loadFailed_ allows it only while the container holds something.
 */
#include "game/loot/PrefsContainerSaver.h"

#include <exception>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "game/loot/ContainerSerialization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {

PrefsContainerSaver::~PrefsContainerSaver() = default;

// Only a found container is remembered; after a miss the next call searches again.
IInventoryItemContainer* PrefsContainerSaver::container() {
    if (!container_) container_ = GetGameObject().GetComponent<IInventoryItemContainer>();
    return container_;
}

std::string PrefsContainerSaver::saveName() {
    IInventoryItemContainer* served = container();
    return ContainerSaveKey(served ? served->UniqueName() : "");
}

void PrefsContainerSaver::Start() {
    // Tries to join the bus before the first load; if the core has no bus yet, the later frame
    // updates keep trying.
    Update();
    if (waitFrames <= 0) {
        LoadOnStart();
        return;
    }
    // The routine stops with this component.
    StartRoutine(WaitThenLoad(waitFrames));
}

platform::Routine PrefsContainerSaver::WaitThenLoad(std::int32_t frames) {
    co_await platform::WaitFrames(frames);
    LoadOnStart();
}

void PrefsContainerSaver::LoadOnStart() {
    // The check keeps a repeated call from connecting twice and loading twice per scene. Because
    // the connection is made after the start wait, a scene load during that wait causes no extra
    // load.
    if (!sceneLoaded_.Connected())
        sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect([this](platform::Scene, platform::LoadSceneMode) {
            if (!loadOnSceneLoaded) return;
            if (waitFrames <= 0) {
                Load();
                return;
            }
            StartRoutine(WaitThenReload(waitFrames));
        });
    if (loadOnStart) {
        Load();
        return;
    }
    loaded_ = true;  // this run's contents replace the stored text
}

platform::Routine PrefsContainerSaver::WaitThenReload(std::int32_t frames) {
    co_await platform::WaitFrames(frames);
    Load();
}

void PrefsContainerSaver::HandleFocus(bool focus) {
    if (focus && loadOnFocusGained) Load();
    if (!focus && saveOnFocusLost) Save();
}

void PrefsContainerSaver::Update() {
    // The reference is weak, so it reads empty once the bus is gone and the polling can join the
    // next one.
    if (bus_) return;
    const GameCore* core = GameCore::Instance();
    if (core && core->Bus()) Attach(core->Bus());
}

void PrefsContainerSaver::Attach(framework::EventManager* bus) {
    // Attaching the same bus again changes nothing, and a different bus replaces the old
    // subscription, so one save point does not run the save twice.
    if (bus_.Get() == bus) return;
    if (bus_) bus_->Unsubscribe<BeforeSaveEvent>(this, &PrefsContainerSaver::OnBeforeSave);
    bus_ = bus;
    if (bus_) bus_->Subscribe<BeforeSaveEvent>(this, &PrefsContainerSaver::OnBeforeSave);
}

bool PrefsContainerSaver::Load() {
    IInventoryItemContainer* served = container();
    if (!served) return false;
    if (ContainerStorageGuard::OwnsLoad(&GetGameObject(), ContainerStorageGuard::ContainerKey(served->UniqueName()))) {
        // The station's storage restores these contents itself.
        loaded_ = true;
        return true;
    }
    const std::string key = saveName();
    if (!PrefsStore::HasKey(key)) {
        platform::Log::Warning("No serialized data found with key " + key, this);
        loaded_ = true;
        return true;
    }
    const std::string text = PrefsStore::GetString(key);
    auto model = ParseContainerModel(text);
    if (!model) {
        const std::string side = PrefsStore::KeepUnreadable(key, text);
        platform::Log::Error("The saved container under " + key + " does not parse; it is kept under " + side, this);
        // loaded_ is left as it was; this flag alone lets Save through, under its stricter rule.
        loadFailed_ = true;
        return false;
    }
    std::vector<std::string> corrections;
    // The next save overwrites the stored text with the corrected contents, which is why the
    // unchanged text is copied aside when anything was corrected.
    RestoreInto(*model, *served, &corrections);
    if (!corrections.empty())
        platform::Log::Warning("The saved container under " + key +
                                   " holds values the game cannot make; they were brought into range and the text is "
                                   "kept under " +
                                   PrefsStore::KeepUnreadable(key, text),
                               this);
    loaded_ = true;
    loadFailed_ = false;
    platform::Log::Info("Loaded container " + key, this);
    return true;
}

bool PrefsContainerSaver::Save() {
    IInventoryItemContainer* served = container();
    if (!served || (!loaded_ && !loadFailed_)) return false;
    if (ContainerStorageGuard::Present(&GetGameObject())) return false;
    if (loadFailed_) {
        // After a failed load, a box with ten empty cells writes nothing, while one item in any
        // cell is enough to replace the stored text.
        bool holds = false;
        for (const auto& cell : served->Items()) holds = holds || static_cast<bool>(cell);
        if (!holds) return false;
    }
    PrefsStore::SetString(saveName(), ToJson(SerializeContainerModel(*served)));
    platform::Log::Info("Saved container " + saveName(), this);
    return true;
}

void PrefsContainerSaver::OnBeforeSave(const BeforeSaveEvent&) {
    // Logged here so that the exception does not travel back into the bus while it is delivering
    // the event.
    try {
        Save();
    } catch (const std::exception& error) {
        platform::Log::Error("Saving container " + saveName() + " failed: " + error.what(), this);
    }
}

} // namespace game
