#pragma once
// Turns reward grants into currency or mail, and experience grants into
// experience. Item 279 becomes reanimators, item 3 gold, any other item a mail
// item of that count (no day timer).
//
// Nothing is lost: a grant that cannot be applied yet (no game manager, or the
// controller it needs is absent) waits, and the waiting list lives in
// PrefsStore, which outlasts the scene and is saved with the rest of the
// progress. So a router of the next scene, or of the next run, applies what an
// earlier one kept. Waiting grants are applied, in arrival order, when the
// game manager announces it has loaded, before any newer grant, and whenever
// a controller is linked. A grant of a negative id or of less than one item is
// refused with a warning. Experience grants apply at once once the experience
// is linked; before that they wait in PrefsStore too ("PendingExperienceGrants",
// their counts in arrival order) and apply when it is linked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class GameManagerCurrencyController;
class GameManagerExperienceController;
struct ExperienceGrantEvent;
struct GameManagerLoadedEvent;
struct RewardGrantEvent;

class IMailBox {
public:
    virtual ~IMailBox() = default;
    virtual void AddItem(std::int32_t itemId, std::int32_t amount, std::int32_t dayTimer) = 0;
};

struct PendingReward {
    std::int32_t ItemId = 0;
    std::int32_t Amount = 0;
    std::string Source;
    friend bool operator==(const PendingReward&, const PendingReward&) = default;
};

class RewardGrantRouter : public platform::Object {
public:
    static constexpr std::int32_t kReanimatorItemId = 279;
    static constexpr std::int32_t kGoldItemId = 3;
    static constexpr const char* kPendingKey = "PendingRewardGrants";
    static constexpr const char* kPendingExperienceKey = "PendingExperienceGrants";

    // managerExists defaults to "GameManager::Instance() is set".
    explicit RewardGrantRouter(std::function<bool()> managerExists = {});
    ~RewardGrantRouter() override;
    RewardGrantRouter(const RewardGrantRouter&) = delete;
    RewardGrantRouter& operator=(const RewardGrantRouter&) = delete;

    // Links applied at once to what waits.
    void Inject(GameManagerCurrencyController* currency, GameManagerExperienceController* experience,
                IMailBox* mail);
    void Subscribe(framework::EventManager& bus);
    void Unsubscribe();

    void OnRewardGrant(const RewardGrantEvent& e);
    void OnExperienceGrant(const ExperienceGrantEvent& e);
    void OnGameManagerLoaded(const GameManagerLoadedEvent& e);

    // Applies the waiting grants that can be applied; keeps the rest in order.
    void Flush();
    // Adds a grant to the saved waiting list without a router to apply it (no
    // game manager runs yet); the next router that is linked applies it. The
    // same grants are refused as by OnRewardGrant.
    static void Keep(PendingReward grant);
    static std::vector<PendingReward> Pending();
    static std::vector<std::int32_t> PendingExperience();

private:
    // False, with a warning, for a grant no receiver can take.
    static bool Accept(const PendingReward& grant);
    bool ManagerExists() const;
    // False when the grant must wait.
    bool Route(const PendingReward& grant);
    static void StorePending(const std::vector<PendingReward>& pending);
    void FlushExperience();
    static void StorePendingExperience(const std::vector<std::int32_t>& pending);

    std::function<bool()> managerExists_;
    GameManagerCurrencyController* currency_ = nullptr;
    GameManagerExperienceController* experience_ = nullptr;
    IMailBox* mail_ = nullptr;
    platform::WeakRef<framework::EventManager> bus_;  // empty once the bus is gone
};

} // namespace game
