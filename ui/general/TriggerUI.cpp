/*
 * Keeps a prompt in step with the selected trigger through two subscriptions: one to the player
 * manager for the current player, and one to that player's trigger handler. OnPlayerChanged moves
 * the second subscription to the new player, and OnSelectedTriggerChanged shows, fills or hides
 * the window. Start calls the first callback by hand and that one calls the second, so state that
 * existed before subscribing is picked up too. LateUpdate only moves the prompt.
 */
#include "ui/general/TriggerUI.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/ITriggerInputHandler.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/TessaryLogger.h"
#include "ui/general/TriggerBase.h"
#include "ui/windows/UIWindow.h"

namespace game::general {

void TriggerUI::Awake() { window_ = GetComponent<windows::UIWindow>(); }

void TriggerUI::Start() {
    PlayerManager* manager = PlayerManager::instance();
    // Without a manager at this point nothing is subscribed, and no later step tries again.
    if (!manager) return;
    manager->AddPlayerChanged({this, &TriggerUI::OnPlayerChanged});
    subscribed_ = true;
    if (Player* current = manager->CurrentPlayer()) OnPlayerChanged(nullptr, current);
}

void TriggerUI::OnDestroy() {
    Unfollow();
    if (PlayerManager* manager = PlayerManager::instance(); manager && subscribed_)
        manager->RemovePlayerChanged({this, &TriggerUI::OnPlayerChanged});
    subscribed_ = false;
}

void TriggerUI::Unfollow() {
    // The handler is held weakly, so one that has been destroyed is skipped. Removal builds the
    // same object and method pair that Follow added.
    if (PlayerTriggerHandlerBase* handler = followed_.Get())
        handler->RemoveSelectedTriggerChanged({this, &TriggerUI::OnSelectedTriggerChanged});
    followed_ = nullptr;
}

// Expects Unfollow to have run: followed_ is overwritten, and a subscription still open on the
// earlier handler could then no longer be found for removal.
void TriggerUI::Follow(Player* player) {
    PlayerTriggerHandlerBase* handler = player ? player->TriggerHandler() : nullptr;
    if (!handler) return;
    handler->AddSelectedTriggerChanged({this, &TriggerUI::OnSelectedTriggerChanged});
    followed_ = handler;
}

void TriggerUI::OnPlayerChanged(Player* oldPlayer, Player* newPlayer) {
    // The handler followed is the one listened to, whichever player it was for.
    if (oldPlayer || followed_.Get()) Unfollow();
    if (!newPlayer) return;
    Follow(newPlayer);
    PlayerTriggerHandlerBase* handler = newPlayer->TriggerHandler();
    // A player without a handler, or with nothing selected, passes null, which hides the prompt
    // left by the previous player.
    OnSelectedTriggerChanged(nullptr, handler ? handler->SelectedTrigger() : nullptr);
}

void TriggerUI::OnSelectedTriggerChanged(TriggerBase*, TriggerBase* newBest) {
    windows::UIWindow* window = window_.Get();
    if (!newBest) {
        if (window) window->Hide();
        return;
    }
    if (window) window->Show();
    Repaint(newBest);
    if (followTrigger) UpdatePosition(newBest);
}

void TriggerUI::LateUpdate() {
    if (!followTrigger) return;
    PlayerManager* manager = PlayerManager::instance();
    Player* player = manager ? manager->CurrentPlayer() : nullptr;
    PlayerTriggerHandlerBase* handler = player ? player->TriggerHandler() : nullptr;
    // The selection is asked for anew each frame; a null one leaves the prompt where it is.
    if (handler) UpdatePosition(handler->SelectedTrigger());
}

void TriggerUI::UpdatePosition(TriggerBase* trigger) {
    if (!trigger) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const platform::Vector3 screen = camera->WorldToScreenPoint(trigger->GetTransform().Position());
    platform::RectTransform* rect = GetComponent<platform::RectTransform>();
    if (!rect) {
        // A plain transform has no anchors, so the screen point serves directly as its position.
        GetTransform().SetPosition(screen);
        return;
    }
    // A rectangle places its transform again in every layout phase, so the prompt
    // moves by its anchored position: by the distance from where its pivot stands
    // now to the screen point, in the parent's units.
    rect->Sync();
    const platform::Vector3 now = GetTransform().Position();
    const platform::Transform* parent = GetTransform().Parent();
    const platform::Vector3 scale = parent ? parent->LossyScale() : platform::Vector3(1, 1, 1);
    // A parent flattened to zero on either axis would mean dividing by zero, so the prompt stays
    // put.
    if (scale.x == 0 || scale.y == 0) return;
    // With the pivot at (100, 50), the target at (300, 90) and a parent scale of 2, the anchored
    // position moves by (200 / 2, 40 / 2) = (100, 20).
    rect->SetAnchoredPosition(rect->AnchoredPosition() +
                              platform::Vector2((screen.x - now.x) / scale.x, (screen.y - now.y) / scale.y));
    rect->Sync();
}

void TriggerUI::Repaint(TriggerBase* trigger) {
    if (windows::UIWindow* window = window_.Get()) window->Show();
    // Starting from no icon and empty text means a trigger without an input handler clears what
    // the last one showed.
    platform::Sprite* sprite = nullptr;
    std::string text;
    if (ITriggerInputHandler* input = trigger ? trigger->GetComponent<ITriggerInputHandler>() : nullptr) {
        sprite = GetIcon(*input, trigger);
        text = input->ToString();
    }
    // Icon and label are written only when they differ, so repainting the same trigger leaves the
    // widgets untouched.
    if (platform::Image* image = icon.Get(); image && image->sprite != sprite) image->sprite = sprite;
    if (platform::Text* shown = label.Get(); shown && shown->GetText() != text) shown->SetText(text);
}

// Matches by key name, since the name is what it asks of the handler; the first binding that fits
// wins. A handler with no key is named "None" and so matches a binding whose keyCode was left at
// None. A matching binding without an icon returns null with no warning.
platform::Sprite* TriggerUI::GetIcon(const ITriggerInputHandler& inputHandler, TriggerBase*) {
    const std::string name = inputHandler.ToString();
    for (const KeyIconBinding& binding : keyIcons)
        if (platform::KeyName(binding.keyCode) == name) return binding.icon;
    TessaryLogger::LogWarning(kMissingBinding + name, this);
    return nullptr;
}

}  // namespace game::general
