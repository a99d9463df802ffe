#include "ui/general/Player.h"

#include "game/items/InventoryPlayer.h"
#include "ui/general/InputManager.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game::general {

void Player::Awake() {
    CreateTriggerHandler();
    if (PlayerManager* manager = PlayerManager::instance()) manager->SetCurrentPlayer(this);
}

void Player::Start() { InputManager::AddPlayerInputLimitChanged({this, &Player::SetInputLimited}); }

void Player::OnDestroy() {
    InputManager::RemovePlayerInputLimitChanged({this, &Player::SetInputLimited});
    PlayerManager* manager = PlayerManager::instance();
    if (manager && manager->CurrentPlayer() == this) manager->SetCurrentPlayer(nullptr);
}

void Player::SetInputLimited(bool isInputLimited) {
    inputCallbacksBuffer = GetGameObject().GetComponentsInChildren<IPlayerInputCallbacks>(true);
    for (IPlayerInputCallbacks* callbacks : inputCallbacksBuffer) callbacks->SetInputActive(!isInputLimited);
    inputCallbacksBuffer.clear();
}

InventoryPlayer* Player::GetInventoryPlayer() {
    if (!inventoryPlayer) inventoryPlayer = GetGameObject().GetComponent<InventoryPlayer>();
    return inventoryPlayer.Get();
}

void Player::CreateTriggerHandler() {
    platform::GameObject& child = platform::GameObject::Create("_TriggerHandler");
    platform::Transform& transform = child.GetTransform();
    transform.SetParent(&GetGameObject().GetTransform(), false);
    transform.SetLocalPosition(platform::Vector3{});
    transform.SetLocalRotation(platform::Quaternion::Identity());
    transform.SetLocalScale(platform::Vector3::One());
    PlayerTriggerHandler& handler = child.AddComponent<PlayerTriggerHandler>();
    handler.player = this;
    handler.selector = bestTriggerSelector;
    triggerHandler = &handler;
}

}  // namespace game::general
