/*
 * Carries the state of shortcuts and roof triggers between the scene and the preferences. The base
 * class builds the key on waking and hands the stored text to the derived LoadData; Store asks the
 * derived GetSaveData for the text to write. Loading only leaves values on the neighbouring
 * component, which applies them in its own Start, so the load has to come before that.
 */
#include "game/locations/shortcuts/ShortCutSavers.h"

#include <exception>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/shortcuts/ShortCut_TaunCity.h"
#include "game/locations/shortcuts/TaunCity_RoofHide.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {

void PrefsKeptSaver::Awake() {
    // Prefix "RoofSave", scene "Town" and object "Trigger" give "RoofSaveTown/Trigger". Savers of
    // one kind in one scene need different object names, or they share one text.
    key_ = std::string(Prefix()) + GetGameObject().GetScene().name + "/" + GetGameObject().Name();
    if (PrefsStore::Tables()) LoadData(PrefsStore::GetString(key_));
}

void PrefsKeptSaver::Store() {
    // The key is empty until Awake has run, and nothing may be written under an empty key.
    if (!PrefsStore::Tables() || key_.empty() || DontSave) return;
    const std::string text = GetSaveData();
    // An empty text means the component is absent; the text stored earlier then stays as it was.
    if (!text.empty()) PrefsStore::SetString(key_, text);
}

void PrefsKeptSaver::OnEnable() {
    if (framework::EventManager* bus = InteractableObject::Bus()) onBeforeSave_.Subscribe(*bus);
}

void PrefsKeptSaver::OnDisable() {
    // OnEnable may have found no bus, so there may be no subscription to end.
    if (onBeforeSave_.IsSubscribed()) onBeforeSave_.Unsubscribe();
}

void PrefsKeptSaver::OnDestroy() { Store(); }

std::optional<SavedPairs> PrefsKeptSaver::Read(const std::string& jsonData) {
    if (IsNothing(jsonData)) return std::nullopt;
    // A parse error stops here, so that a damaged text costs the object its saved state and does
    // not break its waking.
    try {
        return FromJson(jsonData);
    } catch (const std::exception& error) {
        platform::Log::Error("[Locations] The saved state under " + key_ + " does not read: " + error.what(), this);
        return std::nullopt;
    }
}

namespace {

// The saved index under `name`: none (logged) when it is missing or not a number.
std::optional<std::int32_t> SavedIndex(const SavedPairs& pairs, const char* name, const std::string& key,
                                       const platform::Object* who) {
    const std::optional<std::int64_t> index = pairs.Int(name);
    if (!index) {
        const std::string* text = pairs.Find(name);
        platform::Log::Error("[Locations] The saved index under " + key + " is not a number (\"" +
                                 (text ? *text : std::string()) + "\"): the object stays unbound",
                             who);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*index);
}

}  // namespace

std::string SaverLoaderShortCut::GetSaveData() {
    const auto* shortcut = GetComponent<ShortCut_TaunCity>();
    if (!shortcut) return {};
    SavedPairs pairs;
    pairs.SetInt("ShortCutID", shortcut->index);
    pairs.SetBool("ShortCutState", shortcut->IsOpened());
    return ToJson(pairs);
}

void SaverLoaderShortCut::LoadData(const std::string& jsonData) {
    auto* shortcut = GetComponent<ShortCut_TaunCity>();
    // The component is looked up first: without it the text is not even parsed, and past the next
    // check the pointer is known to be set.
    const std::optional<SavedPairs> pairs = shortcut ? Read(jsonData) : std::nullopt;
    if (!pairs) return;
    const std::optional<std::int32_t> index = SavedIndex(*pairs, "ShortCutID", Key(), this);
    if (!index) {
        // Replaces an index set in the scene too, so Start skips the binding.
        shortcut->index = -1;
        return;
    }
    shortcut->index = *index;
    // A saved opened shortcut goes straight to opened once bound on its first frame.
    if (pairs->Bool("ShortCutState").value_or(false)) shortcut->RestoreOpened();
}

std::string SaverLoaderSimpleRoof::GetSaveData() {
    const auto* hide = GetComponent<TaunCity_RoofHide>();
    if (!hide) return {};
    SavedPairs pairs;
    pairs.SetInt("RoofID", hide->roofIndex);
    pairs.SetBool("RoofState", hide->Used());
    return ToJson(pairs);
}

void SaverLoaderSimpleRoof::LoadData(const std::string& jsonData) {
    auto* hide = GetComponent<TaunCity_RoofHide>();
    const std::optional<SavedPairs> pairs = hide ? Read(jsonData) : std::nullopt;
    if (!pairs) return;
    const std::optional<std::int32_t> index = SavedIndex(*pairs, "RoofID", Key(), this);
    // The hidden flag counts only together with a readable index; a missing flag reads as not
    // hidden.
    hide->Restore(index.value_or(-1), index && pairs->Bool("RoofState").value_or(false));
}

} // namespace game
