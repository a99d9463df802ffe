#include "game/locations/noise/SaverLoaderNoise.h"

#include <exception>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/noise/NoiseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace game {

std::string SaverLoaderNoise::GetSaveData() {
    const NoiseController* noise = GetComponent<NoiseController>();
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
    NoiseState state;
    const auto maxLevel = pairs.Int("maxNoiseLevel");
    const auto clearTime = pairs.Int("timeClearNoiseLevel");
    const auto level = pairs.Int("noiseLevel");
    const auto waves = pairs.Int("activatedWaves");
    if (!maxLevel || !clearTime || !level || !waves) {
        platform::Log::Error("[Noise] The saved noise under " + Key() + " lacks a number: it is not restored", this);
        return;
    }
    state.maxNoiseLevel = static_cast<std::int32_t>(*maxLevel);
    state.timeClearNoiseLevel = *clearTime;
    state.noiseLevel = static_cast<std::int32_t>(*level);
    state.activatedWaves = static_cast<std::int32_t>(*waves);
    noise->RestoreState(state);
}

void SaverLoaderNoise::Store() {
    if (!PrefsStore::Tables() || key_.empty()) return;
    const std::string text = GetSaveData();
    if (!text.empty()) PrefsStore::SetString(Key(), text);
}

void SaverLoaderNoise::Awake() {
    key_ = kKeyPrefix + GetGameObject().GetScene().name;
    if (PrefsStore::Tables()) LoadData(PrefsStore::GetString(Key()));
}

void SaverLoaderNoise::OnEnable() {
    if (framework::EventManager* bus = InteractableObject::Bus()) onBeforeSave_.Subscribe(*bus);
}

void SaverLoaderNoise::OnDisable() {
    if (onBeforeSave_.IsSubscribed()) onBeforeSave_.Unsubscribe();
}

void SaverLoaderNoise::OnDestroy() { Store(); }

} // namespace game
