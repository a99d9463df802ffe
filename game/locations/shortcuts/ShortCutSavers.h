#pragma once
// The saved state of a location's shortcuts and roof triggers: the registry
// index and the opened (hidden) flag, under the keys "ShortCutID" and
// "ShortCutState" ("RoofID" and "RoofState"). Until the location saver keeps such scene savers in its record,
// each text is kept in the preferences under its prefix + the scene's name +
// "/" + the object's name: written at every save point and when the location
// goes (unless DontSave is set), read back when it wakes. A text that does not read, or an index that
// is not a number, is logged and leaves the object unbound.

#include <optional>
#include <string>

#include "game/core/state/BeforeSaveHandler.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The keeping of a scene saver's text in the preferences.
class PrefsKeptSaver : public SaverLoaderObjectBase {
    HF_TYPE_BODY(PrefsKeptSaver)
public:
    const std::string& Key() const { return key_; }
    void Store();

protected:
    virtual const char* Prefix() const = 0;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The pairs of a stored text; none (logged) when it does not read.
    std::optional<SavedPairs> Read(const std::string& jsonData);

private:
    std::string key_;
    BeforeSaveHandler onBeforeSave_{*this, [this] { Store(); }};
};
HF_TYPE(PrefsKeptSaver, "Survival.Locations.PrefsKeptSaver", HF_BASES(SaverLoaderObjectBase), .module = "Game",
        .creatable = false)
HF_RECORD_DERIVED(PrefsKeptSaver, SaverLoaderObjectBase)

class SaverLoaderShortCut : public PrefsKeptSaver {
    HF_TYPE_BODY(SaverLoaderShortCut)
public:
    std::string GetSaveData() override;
    void LoadData(const std::string& jsonData) override;

protected:
    const char* Prefix() const override { return "ShortCutSave"; }
};
HF_TYPE(SaverLoaderShortCut, "Survival.Locations.SaverLoaderShortCut", HF_BASES(PrefsKeptSaver), .module = "Game")
HF_RECORD_DERIVED(SaverLoaderShortCut, PrefsKeptSaver)

class SaverLoaderSimpleRoof : public PrefsKeptSaver {
    HF_TYPE_BODY(SaverLoaderSimpleRoof)
public:
    std::string GetSaveData() override;
    void LoadData(const std::string& jsonData) override;

protected:
    const char* Prefix() const override { return "RoofSave"; }
};
HF_TYPE(SaverLoaderSimpleRoof, "Survival.Locations.SaverLoaderSimpleRoof", HF_BASES(PrefsKeptSaver), .module = "Game")
HF_RECORD_DERIVED(SaverLoaderSimpleRoof, PrefsKeptSaver)

} // namespace game
