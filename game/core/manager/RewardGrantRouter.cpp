/*
 * Both kinds of grant are kept as JSON lists in PrefsStore, and no copy stays in the router, so
 * each step reads the list, changes it and writes it back. A reward grant is first appended to its
 * list; Flush then hands out what it can and stores the remainder. An experience grant goes
 * straight to its controller when one is linked and is listed only otherwise. Flushing is set off
 * by a new grant, by Inject and by the manager's loaded event, and rewards also need ManagerExists
 * to be true at that moment.
 */
#include "game/core/manager/RewardGrantRouter.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/RewardEvents.h"
#include "platform/runtime/Log.h"

namespace game {

RewardGrantRouter::RewardGrantRouter(std::function<bool()> managerExists) : managerExists_(std::move(managerExists)) {}

// The bus holds its subscribers weakly, so a router may die before or after it.
RewardGrantRouter::~RewardGrantRouter() = default;

// An empty managerExists_ falls back to the global manager; a given function replaces that test
// entirely.
bool RewardGrantRouter::ManagerExists() const {
    return managerExists_ ? managerExists_() : GameManager::Instance() != nullptr;
}

// The pointers are not owned and are used by later grants, so they must stay valid until Inject
// replaces them. Passing null unlinks a receiver, and its grants wait again.
void RewardGrantRouter::Inject(GameManagerCurrencyController* currency, GameManagerExperienceController* experience,
                               IMailBox* mail) {
    currency_ = currency;
    experience_ = experience;
    mail_ = mail;
    // Experience needs only its own controller, so it is flushed without asking for the manager.
    FlushExperience();
    if (ManagerExists()) Flush();
}

void RewardGrantRouter::Subscribe(framework::EventManager& bus) {
    // Dropping the old subscriptions first lets the router move to another bus, or subscribe twice
    // to the same one, without handling a grant twice.
    Unsubscribe();
    bus_ = &bus;
    bus.Subscribe<RewardGrantEvent>(this, &RewardGrantRouter::OnRewardGrant);
    bus.Subscribe<ExperienceGrantEvent>(this, &RewardGrantRouter::OnExperienceGrant);
    bus.Subscribe<GameManagerLoadedEvent>(this, &RewardGrantRouter::OnGameManagerLoaded);
}

void RewardGrantRouter::Unsubscribe() {
    // The reference is weak, so it also reads empty when the bus has died, and then there is
    // nothing to unsubscribe from.
    if (!bus_) return;
    bus_->Unsubscribe<RewardGrantEvent>(this, &RewardGrantRouter::OnRewardGrant);
    bus_->Unsubscribe<ExperienceGrantEvent>(this, &RewardGrantRouter::OnExperienceGrant);
    bus_->Unsubscribe<GameManagerLoadedEvent>(this, &RewardGrantRouter::OnGameManagerLoaded);
    bus_ = nullptr;
}

bool RewardGrantRouter::Accept(const PendingReward& grant) {
    // The id and amount limits apply to mail items only; the two currency ids pass with any
    // amount. So item 3 with amount -50 is accepted, while item 12 with amount 0 is refused.
    if (grant.ItemId != kReanimatorItemId && grant.ItemId != kGoldItemId && (grant.ItemId < 0 || grant.Amount < 1)) {
        platform::Log::Warning("[RewardGrantRouter] Refused a grant of " + std::to_string(grant.Amount) + " of item " +
                               std::to_string(grant.ItemId) + " from " + grant.Source);
        return false;
    }
    return true;
}

void RewardGrantRouter::Keep(PendingReward grant) {
    if (!Accept(grant)) return;
    std::vector<PendingReward> pending = Pending();
    pending.push_back(std::move(grant));
    StorePending(pending);
}

void RewardGrantRouter::OnRewardGrant(const RewardGrantEvent& e) {
    PendingReward grant{e.ItemName, e.Amount, e.Source};
    if (!Accept(grant)) return;
    // Newer grants queue behind the waiting ones, so order is kept.
    std::vector<PendingReward> pending = Pending();
    pending.push_back(std::move(grant));
    // Saved before routing, because Flush works on the stored list and not on this local one. With
    // no manager the grant simply stays there.
    StorePending(pending);
    if (ManagerExists()) Flush();
}

void RewardGrantRouter::OnExperienceGrant(const ExperienceGrantEvent& e) {
    // Neither the manager nor the count is checked here; a linked controller gets the count as it
    // came.
    if (experience_) {
        experience_->AddExperience(e.Count);
        return;
    }
    // No experience linked yet: the grant waits, behind the earlier ones.
    std::vector<std::int32_t> pending = PendingExperience();
    pending.push_back(e.Count);
    StorePendingExperience(pending);
}

void RewardGrantRouter::FlushExperience() {
    // Without this check the list would be cleared below with no controller to take the counts.
    if (!experience_) return;
    const std::vector<std::int32_t> pending = PendingExperience();
    if (pending.empty()) return;
    // Cleared first: a grant the experience publishes while applying queues anew.
    StorePendingExperience({});
    for (const std::int32_t count : pending) experience_->AddExperience(count);
}

std::vector<std::int32_t> RewardGrantRouter::PendingExperience() {
    std::vector<std::int32_t> pending;
    const std::string text = PrefsStore::GetString(kPendingExperienceKey);
    if (text.empty()) return pending;
    // With exceptions turned off, malformed text gives a discarded value, which is no array, so it
    // takes the same branch as valid JSON of another kind.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_array()) {
        platform::Log::Error(std::string("[RewardGrantRouter] Waiting experience under ") + kPendingExperienceKey +
                             " is not readable; kept under " + kPendingExperienceKey + ".Unreadable");
        // The copy is written before the original key is deleted, so the text is not dropped in
        // between.
        PrefsStore::SetString(std::string(kPendingExperienceKey) + ".Unreadable", text);
        PrefsStore::DeleteKey(kPendingExperienceKey);
        return pending;
    }
    for (const auto& entry : root) {
        // Only this entry is skipped, the others keep their order: [10, 2.5, 20] gives 10 and 20.
        if (!entry.is_number_integer()) {
            platform::Log::Warning("[RewardGrantRouter] A waiting experience grant that is no whole number is dropped: " +
                                   entry.dump());
            continue;
        }
        pending.push_back(entry.get<std::int32_t>());
    }
    return pending;
}

void RewardGrantRouter::StorePendingExperience(const std::vector<std::int32_t>& pending) {
    // An empty list is stored as a missing key, not as "[]".
    if (pending.empty()) {
        if (PrefsStore::HasKey(kPendingExperienceKey)) PrefsStore::DeleteKey(kPendingExperienceKey);
        return;
    }
    PrefsStore::SetString(kPendingExperienceKey, nlohmann::json(pending).dump());
}

void RewardGrantRouter::OnGameManagerLoaded(const GameManagerLoadedEvent&) {
    if (ManagerExists()) Flush();
}

void RewardGrantRouter::Flush() {
    std::vector<PendingReward> pending = Pending();
    if (pending.empty()) return;
    std::vector<PendingReward> kept;
    // A grant that has to wait does not block those behind it. With currency linked but no
    // mailbox, item 12 followed by 50 of item 3 adds the gold and keeps item 12.
    for (const PendingReward& grant : pending)
        if (!Route(grant)) kept.push_back(grant);
    StorePending(kept);
}

bool RewardGrantRouter::Route(const PendingReward& grant) {
    if (grant.ItemId == kReanimatorItemId || grant.ItemId == kGoldItemId) {
        // True tells Flush to forget the grant, so a missing receiver must be noticed before
        // anything is handed over.
        if (!currency_) return false;
        if (grant.ItemId == kReanimatorItemId) currency_->AddReanimators(grant.Amount, grant.Source);
        else currency_->AddGold(grant.Amount, grant.Source);
        return true;
    }
    if (!mail_) return false;
    mail_->AddItem(grant.ItemId, grant.Amount, 0);
    return true;
}

namespace {

// The 32-bit integer a row member holds, or none for another kind or range.
std::optional<std::int32_t> Int32Of(const nlohmann::json& row, const char* member) {
    const auto it = row.find(member);
    if (it == row.end() || !it->is_number_integer()) return std::nullopt;
    // The parser holds non-negative whole numbers as unsigned. They are compared as 64-bit
    // unsigned first, since a huge one read as signed could turn negative and pass the range
    // check. 2147483647 is accepted, 2147483648 gives none.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A waiting grant as StorePending writes it; none for a row of another shape.
std::optional<PendingReward> GrantOf(const nlohmann::json& row) {
    if (!row.is_object()) return std::nullopt;
    const auto id = Int32Of(row, "id");
    const auto amount = Int32Of(row, "amount");
    const auto source = row.find("source");
    // A missing source is allowed and becomes an empty text, but a source of another kind rejects
    // the whole row, as does a missing or out-of-range id or amount.
    if (!id || !amount || (source != row.end() && !source->is_string())) return std::nullopt;
    return PendingReward{*id, *amount, source != row.end() ? source->get<std::string>() : std::string()};
}

} // namespace

// Reading can also write: unreadable content is moved to a side key and the main key is cleaned
// up, so the next read does not report it again.
std::vector<PendingReward> RewardGrantRouter::Pending() {
    std::vector<PendingReward> pending;
    const std::string text = PrefsStore::GetString(kPendingKey);
    if (text.empty()) return pending;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_array()) {
        // Kept under a side key, so the text can still be recovered by hand.
        const std::string side = PrefsStore::KeepUnreadable(kPendingKey, text);
        platform::Log::Error(std::string("[RewardGrantRouter] Waiting grants under ") + kPendingKey +
                             " are not readable; kept under " + side);
        PrefsStore::DeleteKey(kPendingKey);
        return pending;
    }
    nlohmann::json rejected = nlohmann::json::array();
    for (const auto& row : root) {
        if (auto grant = GrantOf(row))
            pending.push_back(std::move(*grant));
        else
            rejected.push_back(row);
    }
    if (!rejected.empty()) {
        // The rows of another shape go aside together; the rest stays waiting.
        const std::string side = PrefsStore::KeepUnreadable(kPendingKey, rejected.dump());
        platform::Log::Error(std::string("[RewardGrantRouter] ") + std::to_string(rejected.size()) +
                             " waiting grants under " + kPendingKey + " are not readable; kept under " + side);
        // Writes back only the readable rows, after the others were put aside. If none is
        // readable, this deletes the key.
        StorePending(pending);
    }
    return pending;
}

void RewardGrantRouter::StorePending(const std::vector<PendingReward>& pending) {
    if (pending.empty()) {
        if (PrefsStore::HasKey(kPendingKey)) PrefsStore::DeleteKey(kPendingKey);
        return;
    }
    nlohmann::json root = nlohmann::json::array();
    // The member names and kinds must match what GrantOf reads, or waiting grants would be put
    // aside as unreadable.
    for (const PendingReward& grant : pending)
        root.push_back({{"id", grant.ItemId}, {"amount", grant.Amount}, {"source", grant.Source}});
    PrefsStore::SetString(kPendingKey, root.dump());
}

} // namespace game
