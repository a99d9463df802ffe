/*
 * Ties a player object to its trigger detector, the current-player record and the input limits.
 * Awake builds the detector child and then announces the player; Start subscribes to the
 * player-input stack, and OnDestroy undoes both registrations. The input components are searched
 * for again on each change of the limit, so ones added later are reached too.
 */
#include "ui/general/Player.h"

#include "ui/general/InputManager.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/general/utility/MotionInfo.h"

namespace game::general {

void Player::Awake() {
    // A player set up without one picks by facing and distance.
    if (!bestTriggerSelector) bestTriggerSelector = std::make_shared<RangeBestTriggerSelector>();
    // Runs after the selector is set, because the handler copies that pointer, and before the
    // player is announced, so listeners can already read TriggerHandler.
    CreateTriggerHandler();
    if (PlayerManager* manager = PlayerManager::instance()) manager->SetCurrentPlayer(this);
}

void Player::Start() { InputManager::AddPlayerInputLimitChanged({this, &Player::SetInputLimited}); }

void Player::OnDestroy() {
    // Names the same object and method as the call in Start, so that the delegate matches.
    InputManager::RemovePlayerInputLimitChanged({this, &Player::SetInputLimited});
    PlayerManager* manager = PlayerManager::instance();
    if (manager && manager->CurrentPlayer() == this) manager->SetCurrentPlayer(nullptr);
}

void Player::SetInputLimited(bool isInputLimited) {
    inputCallbacksBuffer = GetGameObject().GetComponentsInChildren<IPlayerInputCallbacks>(true);
    for (IPlayerInputCallbacks* callbacks : inputCallbacksBuffer) callbacks->SetInputActive(!isInputLimited);
    inputCallbacksBuffer.clear();
}

template <class H>
H& Player::MakeTriggerHandler(const char* name) {
    platform::GameObject& child = platform::GameObject::Create(name);
    child.GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    TransformExtensionMethods::ResetTransform(child.GetTransform());
    // Inactive while it is set up, so that it wakes knowing its player and selector.
    child.SetActive(false);
    H& handler = child.AddComponent<H>();
    handler.player = this;
    handler.selector = bestTriggerSelector;
    triggerHandler = &handler;
    child.SetActive(true);
    return handler;
}

void Player::CreateTriggerHandler() { MakeTriggerHandler<PlayerTriggerHandler>("_TriggerHandler"); }

void Player2D::CreateTriggerHandler() {
    MakeTriggerHandler<PlayerTriggerHandler2D>("_TriggerHandler2D").GetGameObject().SetLayer(
        PlayerTriggerHandlerBase::kIgnoreRaycastLayer);
}

}  // namespace game::general
