/*
 * Moves one collection between memory and the preferences store. Start leads, at once or after a
 * frame wait, to LoadOnStart; scene loads and focus gains can load again, while save events and
 * focus losses lead to Save. Load and Save share two flags: loaded_ says the stored text no longer
 * needs reading, loadFailed_ that it could not be parsed. Save consults both, so a load has to
 * settle them before anything is written.
 */
#include "game/items/collections/PrefsCollectionSaver.h"

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/SaveEvents.h"
#include "game/items/collections/CollectionSerialization.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/collections/IItemsSerializer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/TessaryLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {

PrefsCollectionSaver::PrefsCollectionSaver(ItemCollectionBase& collection, framework::EventManager* bus)
    : collection_(collection), bus_(bus), serializer_(std::make_unique<JsonItemsSerializer>()) {
    if (bus_) bus_->Subscribe<BeforeSaveEvent>(this, &PrefsCollectionSaver::OnBeforeSave);
}

// The bus holds its subscribers weakly: the subscription ends with the saver,
// and the bus may already be gone. A load still waiting must not run.
PrefsCollectionSaver::~PrefsCollectionSaver() {
    sceneLoaded_.Disconnect();
    if (scheduler_ && waiting_.IsRunning()) scheduler_->Stop(waiting_);
}

void PrefsCollectionSaver::CreateSerializer() { serializer_ = std::make_unique<JsonItemsSerializer>(); }

void PrefsCollectionSaver::SetSerializer(std::unique_ptr<IItemsSerializer> serializer) {
    // A null argument keeps the present serializer, so serializer_ is never null when Load and
    // Save use it.
    if (serializer) serializer_ = std::move(serializer);
}

void PrefsCollectionSaver::Start(platform::FrameScheduler* scheduler) {
    // A second wait would overwrite the handle of the first, and the destructor could then stop
    // only the newer one.
    if (waiting_.IsRunning()) return;  // already starting
    scheduler_ = scheduler;
    // With waitFrames 3 and a scheduler the load comes three frames later; with 0 or a null
    // scheduler it runs inside this call.
    if (waitFrames <= 0 || !scheduler) {
        LoadOnStart();
        return;
    }
    waiting_ = scheduler->Start(WaitThenLoad(waitFrames), this);
}

platform::Routine PrefsCollectionSaver::WaitThenLoad(std::int32_t frames) {
    co_await platform::WaitFrames(frames);
    // The destructor stops this routine, so the saver still lives here.
    LoadOnStart();
}

void PrefsCollectionSaver::LoadOnStart() {
    FollowSceneLoads();
    if (loadOnStart) {
        Load();
        return;
    }
    // Setting the flag is what lets Save write, since it refuses while neither flag is set.
    loaded_ = true;  // the stored text is not read: this run's contents replace it
}

void PrefsCollectionSaver::FollowSceneLoads() {
    // Scene loads are the running engine's; a saver outside one has none to follow.
    if (sceneLoaded_.Connected() || !platform::Engine::CurrentOrNull()) return;
    sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect(
        [this](platform::Scene, platform::LoadSceneMode) { OnSceneLoaded(); });
}

void PrefsCollectionSaver::OnSceneLoaded() {
    // This happens even when loadOnSceneLoaded is off, and it replaces a serializer given through
    // SetSerializer.
    CreateSerializer();
    if (!loadOnSceneLoaded) return;
    if (waitFrames <= 0 || !scheduler_) {
        Load();
        return;
    }
    // The start-up wait and the reload wait share waiting_, so a scene load during either one
    // starts no other.
    if (!waiting_.IsRunning()) waiting_ = scheduler_->Start(WaitThenReload(waitFrames), this);
}

platform::Routine PrefsCollectionSaver::WaitThenReload(std::int32_t frames) {
    co_await platform::WaitFrames(frames);
    Load();
}

void PrefsCollectionSaver::HandleFocus(bool focus) {
    if (focus && loadOnFocusGained) Load();
    if (!focus && saveOnFocusLost) Save();
}

void PrefsCollectionSaver::Attach(framework::EventManager* bus) {
    // Attaching the same bus again changes nothing; a different one is subscribed to only after
    // the old subscription is dropped.
    if (bus_.Get() == bus) return;
    if (bus_) bus_->Unsubscribe<BeforeSaveEvent>(this, &PrefsCollectionSaver::OnBeforeSave);
    bus_ = bus;
    if (bus_) bus_->Subscribe<BeforeSaveEvent>(this, &PrefsCollectionSaver::OnBeforeSave);
}

std::string PrefsCollectionSaver::saveName() const { return CollectionSaveKey(collection_.collectionName); }

bool PrefsCollectionSaver::Load() {
    if (ContainerStorageGuard::OwnsLoad(owner.Get(), ContainerStorageGuard::CollectionKey(collection_.collectionName))) {
        // The station's storage restores these contents itself.
        loaded_ = true;
        return true;
    }
    const std::string key = saveName();
    // Having no stored text counts as a finished load, otherwise a new player's collection could
    // never be saved.
    if (!PrefsStore::HasKey(key)) {
        platform::Log::Warning("No serialized data found with key " + key);
        loaded_ = true;
        return true;
    }
    const std::string text = PrefsStore::GetString(key);
    auto model = serializer_->DeserializeCollection(text);
    if (!model) {
        const std::string side = PrefsStore::KeepUnreadable(key, text);
        platform::Log::Error("The saved collection under " + key + " does not parse; it is kept under " + side);
        // loaded_ keeps its value here, so after an earlier good load both flags are set; Save
        // therefore tests loadFailed_ separately.
        loadFailed_ = true;
        return false;
    }
    std::vector<std::string> corrections;
    RestoreInto(*model, collection_, &corrections);
    if (!corrections.empty()) {
        // The next save writes the corrected values: the saved text goes aside first.
        std::string message = "The saved collection under " + key + " holds values the game cannot make (";
        // The separator goes before every entry but the first: corrections "a" and "b" read "a;
        // b".
        for (std::size_t i = 0; i < corrections.size(); ++i) message += (i ? "; " : "") + corrections[i];
        platform::Log::Warning(message + "); they were brought into range and the text is kept under " +
                               PrefsStore::KeepUnreadable(key, text));
    }
    loaded_ = true;
    loadFailed_ = false;
    TessaryLogger::LogVerbose("Loaded collection " + collection_.collectionName, &collection_);
    return true;
}

bool PrefsCollectionSaver::Save() {
    // The container's storage is in charge of these contents, so this saver leaves the writing to
    // it.
    if (ContainerStorageGuard::Present(owner.Get())) return false;
    if (!loaded_ && !loadFailed_) return false;  // the saved text has not been read yet
    // After a failed load an empty collection would wipe out the unread text; once it holds an
    // item, saving goes ahead and replaces that text.
    if (loadFailed_ && collection_.IsEmpty()) return false;
    PrefsStore::SetString(saveName(), serializer_->SerializeCollection(collection_));
    TessaryLogger::LogVerbose("Saved collection " + collection_.collectionName, &collection_);
    return true;
}

void PrefsCollectionSaver::OnBeforeSave(const BeforeSaveEvent&) {
    // One saver that fails must not keep the others from writing.
    try {
        Save();
    } catch (const std::exception& error) {
        platform::Log::Error("Saving collection " + collection_.collectionName + " failed: " + error.what());
    }
}

}  // namespace game
