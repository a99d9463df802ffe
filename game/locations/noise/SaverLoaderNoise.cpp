/*
 * Carries the noise state between the NoiseController on the same object and a text in the
 * preferences. Awake fixes the key and loads, which must come before the controller's Start acts
 * on the state. Store writes the text back on the before-save event while this is enabled, and
 * once more on destruction.
 */
#include "game/locations/noise/SaverLoaderNoise.h"

#include <exception>
#include <type_traits>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/noise/NoiseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {

std::string SaverLoaderNoise::GetSaveData() {
    const NoiseController* noise = GetComponent<NoiseController>();
    // An empty text means there is no controller; Store then skips the write and the earlier save
    // stays.
    if (!noise) return {};
    const NoiseState& state = noise->State();
    SavedPairs pairs;
    pairs.SetInt("maxNoiseLevel", state.maxNoiseLevel);
    pairs.SetInt("timeClearNoiseLevel", state.timeClearNoiseLevel);
    pairs.SetInt("noiseLevel", state.noiseLevel);
    pairs.SetInt("activatedWaves", state.activatedWaves);
    return ToJson(pairs);
}

void SaverLoaderNoise::LoadData(const std::string& jsonData) {
    NoiseController* noise = GetComponent<NoiseController>();
    if (!noise || IsNothing(jsonData)) return;
    SavedPairs pairs;
    try {
        pairs = FromJson(jsonData);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[Noise] The saved noise under ") + Key() + " does not read: " + error.what(),
                             this);
        return;
    }
    if (pairs.Empty()) return;
    // Each saved number overwrites its own; a missing one keeps the
    // controller's, and one that does not read is logged and left as well.
    NoiseState state = noise->State();
    // Generic because the clear time has 64 bits and the other numbers 32; each value is cast to
    // the type of its field.
    const auto apply = [&](const char* key, auto& into) {
        if (!pairs.Has(key)) return;
        const auto value = pairs.Int(key);
        if (!value) {
            platform::Log::Error(std::string("[Noise] The saved ") + key + " under " + Key() +
                                     " is not a number: it is not restored",
                                 this);
            return;
        }
        into = static_cast<std::remove_reference_t<decltype(into)>>(*value);
    };
    apply("maxNoiseLevel", state.maxNoiseLevel);
    apply("timeClearNoiseLevel", state.timeClearNoiseLevel);
    apply("noiseLevel", state.noiseLevel);
    apply("activatedWaves", state.activatedWaves);
    // Handed over in one piece after all keys were tried, so the controller never holds a
    // half-applied state.
    noise->RestoreState(state);
}

void SaverLoaderNoise::Store() {
    // The key is empty until Awake has run, and nothing may be stored under an empty name.
    if (!PrefsStore::Tables() || key_.empty()) return;
    const std::string text = GetSaveData();
    if (!text.empty()) PrefsStore::SetString(Key(), text);
}

void SaverLoaderNoise::Awake() {
    // Built once and kept, so the later write uses the same key as this read. A scene named "Yard"
    // gives "NoiseSaveYard".
    key_ = kKeyPrefix + GetGameObject().GetScene().name;
    if (PrefsStore::Tables()) LoadData(PrefsStore::GetString(Key()));
}

void SaverLoaderNoise::OnEnable() {
    // With no bus there is no subscription, and the state is then written only on destruction.
    if (framework::EventManager* bus = InteractableObject::Bus()) onBeforeSave_.Subscribe(*bus);
}

void SaverLoaderNoise::OnDisable() {
    // OnEnable may have found no bus, so there can be nothing to undo.
    if (onBeforeSave_.IsSubscribed()) onBeforeSave_.Unsubscribe();
}

void SaverLoaderNoise::OnDestroy() { Store(); }

} // namespace game
