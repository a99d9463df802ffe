#include "ui/general/GeneralSettingsManager.h"

namespace game::general {

const GeneralSettings& GeneralSettingsManager::Current() {
    static const GeneralSettings defaults;
    const GeneralSettingsManager* manager = instance();
    return manager && manager->settings ? *manager->settings : defaults;
}

void GeneralSettingsManager::OnCreated() {
    ManagerBase::OnCreated();
    if (!settings) return;
    settings->defaultCursor.Enable();
    raiseAssertExceptions = settings->raiseAssertExceptions;
    TessaryLogger::logLevel = settings->logLevel;
}

}  // namespace game::general
