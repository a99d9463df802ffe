/*
 * Keeps the home button in step with the battle pass through two chained subscriptions: the
 * controller's Changed leads to Refresh, which picks the current pass and listens to that pass's
 * own Changed, which leads to Repaint. Badge events arrive separately over the core bus. These
 * subscriptions last from OnEnable to OnDisable, while the click handler is added in Awake and
 * looks the controller up at each press.
 */
#include "screens/hud/battlepass/BattlePassHudButton.h"

#include "game/core/events/NotificationSetEvent.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

// A controller handed in through SetController takes precedence; otherwise the core is asked again
// on each call.
BattlePassController* BattlePassHudButton::Controller() const {
    if (BattlePassController* set = controller_.Get()) return set;
    return CoreController<BattlePassController>();
}

void BattlePassHudButton::Awake() {
    // Without a reference the button on the same object is used.
    if (!button.Get()) button = platform::WeakRef<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    if (platform::Button* own = button.Get())
        own->onClick.AddListener(std::function<void()>([this] {
            if (BattlePassController* controller = Controller()) controller->NotifyOpened();
        }));
}

// The old subscriptions end before the reference changes. They are rebuilt at once only if the
// button is live; otherwise the next OnEnable does it.
void BattlePassHudButton::SetController(BattlePassController* controller) {
    OnDisable();
    controller_ = platform::WeakRef<BattlePassController>(controller);
    if (IsActiveAndEnabled()) OnEnable();
}

void BattlePassHudButton::OnBadge(const NotificationSetEvent& event) {
    if (event.Type != NotificationType::BattlePass) return;
    if (NotificationView* view = badge.Get()) view->Repaint(event.Value);
}

void BattlePassHudButton::OnEnable() {
    // The flag prevents a second bus subscription when OnEnable runs again without an OnDisable
    // between.
    if (framework::EventManager* bus = CoreBus(); bus && !hearing_) {
        bus->Subscribe<NotificationSetEvent>(this, &BattlePassHudButton::OnBadge);
        hearing_ = true;
    }
    if (BattlePassController* controller = Controller())
        changed_ = controller->Changed.Connect([this] { Refresh(); });
    Refresh();
    Repaint();
}

void BattlePassHudButton::OnDisable() {
    if (framework::EventManager* bus = CoreBus(); bus && hearing_)
        bus->Unsubscribe<NotificationSetEvent>(this, &BattlePassHudButton::OnBadge);
    hearing_ = false;
    changed_.Disconnect();
    experience_.Disconnect();
    entity_ = platform::WeakRef<BattlePassEntity>();
}

void BattlePassHudButton::Refresh() {
    const BattlePassController* controller = Controller();
    BattlePassEntity* active = controller ? controller->Current() : nullptr;
    // The old pass is let go first, so its changes no longer repaint the button once another pass,
    // or none, is current.
    experience_.Disconnect();
    entity_ = platform::WeakRef<BattlePassEntity>(active);
    if (active) experience_ = active->Changed.Connect([this] { Repaint(); });
    Repaint();
    if (platform::Button* own = button.Get()) own->SetInteractable(active != nullptr);
    if (platform::GameObject* running = runningPass.Get()) running->SetActive(active != nullptr);
}

void BattlePassHudButton::Repaint() {
    const BattlePassEntity* entity = entity_.Get();
    // No pass counts as not premium and gives the normal picture.
    if (platform::Image* image = icon.Get())
        image->sprite = entity && entity->IsPremium() ? premiumSprite : normalSprite;
}

}  // namespace game::hud
