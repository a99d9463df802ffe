#pragma once
// The dialog that lists what the raiders stole from the home. The home's
// building assistant asks for it when the home starts and after a raid; it
// shows only while the stolen list holds something. Showing it lists the
// stolen stacks in its collection ("RaiderAttack"), turns a fresh raid (60)
// into a seen one (70) and forgets the stolen list, so the next start shows
// nothing. The title tells a fresh raid from an older list.

#include <cstdint>
#include <memory>

#include "game/items/collections/ICollectionHolder.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

class RaiderAttackDialog : public platform::Behaviour, public ICollectionHolder {
    HF_TYPE_BODY(RaiderAttackDialog)
public:
    static constexpr const char* kCollectionName = "RaiderAttack";
    static constexpr const char* kFreshTitle = "Raiders/DialogAttack_Title1";
    static constexpr const char* kOlderTitle = "Raiders/DialogAttack_Title2";
    static constexpr std::int32_t kRaided = 60;
    static constexpr std::int32_t kRaidSeen = 70;

    std::uint32_t slots = 6;
    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Button> closeButton;

    RaiderAttackDialog();
    ~RaiderAttackDialog() override;

    ItemCollectionBase* HeldCollection() const override { return stolen_.get(); }
    bool IsVisible() const;
    // Shows the dialog when the raiders stole something; true when it did.
    bool ShowIfAny();
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShown();
    void ClearItems();

    std::unique_ptr<ItemCollectionBase> stolen_;
};
HF_TYPE(RaiderAttackDialog, "Survival.Raiders.RaiderAttackDialog", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RaiderAttackDialog, slots, titleText, closeButton)

}  // namespace game::inventory
