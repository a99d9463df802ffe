#pragma once
// The box's name and, when `showCount` is set, the number owned; it follows
// the owned number while shown.

#include <optional>

#include "screens/lootbox/LootboxPanel.h"

namespace platform {
class Text;
}

namespace game::lootbox {

class LootboxTitleView : public LootboxPanel {
    HF_TYPE_BODY(LootboxTitleView)
public:
    void Initialize(const LootboxConfig& config) override;

    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::Text> count;
    bool showCount = true;

protected:
    using LootboxPanel::Initialize;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Show(const OwnedLootbox& owned);
    void OnChanged(const OwnedLootbox& owned);

    std::optional<LootboxConfig> config_;
    bool listening_ = false;
};
HF_TYPE(LootboxTitleView, "Scripts.Lootbox.View.LootboxTitleView", HF_BASES(LootboxPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxTitleView, framework::UIContainer, title, count, showCount)

} // namespace game::lootbox
