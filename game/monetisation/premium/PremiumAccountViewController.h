#pragma once
// Turns the premium bonus table into the entries the premium views list: each
// row's icon, and its short and long texts with the value (or the text that
// replaces it) as argument 0. The texts are built on first use and again after
// a language change; an icon is looked up once per bonus.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/premium/IBonusViewEntity.h"
#include "game/monetisation/premium/PremiumAccountViewModel.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::settings {
class LocalizationController;
}

namespace game {

using BonusEntries = std::vector<std::shared_ptr<const IBonusViewEntity>>;

class PremiumAccountViewController : public framework::SceneController<PremiumAccountViewModel> {
    HF_TYPE_BODY(PremiumAccountViewController)
public:
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

    void UseLanguage(settings::LocalizationController* language);

    const BonusEntries& AllEntries();
    const BonusEntries& BigIconEntries();
    const BonusEntries& MiniIconEntries();

    // Empties the built texts so that the next query builds them in the new language.
    void OnLanguageChanged();

private:
    void Build();
    platform::Sprite* IconOf(const PremiumConfig& row);
    void Listen(bool on);

    BonusEntries all_;
    BonusEntries big_;
    BonusEntries mini_;
    bool built_ = false;
    std::unordered_map<std::int32_t, platform::Sprite*> icons_;
    platform::WeakRef<settings::LocalizationController> language_;
    bool subscribed_ = false;
    bool listening_ = false;
};
HF_TYPE(PremiumAccountViewController, "Scripts.Shop.Premium.PremiumAccountViewController",
        HF_BASES(framework::SceneController<PremiumAccountViewModel>), .module = "Game")

} // namespace game
