/*
 * Runs a countdown that leads to one attempt at placing a bot near the player. Start fixes the
 * difficulty, the row and the candidate points; Update counts down, asks IsBlocked, rolls once and
 * calls Spawn. A negative chosenRow_ or a set tried_ stops Update, so a location without a
 * matching row stays idle. A bot's death comes back through OnBotDied, which on Hard stores the
 * time that IsBlocked reads.
 */
#include "game/locations/ambush/BotAmbushSpawner.h"

#include <algorithm>

#include "game/core/GameClock.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsX.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {
namespace {

std::string DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
    case Difficulty::None: break;
    }
    return "None";
}

} // namespace

void BotAmbushSpawner::Start() {
    const platform::Vector3 own = GetTransform().Position();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const float playerHeight = player ? player->GetTransform().Position().y : 0.0f;
    points_.clear();
    // The grid is filled x by x, then z by z. Spawn's stable sort keeps this order for points
    // equally far from the player.
    for (const float x : {-kPointOffset, 0.0f, kPointOffset})
        for (const float z : {-kPointOffset, 0.0f, kPointOffset})
            points_.push_back(PosPoint{{own.x + x, playerHeight + own.y, own.z + z}, 0.0f});

    GameManager* manager = GameManager::Instance();
    difficulty_ = manager ? manager->Map().LocationDifficulty() : Difficulty::None;
    const std::int32_t level = manager ? manager->Experience().Level() : 0;
    // There is no break, so a later match replaces an earlier one: with ranges 1 to 10 and 5 to
    // 20, level 7 takes the second row. Both bounds are inclusive.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].difficulty == difficulty_ && rows[i].minLevel <= level && level <= rows[i].maxLevel) {
            chosenRow_ = static_cast<std::int32_t>(i);
            countdown_ = rows[i].delay;
        }
    if (chosenRow_ >= 0)
        platform::Log::Info("[BotAmbushSpawner] " + DifficultyName(difficulty_) + " level " + std::to_string(level) +
                                ": a bot may come in " + std::to_string(countdown_) + " s",
                            this);
}

bool BotAmbushSpawner::IsBlocked() const {
    const std::int64_t killed = PrefsX::GetLong(kPlayerKilledBotKey, 0);
    // A missing key reads as 0, the Unix epoch, which is far outside the window of 900000 ms.
    if (GameClock::NowStatic() - killed < kKillBlockMs) return true;
    if (difficulty_ != Difficulty::Hard) return false;
    const platform::DateTime now = GameManagerTimeController::CurrentDateTime();
    // The fallback of one year ago lies well outside the 30 minutes, so a game with no stored
    // death is not blocked.
    const platform::DateTime died = GameManagerTimeController::LoadDate(kBotTimeDieKey, now.AddYears(-1));
    return now - died < platform::TimeSpan::FromMinutes(kDeathBlockMinutes);
}

void BotAmbushSpawner::Update() {
    if (tried_ || chosenRow_ < 0) return;
    countdown_ -= platform::Time::deltaTime();
    if (countdown_ > 0) return;
    if (IsBlocked()) {
        // tried_ stays false here, so the block is checked once per delay and not each frame: with
        // a delay of 60 the checks come at about 60 s, 120 s and so on.
        countdown_ = rows[static_cast<std::size_t>(chosenRow_)].delay;
        platform::Log::Info("[BotAmbushSpawner] A recent bot keeps the ambush away; trying again in " +
                                std::to_string(countdown_) + " s",
                            this);
        return;
    }
    // Set before the roll, so a failed roll or a missing template also uses up this visit's
    // attempt.
    tried_ = true;
    if (platform::Random::Value() <= spawnChance)
        Spawn();
    else
        platform::Log::Info("[BotAmbushSpawner] No bot comes this visit", this);
}

void BotAmbushSpawner::Spawn() {
    const BotPrefab& row = rows[static_cast<std::size_t>(chosenRow_)];
    platform::GameObject* original = row.prefab.Get();
    if (!original) {
        platform::Log::Error("[BotAmbushSpawner] Row " + std::to_string(chosenRow_) + " of " +
                                 GetGameObject().Name() + " has no bot template",
                             this);
        return;
    }
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const platform::Vector3 target = player ? player->GetTransform().Position() : GetTransform().Position();
    // The radius becomes the distance to the player and serves as the sort key. Only the copy is
    // sorted; points_ keeps its grid order.
    for (PosPoint& point : points_) point.radius = (point.position - target).Magnitude();
    std::vector<PosPoint> ordered = points_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PosPoint& a, const PosPoint& b) { return a.radius < b.radius; });
    platform::Vector3 at = GetTransform().Position();
    for (const PosPoint& point : ordered) {
        platform::NavMeshHit hit;
        // The bot is placed at the hit and not at the grid point, so that it stands on the mesh
        // itself.
        if (platform::NavMesh::SamplePosition(point.position, hit, kNavSampleRadius, platform::NavMesh::AllAreas)) {
            at = hit.position;
            break;
        }
    }
    platform::GameObject& bot = platform::Instantiate(*original, at, platform::Quaternion::Identity());
    bot.SetActive(true);
    bot_ = &bot;
    // A template without a BaseCharacterController still arrives, but its death goes unnoticed
    // here and stores no time.
    if (auto* character = bot.GetComponent<BaseCharacterController>())
        botDied_ = character->OnDeath.Connect([this](BaseCharacterController&) { OnBotDied(); });
    platform::Log::Info("[BotAmbushSpawner] " + bot.Name() + " arrives", this);
}

// The key is the same for all spawners, so a death here also holds back a spawner at another Hard
// location.
void BotAmbushSpawner::OnBotDied() {
    tried_ = true;
    if (difficulty_ == Difficulty::Hard)
        GameManagerTimeController::SaveDate(kBotTimeDieKey, GameManagerTimeController::CurrentDateTime());
}

} // namespace game
