#pragma once
// A battle pass reward cell in one of three looks: available (lit, with the
// "Green" background and style, collect button shown and live), collected (lit,
// with the collected background and marks, no button), or locked (dimmed, no
// button, with the lock while premium is not bought).

#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/battlepass/BattlePassViewBases.h"
#include "screens/hud/meta/RarityStyleCatalog.h"

namespace game::hud {

class BattlePassRewardStateCell : public BattlePassRewardView {
    HF_TYPE_BODY(BattlePassRewardStateCell)
public:
    static constexpr const char* kAvailableStyle = "Green";

    platform::WeakRef<platform::Image> background;
    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> tint;
    platform::WeakRef<platform::Image> rarityFrame;
    platform::WeakRef<platform::Image> lockIcon;
    platform::WeakRef<platform::Image> dimOverlay;
    platform::WeakRef<platform::Image> checkMark;
    platform::WeakRef<platform::Image> collectedMark;
    platform::WeakRef<platform::GameObject> availableGlow;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> countText;
    platform::WeakRef<platform::Text> hintText;
    platform::WeakRef<platform::Button> collectButton;
    platform::Sprite* collectedSprite = nullptr;
    // The shipped catalogue when not set.
    const RarityStyleCatalog* catalog = nullptr;

    void UpdateHandler() override;

protected:
    void InitializeHandler(BattlePassRewardEntity* previous, BattlePassRewardEntity* next) override;

private:
    const RarityStyleCatalog* Catalog() const;
};
HF_TYPE(BattlePassRewardStateCell, "Survival.UI.BattlePass.BattlePassRewardStateCell",
        HF_BASES(BattlePassRewardView), .module = "Game")
HF_RECORD_DERIVED(BattlePassRewardStateCell, BattlePassRewardView, background, frame, tint, rarityFrame, lockIcon, dimOverlay, checkMark,
          collectedMark, availableGlow, nameText, countText, hintText, collectButton, collectedSprite, catalog)

}  // namespace game::hud
