/*
 * Keeps the battle pass window on the controller's current season. BattlePassWindowView listens to
 * the controller and binds its season view, which passes the season on to its child views; from
 * there the level list fills itself from a pool, the current-level view follows the player's
 * level, and the collect button counts what is ready. Listening lasts from enable to disable, and
 * a closed window is left unbound until Show activates it.
 */
#include "screens/hud/battlepass/BattlePassWindowViews.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

void BattlePassCurrentLevelView::UpdateHandler() {
    const BattlePassEntity* season = Entity();
    BattlePassLevelView* view = levelView.Get();
    if (!season || !view) return;
    // Runs on each redraw, but binding the level already shown does nothing, so only a level
    // change has an effect.
    if (BattlePassLevelEntity* level = season->FindLevel(season->Level())) view->Initialize(level);
}

// A pooled view counts as free while its own object is inactive, so the caller must activate the
// result before calling again or it gets the same view twice. Returns null when nothing is free
// and there is no template.
BattlePassLevelView* BattlePassLevelsView::Take() {
    for (const auto& pooled : pool_)
        if (BattlePassLevelView* view = pooled.Get(); view && !view->GetGameObject().ActiveSelf()) return view;
    BattlePassLevelView* original = levelTemplate.Get();
    if (!original) return nullptr;
    platform::Transform* under = parent.Get() ? parent.Get() : &GetTransform();
    BattlePassLevelView& made = platform::Instantiate(*original, under);
    made.GetGameObject().SetActive(false);
    // The copy was just switched off, so the search below has to include inactive components to
    // find its widgets.
    if (BattlePassController* controller = Controller()) {
        made.SetController(controller);
        // The made view's widgets are bound to the same controller.
        for (BattlePassLevelView* widget : made.GetGameObject().GetComponentsInChildren<BattlePassLevelView>(true))
            widget->SetController(controller);
    }
    pool_.emplace_back(&made);
    return &made;
}

void BattlePassLevelsView::InitializeHandler(BattlePassEntity*, BattlePassEntity* next) {
    // Unbinding first makes the old views let go of their levels; switching them off is what
    // returns them to the pool. After a season of 30 levels, one of 20 reuses the first 20 views
    // and leaves 10 inactive.
    for (const auto& [number, view] : held_) {
        view->Initialize(static_cast<BattlePassLevelEntity*>(nullptr));
        view->GetGameObject().SetActive(false);
    }
    // Emptied before the null check, so losing the season leaves an empty list.
    held_.clear();
    if (!next) return;
    for (const auto& [number, level] : next->Levels()) {
        BattlePassLevelView* view = Take();
        if (!view) return;
        held_[number] = view;
        view->GetGameObject().SetActive(true);
        view->Initialize(level.get());
    }
}

void BattlePassCollectButtonView::Awake() {
    if (platform::Button* press = button.Get())
        press->onClick.AddListener(platform::Delegate<void()>(this, &BattlePassCollectButtonView::Press));
}

void BattlePassCollectButtonView::Press() {
    CollectAllRewards();
    // Redraws the count even if the collect raised no change.
    UpdateHandler();
}

void BattlePassCollectButtonView::UpdateHandler() {
    const BattlePassController* controller = Controller();
    const BattlePassEntity* season = Entity();
    // A missing controller or season counts as 0, which also disables the button.
    const std::int32_t count = controller && season ? controller->CountCollectable(season) : 0;
    if (platform::Button* press = button.Get()) press->SetInteractable(count > 0);
    if (platform::LocalizationParamsManager* text = label.Get())
        text->SetParameterValue(kCountParameter, std::to_string(count));
}

BattlePassController* BattlePassWindowView::Controller() const {
    if (BattlePassController* set = controller_.Get()) return set;
    return CoreController<BattlePassController>();
}

void BattlePassWindowView::SetController(BattlePassController* controller) {
    // Both must go before the swap: Listen returns early while opened_ is connected and would stay
    // with the old controller.
    opened_.Disconnect();
    changed_.Disconnect();
    controller_ = platform::WeakRef<BattlePassController>(controller);
    if (IsActiveAndEnabled()) Listen();
}

void BattlePassWindowView::Show() {
    if (!openOnNotify) return;
    if (platform::GameObject* shown = window.Get()) shown->SetActive(true);
    // Has to follow the activation, because UpdateHandler skips a window that is not active.
    UpdateHandler();
}

void BattlePassWindowView::Hide() {
    if (platform::GameObject* shown = window.Get()) shown->SetActive(false);
}

// A closed window binds nothing: its level list is made when it first shows.
void BattlePassWindowView::UpdateHandler() {
    if (platform::GameObject* shown = window.Get(); shown && !shown->ActiveInHierarchy()) return;
    BattlePassController* controller = Controller();
    // Without a controller or a current season this binds null, which releases the old season.
    if (BattlePassEntityView* view = entityView.Get()) view->Initialize(controller ? controller->Current() : nullptr);
}

// The controller may register after the HUD wakes: look again once started.
void BattlePassWindowView::Listen() {
    BattlePassController* controller = Controller();
    // Start and OnEnable both come here; opened_ stands for both connections, so the second call
    // does not connect twice.
    if (!controller || opened_.Connected()) return;
    opened_ = controller->Opened.Connect([this] { Show(); });
    changed_ = controller->Changed.Connect([this] { UpdateHandler(); });
    UpdateHandler();
}

void BattlePassWindowView::Start() { Listen(); }
void BattlePassWindowView::OnEnable() { Listen(); }

void BattlePassWindowView::OnDisable() {
    opened_.Disconnect();
    changed_.Disconnect();
}

}  // namespace game::hud
