#pragma once
// The window a repair kit opens from the bag: it lists what the kit can mend
// (kit 352 weapons, kit 353 clothes but never bags), shows the chosen item's
// name, what a repair gives back and what it costs for good, and repairs it
// for one kit. The last kit used up leaves the button off.
//
// The scene's one kit window is Current() while it lives. The kit and the
// chosen item are held weakly: a kit the player no longer holds repairs
// nothing. Rows are buttons made from the row template, destroyed at each
// showing, so no item copies are made for the list.

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/mechanisms/KitRepairMaths.h"

namespace game {
class InventoryItemBase;
}

namespace game::inventory {

class RepairWindow : public platform::Behaviour {
    HF_TYPE_BODY(RepairWindow)
public:
    static constexpr std::uint32_t kWeaponKit = 352;
    static constexpr std::uint32_t kClothesKit = 353;
    static constexpr const char* kRestoreKey = "RepairKit_Popup/RepairRestore_Label";
    static constexpr const char* kNonRepairKey = "RepairKit_Popup/NonRepair_Label";
    static constexpr const char* kLoseKey = "RepairKit_Popup/RepairLose_Label";
    static constexpr const char* kMaxDurabilityKey = "RepairKit_Popup/MaxDurability_Label";

    std::int32_t lossPerRepair = 10;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> restoreLabel;
    platform::WeakRef<platform::Text> loseLabel;
    platform::WeakRef<platform::Button> repairButton;
    platform::WeakRef<platform::Button> closeButton;
    // The kit in use: its icon and how many are left.
    platform::WeakRef<platform::Image> kitIcon;
    platform::WeakRef<platform::Text> kitCount;
    // An inactive button with a Text child; one copy per listed item under rowContainer.
    platform::WeakRef<platform::Button> rowTemplate;
    platform::WeakRef<platform::GameObject> rowContainer;
    // Played once at full volume after each repair, when both are set.
    platform::WeakRef<platform::AudioClip> repairSound;
    platform::WeakRef<platform::AudioSource> audioSource;

    ~RepairWindow() override;
    static RepairWindow* Current();

    // Sets the kit and shows the window.
    void Open(InventoryItemBase& kit);
    void Hide();
    bool IsVisible() const;
    // Rebuilds the list and the info; what the window's shown step runs.
    void Refresh();
    void Select(InventoryItemBase* item);
    bool IsRepairable() const;
    bool CanRepair() const;
    // True when the chosen item was repaired and one kit spent.
    bool Repair();

    InventoryItemBase* Kit() const { return kit_.Get(); }
    InventoryItemBase* Selected() const { return selected_.Get(); }
    std::vector<InventoryItemBase*> Listed() const;
    std::size_t RowCount() const { return rows_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Row {
        platform::WeakRef<platform::GameObject> object;
        platform::WeakRef<InventoryItemBase> item;
    };
    void OnRepairClicked() { Repair(); }
    void OnShown() { Refresh(); }
    void ClearRows();
    void AddRow(InventoryItemBase* item);
    void RepaintRows();
    void RefreshInfo();
    void RefreshKit();
    KitRepairMaths MathsOf(const InventoryItemBase& item) const;

    platform::WeakRef<InventoryItemBase> kit_;
    platform::WeakRef<InventoryItemBase> selected_;
    std::vector<Row> rows_;
};
HF_TYPE(RepairWindow, "Survival.Repair.RepairWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RepairWindow, lossPerRepair, nameText, icon, restoreLabel, loseLabel, repairButton, closeButton, kitIcon,
          kitCount, rowTemplate, rowContainer, repairSound, audioSource)

}  // namespace game::inventory
