#pragma once
// The saved noise of a raid location, beside its NoiseController: the cap,
// the clear time, the level and the waves made, under keys of the same
// names. Until the location saver keeps such scene savers in its record, the
// text is kept in the preferences under "NoiseSave" + the scene's name:
// written at every save point and when the location goes, read back before
// the controller's first frame.

#include <string>

#include "game/core/state/BeforeSaveHandler.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SaverLoaderNoise : public SaverLoaderObjectBase {
    HF_TYPE_BODY(SaverLoaderNoise)
public:
    static constexpr const char* kKeyPrefix = "NoiseSave";

    std::string GetSaveData() override;
    // A text that does not read, or a key missing or not a number, is logged
    // and leaves the state as it was.
    void LoadData(const std::string& jsonData) override;
    // The key of the scene this saver woke in (the scene that goes, when it is destroyed).
    const std::string& Key() const { return key_; }
    void Store();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string key_;
    BeforeSaveHandler onBeforeSave_{*this, [this] { Store(); }};
};
HF_TYPE(SaverLoaderNoise, "Noise.SaverLoaderNoise", HF_BASES(SaverLoaderObjectBase), .module = "Game")
HF_RECORD_DERIVED(SaverLoaderNoise, SaverLoaderObjectBase)

} // namespace game
