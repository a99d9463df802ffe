/*
 * Binds views to a battle pass entity, level or reward and keeps them updated. Initialize swaps
 * the bound object in a fixed order: drop the old change link, store the new object, call
 * InitializeHandler, pass it to the child views, then connect. Entity views also follow the
 * controller, whose current entity is bound on enable and again when the controller changes.
 * HandCollectResult carries collected rewards up the hierarchy to a receiver.
 */
#include "screens/hud/battlepass/BattlePassViewBases.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

void HandCollectResult(const platform::Component& from, const std::vector<BattlePassRewardEntity*>& rewards) {
    // Starts at the object itself and stops at the first receiver, so a nearer one hides those
    // above it.
    for (const platform::Transform* at = &from.GetTransform(); at; at = at->Parent())
        for (platform::Component* component : at->GetGameObject().GetComponents<platform::Component>())
            if (auto* receiver = dynamic_cast<ICollectResultReceiver*>(component)) {
                receiver->CollectResult(rewards);
                return;
            }
    platform::Log::Warning("[BattlePass] " + from.GetGameObject().Name() + " collected " +
                               std::to_string(rewards.size()) + " rewards with no result receiver above it",
                           &from);
}

BattlePassController* BattlePassEntityView::Controller() const {
    if (BattlePassController* set = controller_.Get()) return set;
    return CoreController<BattlePassController>();
}

void BattlePassEntityView::SetController(BattlePassController* controller) {
    const bool listening = changed_.Connected();
    // The old controller is still set while OnDisable runs, so Unsubscribed can let go of it;
    // OnEnable then binds the new one.
    if (listening) OnDisable();
    controller_ = platform::WeakRef<BattlePassController>(controller);
    if (listening || IsActiveAndEnabled()) OnEnable();
}

void BattlePassEntityView::Initialize(BattlePassEntity* entity) {
    BattlePassEntity* previous = entity_.Get();
    // The same entity with a live connection needs nothing; the same entity with a lost connection
    // is bound anew.
    if (previous == entity && (entity == nullptr || entityChanged_.Connected())) return;
    entityChanged_.Disconnect();
    // Stored first, so that the handler and the children read the new one.
    entity_ = platform::WeakRef<BattlePassEntity>(entity);
    InitializeHandler(previous, entity);
    // A view listed among its own children is skipped: its connection is still down here, so the
    // early return above would not stop the call and it would recurse without end.
    for (const auto& child : children)
        if (BattlePassEntityView* view = child.Get(); view && view != this) view->Initialize(entity);
    if (!entity) return;
    entityChanged_ = entity->Changed.Connect([this] { UpdateHandler(); });
    UpdateHandler();
}

void BattlePassEntityView::CollectAllRewards() {
    // One list for every view: a collect runs to its end before another starts.
    static std::vector<BattlePassRewardEntity*> collected;
    BattlePassController* controller = Controller();
    BattlePassEntity* entity = Entity();
    if (!controller || !entity) return;
    collected.clear();
    // The list holds for the length of this call, so a receiver that needs it later has to copy
    // it.
    HandCollectResult(*this, controller->CollectAll(*entity, collected));
    collected.clear();
}

void BattlePassEntityView::OnEnable() {
    BattlePassController* controller = Controller();
    if (!controller) return;
    changed_ = controller->Changed.Connect([this] { ControllerChanged(); });
    Initialize(controller->Current());
    Subscribed();
    // Needed although Initialize may update too: on re-enable with the same entity it returns
    // early, as OnDisable leaves the entity connection up.
    UpdateHandler();
}

void BattlePassEntityView::OnDisable() {
    changed_.Disconnect();
    Unsubscribed();
}

void BattlePassEntityView::ControllerChanged() {
    if (BattlePassController* controller = Controller()) Initialize(controller->Current());
    UpdateHandler();
}

BattlePassController* BattlePassLevelView::Controller() const {
    if (BattlePassController* set = controller_.Get()) return set;
    return CoreController<BattlePassController>();
}

void BattlePassLevelView::Initialize(BattlePassLevelEntity* level) {
    BattlePassLevelEntity* previous = level_.Get();
    if (previous == level && (level == nullptr || levelChanged_.Connected())) return;
    levelChanged_.Disconnect();
    // Stored first, so that the handler and the children read the new one.
    level_ = platform::WeakRef<BattlePassLevelEntity>(level);
    InitializeHandler(previous, level);
    for (const auto& child : children)
        if (BattlePassLevelView* view = child.Get(); view && view != this) view->Initialize(level);
    if (!level) return;
    levelChanged_ = level->Changed.Connect([this] { UpdateHandler(); });
    UpdateHandler();
}

void BattlePassRewardView::Initialize(BattlePassRewardEntity* reward) {
    BattlePassRewardEntity* previous = reward_.Get();
    if (previous == reward && (reward == nullptr || rewardChanged_.Connected())) return;
    rewardChanged_.Disconnect();
    // Stored first, so that the handler and the children read the new one.
    reward_ = platform::WeakRef<BattlePassRewardEntity>(reward);
    InitializeHandler(previous, reward);
    for (const auto& child : rewardChildren)
        if (BattlePassRewardView* view = child.Get(); view && view != this) view->Initialize(reward);
    // Unlike in the entity and level views, no UpdateHandler follows, so a subclass that must show
    // a new reward at once calls it from InitializeHandler.
    if (reward) rewardChanged_ = reward->Changed.Connect([this] { UpdateHandler(); });
}

}  // namespace game::hud
