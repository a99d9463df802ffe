#pragma once
// Holds the general settings and applies them when it wakes: enables the
// default cursor, keeps the assertion switch and sets the package log level.
// Its object is also the parent of every object pool's root.

#include <memory>

#include "ui/general/GeneralSettings.h"
#include "ui/general/ManagerBase.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class GeneralSettingsManager : public ManagerBase<GeneralSettingsManager> {
    HF_TYPE_BODY(GeneralSettingsManager)
public:
    // Shared with the content that loaded it; never null (a fresh asset by default).
    std::shared_ptr<const GeneralSettings> settings = std::make_shared<GeneralSettings>();

    // Whether failed assertions of the package raise exceptions (the last applied settings').
    static inline bool raiseAssertExceptions = false;

    // The settings of the manager, or a fresh asset's defaults without one.
    static const GeneralSettings& Current();

protected:
    void OnCreated() override;
};
HF_TYPE(GeneralSettingsManager, "Tessary.General.GeneralSettingsManager", HF_BASES(platform::Behaviour))

}  // namespace game::general
