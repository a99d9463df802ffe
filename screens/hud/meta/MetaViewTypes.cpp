/*
 * Enters the meta screens' views in the engine's two registries from a single list.
 * RegisterMetaViewTypes expands the list into the type registry it is given, and
 * RegisterMetaViewComponents expands the same list into the static component registry. The second
 * function also binds the named messages that scene buttons send, and hands the rarity catalog's
 * file reader to the resource loaders.
 */
#include "screens/hud/meta/MetaViewTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/battlepass/BattlePassHudButton.h"
#include "screens/hud/battlepass/BattlePassLevelUpPresenter.h"
#include "screens/hud/battlepass/BattlePassRewardStateCell.h"
#include "screens/hud/battlepass/BattlePassWidgets.h"
#include "screens/hud/battlepass/RewardResultScreen.h"
#include "screens/hud/battlepass/BattlePassLevelWidgets.h"
#include "screens/hud/battlepass/BattlePassRewardWidgets.h"
#include "screens/hud/battlepass/BattlePassWindowViews.h"
#include "screens/hud/battlepass/BattlePassPopups.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "screens/hud/meta/ItemRarityFrame.h"
#include "screens/hud/meta/MailTutorialMarkerPlacer.h"
#include "screens/hud/meta/RaiderAttackCancelPopup.h"
#include "screens/hud/battlepass/BattlePassNoticeView.h"
#include "screens/hud/dailyquests/DailyQuestListView.h"
#include "screens/hud/dailyquests/DailyQuestPopups.h"
#include "screens/hud/dailyquests/DailyQuestRewardTrack.h"
#include "screens/hud/dailyquests/DailyQuestWindow.h"
#include "screens/hud/meta/NextDayRewardHost.h"
#include "screens/hud/meta/PremiumStatusBadge.h"
#include "screens/hud/meta/RarityStyleCatalog.h"
#include "screens/hud/meta/RewardsView.h"

namespace game::hud {
namespace {

// The fold over the comma operator makes one Register call per type, in the order of the list.
template <class... T>
void Types(platform::TypeRegistry& registry) {
    (registry.Register<T>(), ...);
}
// Takes no registry argument because ComponentRegistry is reached through static functions.
template <class... T>
void Components() {
    (platform::ComponentRegistry::Register<T>(), ...);
}

// A bare comma-separated list that is pasted between template angle brackets. A view added here
// reaches both registries at once. The last entry must stay without a comma, since a trailing one
// does not compile in a template argument list.
#define HF_META_VIEWS                                                                                       \
    DailyQuestItemView, DailyQuestListView, DailyQuestRewardMark, DailyQuestPointsBar,  \
        DailyQuestRewardTrack, DailyRewardPreviewPopup, MailAndDailyQuestNotificationView, DailyQuestWindow,        \
        BattlePassLevelUpPresenter, BattlePassNoticeToast, BattlePassNoticeView, PremiumStatusBadge, RewardsView, \
        NextDayRewardHost, RaiderAttackCancelPopup, MailSlotTakeButtonRef, MailTutorialMarkerPlacer, ItemRarityFrame,  \
        BattlePassHudButton, BattlePassTimeLeftLabel, CollectResultRelay, PremiumPulseWidget, PremiumUpsellWidget,     \
        PremiumStateToggle, BattlePassRewardStateCell, RewardResultScreen, BattlePassLevelProgressView,              \
        BattlePassLevelNumberView, BattlePassLevelRewardsView, BattlePassCompletionMarkView,                       \
        BattlePassRewardCollectView, BattlePassRewardCountView, BattlePassCurrentLevelView, BattlePassLevelsView,  \
        BattlePassCollectButtonView, BattlePassWindowView, BattlePassStartRewardsView,                            \
        BattlePassLeftoverRewardsView, BattlePassPopupPresenter

}  // namespace

void RegisterMetaViewTypes(platform::TypeRegistry& registry) {
    Types<HF_META_VIEWS>(registry);
    // The catalog is a data asset and not a component, so it is registered by hand. In the list it
    // would also go to the component registry.
    registry.Register<RarityStyleCatalog>();
}

void RegisterMetaViewComponents() {
    Components<HF_META_VIEWS>();
    // What the battle pass popups' buttons call from the scene.
    using platform::ComponentRegistry;
    // The scene finds the method by this string, so renaming the C++ method must leave the string
    // as it is.
    ComponentRegistry::RegisterMessage<BattlePassPopupPresenter>("OpenWindow", &BattlePassPopupPresenter::OpenWindow);
    ComponentRegistry::RegisterMessage<BattlePassLeftoverRewardsView>("Close", &BattlePassLeftoverRewardsView::Close);
    ComponentRegistry::RegisterMessage<BattlePassLeftoverRewardsView>("Claim", &BattlePassLeftoverRewardsView::Claim);
    ComponentRegistry::RegisterMessage<BattlePassLeftoverRewardsView>("CloseToMail",
                                                                      &BattlePassLeftoverRewardsView::CloseToMail);
    ComponentRegistry::RegisterMessage<BattlePassWindowView>("Hide", &BattlePassWindowView::Hide);
    // Type registration alone does not say how to read the asset's fields; this call supplies the
    // function that fills them from JSON.
    RarityStyleCatalog::RegisterAssetType();
}

}  // namespace game::hud
