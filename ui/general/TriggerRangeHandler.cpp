/*
 * Lists the players inside a physics volume and passes their coming and going to the trigger being
 * served. The collision callbacks ignore objects without a player component; the rest change the
 * list around the call to the trigger, in an order its range tests depend on. The sphere and
 * circle variants share the list helpers, which also deal with players destroyed while in range.
 */
#include "ui/general/TriggerRangeHandler.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/utility/ComponentExtensionMethods.h"

namespace game::general {
namespace {

// Also erases expired entries from the caller's own list, so each query tidies it and the returned
// pointers are not null. They are raw pointers, good for immediate use and not for keeping.
std::vector<Player*> Live(std::vector<platform::WeakRef<Player>>& players) {
    std::erase_if(players, [](const platform::WeakRef<Player>& p) { return p.Expired(); });
    std::vector<Player*> out;
    for (const auto& p : players) out.push_back(p.Get());
    return out;
}

bool Holds(std::vector<platform::WeakRef<Player>>& players, const Player* player) {
    if (!player) return false;
    const std::vector<Player*> live = Live(players);
    return std::find(live.begin(), live.end(), player) != live.end();
}

// Takes out a single entry, so entries and exits are counted: from A, B, A one removal of A leaves
// B, A, and A still counts as in range until its second exit.
void RemoveFirst(std::vector<platform::WeakRef<Player>>& players, const Player* player) {
    auto it = std::find_if(players.begin(), players.end(),
                           [&](const platform::WeakRef<Player>& p) { return p.Get() == player; });
    if (it != players.end()) players.erase(it);
}

}  // namespace

void TriggerRangeHandler::Awake() {
    trigger_ = GetComponentInParent<TriggerBase>(true);
    auto& body = GetOrAddComponent<platform::Rigidbody>(*this);
    // Without gravity and kinematic, the body stays with its object instead of falling or being
    // pushed by forces.
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    auto& sphere = GetOrAddComponent<platform::SphereCollider>(*this);
    sphere.SetIsTrigger(true);
    // The collider gets a copy of the radius. Writing the field later does not resize the sphere;
    // SetRadius updates both.
    sphere.radius = radius;
    sphere_ = &sphere;
    // The layer applies to the whole object, so other components on it are affected too.
    GetGameObject().SetLayer(kIgnoreRaycastLayer);
}

void TriggerRangeHandler::SetRadius(float value) {
    radius = value;
    if (platform::SphereCollider* sphere = sphere_.Get()) sphere->radius = value;
}

std::vector<Player*> TriggerRangeHandler::GetPlayersInRange() { return Live(players_); }

bool TriggerRangeHandler::IsPlayerInRange(const Player* player) { return Holds(players_, player); }

void TriggerRangeHandler::PlayerEntered(Player& player) {
    // Listed before the trigger hears of it: with useWhenInRange the trigger may call Use at once,
    // and its range test comes back to IsPlayerInRange.
    players_.emplace_back(&player);
    if (TriggerBase* trigger = trigger_.Get()) trigger->OnPlayerEnterRange(&player);
    OnPlayerEntered.Invoke();
}

void TriggerRangeHandler::PlayerExited(Player& player) {
    // The reverse order of entering: the trigger can still pass its range test while it releases,
    // and the exit event then finds the entry already removed.
    if (TriggerBase* trigger = trigger_.Get()) trigger->OnPlayerExitRange(&player);
    RemoveFirst(players_, &player);
    OnPlayerExited.Invoke();
}

void TriggerRangeHandler::OnTriggerEnter(platform::Collider& other) {
    if (Player* player = other.GetGameObject().GetComponent<Player>()) PlayerEntered(*player);
}

void TriggerRangeHandler::OnTriggerExit(platform::Collider& other) {
    if (Player* player = other.GetGameObject().GetComponent<Player>()) PlayerExited(*player);
}

void TriggerRangeHandler2D::Awake() {
    trigger_ = GetComponentInParent<TriggerBase>(true);
    auto& body = GetOrAddComponent<platform::Rigidbody2D>(*this);
    body.SetIsKinematic(true);
    auto& circle = GetOrAddComponent<platform::CircleCollider2D>(*this);
    circle.SetIsTrigger(true);
    // Taken once, here; this variant has no SetRadius, so a radius set afterwards does not reach
    // the circle.
    circle.radius = radius;
    circle_ = &circle;
    GetGameObject().SetLayer(TriggerRangeHandler::kIgnoreRaycastLayer);
}

std::vector<Player*> TriggerRangeHandler2D::GetPlayersInRange() { return Live(players_); }

bool TriggerRangeHandler2D::IsPlayerInRange(const Player* player) { return Holds(players_, player); }

void TriggerRangeHandler2D::OnTriggerEnter2D(platform::Collider2D& other) {
    // Only a Player2D counts in this variant; an object carrying another kind of player is
    // ignored.
    Player2D* player = other.GetGameObject().GetComponent<Player2D>();
    if (!player) return;
    players_.emplace_back(player);
    if (TriggerBase* trigger = trigger_.Get()) trigger->OnPlayerEnterRange(player);
}

void TriggerRangeHandler2D::OnTriggerExit2D(platform::Collider2D& other) {
    Player2D* player = other.GetGameObject().GetComponent<Player2D>();
    if (!player) return;
    if (TriggerBase* trigger = trigger_.Get()) trigger->OnPlayerExitRange(player);
    // Removed after the trigger was told, for the same reason as in PlayerExited.
    RemoveFirst(players_, player);
}

}  // namespace game::general
