#pragma once
// The scene's holder of the inventory settings asset (found in the scene on
// first use). When it wakes it hands the items model the layer and pick-up
// switches of its asset. Readers ask Current() each time, so a changed asset
// takes effect at once.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ManagerBase.h"
#include "screens/inventory/InventorySettingsDatabase.h"

namespace game::inventory {

class InventorySettingsManager : public general::ManagerBase<InventorySettingsManager> {
    HF_TYPE_BODY(InventorySettingsManager)
public:
    // The asset (owned by the asset database).
    platform::WeakRef<InventorySettingsDatabase> settings;

    InventorySettingsDatabase* GetSettings() const { return settings.Get(); }
    void SetSettings(InventorySettingsDatabase* value);

    // The manager's asset, else a fresh asset's defaults.
    static const InventorySettingsDatabase& Current();

protected:
    void OnCreated() override;
};
HF_TYPE(InventorySettingsManager, "Tessary.Inventory.InventorySettingsManager", HF_BASES(platform::Behaviour))
HF_RECORD(InventorySettingsManager, settings)

}  // namespace game::inventory
