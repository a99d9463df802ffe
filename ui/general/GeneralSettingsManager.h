#pragma once
// Holds the general settings and applies them when it wakes: enables the
// default cursor, sets the assertion switch and the package log level. Its
// object is also the parent of every object pool's root.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/GeneralSettings.h"
#include "ui/general/ManagerBase.h"

namespace game::general {

class GeneralSettingsManager : public ManagerBase<GeneralSettingsManager> {
    HF_TYPE_BODY(GeneralSettingsManager)
public:
    // The asset (owned by the asset database); a fresh asset's defaults apply without one.
    platform::WeakRef<GeneralSettings> settings;

    // Whether failed assertions of the package raise exceptions (the last applied settings').
    static bool RaiseAssertExceptions();

    // The manager's settings, or a fresh asset's defaults without either.
    static const GeneralSettings& Current();

protected:
    void OnCreated() override;
};
HF_TYPE(GeneralSettingsManager, "Tessary.General.GeneralSettingsManager", HF_BASES(platform::Behaviour))
HF_RECORD(GeneralSettingsManager, settings)

}  // namespace game::general
