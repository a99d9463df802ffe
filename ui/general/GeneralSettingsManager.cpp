/*
 * Feeds one settings asset into the engine and registers the JSON reader that fills such assets.
 * On creation the manager enables the cursor, publishes the assertion switch in the running
 * engine's slot and sets the log level, using one shared set of defaults when no asset is
 * assigned. Current falls back to those same defaults, so its callers need no null check.
 */
#include "ui/general/GeneralSettingsManager.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"

namespace game::general {
namespace {

// The engine's assertion switch lives in the running engine's slot.
struct AssertSwitch {
    bool raise = false;
};

const GeneralSettings& Defaults() {
    static const GeneralSettings defaults;
    return defaults;
}

}  // namespace

// Reads the engine's slot and not the manager, so it answers false until a manager has applied its
// settings or when no engine runs.
bool GeneralSettingsManager::RaiseAssertExceptions() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    const AssertSwitch* value = engine ? engine->Instance<AssertSwitch>() : nullptr;
    return value && value->raise;
}

const GeneralSettings& GeneralSettingsManager::Current() {
    const GeneralSettingsManager* manager = instance();
    const GeneralSettings* asset = manager ? manager->settings.Get() : nullptr;
    return asset ? *asset : Defaults();
}

void GeneralSettingsManager::OnCreated() {
    ManagerBase::OnCreated();
    const GeneralSettings& applied = settings ? *settings : Defaults();
    applied.defaultCursor.Enable();
    static AssertSwitch raised{true};
    static AssertSwitch quiet{false};
    // The slot is given a pointer, so both values are statics that outlive this call.
    platform::Engine::Current().SetInstance<AssertSwitch>(applied.raiseAssertExceptions ? &raised : &quiet);
    TessaryLogger::SetLogLevel(applied.logLevel);
}

void GeneralSettings::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<GeneralSettings>(
        std::string(platform::TypeOf<GeneralSettings>().fullName),
        [](const nlohmann::json& fields, GeneralSettings& asset) {
            if (auto it = fields.find("defaultCursor"); it != fields.end() && it->is_object()) {
                if (auto t = it->find("texture"); t != it->end() && t->is_string())
                    asset.defaultCursor.texture = platform::Resources::Load<platform::Object>(t->get<std::string>());
                // A given hotspot replaces both coordinates: {"x": 4} alone yields (4, 0).
                if (auto h = it->find("hotspot"); h != it->end() && h->is_object())
                    asset.defaultCursor.hotspot = {h->value("x", 0.0f), h->value("y", 0.0f)};
                asset.defaultCursor.cursorMode = static_cast<platform::CursorMode>(it->value("cursorMode", 0));
            }
            // An absent key falls back to the field's present value: a file with only
            // audioSourceCount 16 leaves a fresh asset's distance at 10.
            asset.triggerUseDistance = fields.value("triggerUseDistance", asset.triggerUseDistance);
            asset.logLevel = static_cast<TessaryLogger::LogLevel>(fields.value("logLevel", static_cast<int>(asset.logLevel)));
            asset.audioSourceCount = fields.value("audioSourceCount", asset.audioSourceCount);
            asset.raiseAssertExceptions = fields.value("raiseAssertExceptions", asset.raiseAssertExceptions);
        });
}

}  // namespace game::general
