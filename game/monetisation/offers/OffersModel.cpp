/*
 * Builds conditions, offers and groups from the config rows and saved records, then keeps each
 * running offer in step with its record. Initialize builds in that order because offers point at
 * conditions and groups point at both. Displays, purchases and deactivations write the same value
 * to the record and the entity, then call Save, which serialises and tells listeners. Bad rows are
 * logged and mostly left out, so one faulty row does not stop the others. Lookups return borrowed
 * pointers that hold until the next Initialize rebuilds the lists.
 */
#include "game/monetisation/offers/OffersModel.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

// A missing text, an empty one and one of only whitespace all count as blank, since all_of is true
// for an empty string.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The part of a list that is not an integer, or none.
std::optional<std::string> NonInteger(const std::vector<std::string>& parts) {
    // Stops at the first part that fails to parse, so the log can quote it: "4,x,y" split at the
    // commas gives "x". An empty list gives none.
    for (const std::string& part : parts) {
        std::int32_t value = 0;
        if (!platform::TryParseInt(part, value)) return part;
    }
    return std::nullopt;
}

} // namespace

// Two clocks are kept apart. End times, next start times and the show history use the local one,
// repush cooldowns the trusted one, and a moment must be compared with the clock that produced it.
OffersModel::OffersModel()
    : localNow_([] { return platform::DateTime::Now(); }), trustedNow_([] { return services::TimeService::UtcNow(); }) {}

OffersModel::~OffersModel() = default;

void OffersModel::InjectBalance(std::vector<PlacementsConfig> rows) {
    placementRows_ = std::move(rows);
    std::string ids;
    // The comma goes in front of every id but the first, so ids 3 and 7 are logged as [3,7].
    for (const PlacementsConfig& row : placementRows_) ids += (ids.empty() ? "" : ",") + std::to_string(row.Id);
    platform::Log::Info(std::string(kDiagTag) + " OffersModel.InjectBalance<PlacementsConfig> frame=" +
                        std::to_string(platform::Time::frameCount()) + " count=" +
                        std::to_string(placementRows_.size()) + " ids=[" + ids + "]");
}

// Only logs; the caller must skip the row itself. The row number is the zero-based position in the
// injected table.
void OffersModel::LoadError(const char* table, std::size_t row, const std::string& what) const {
    platform::Log::Error(std::string(kTag) + " " + table + " row " + std::to_string(row) + ": " + what +
                         "; the row is left out");
}

void OffersModel::Initialize() {
    framework::SceneModel::Initialize();
    // Starting from empty lists lets Initialize run again without doubling entries, but it
    // invalidates pointers handed out before.
    conditions_.clear();
    offers_.clear();
    groups_.clear();
    runningRows_.clear();
    BuildConditions();
    BuildOffers();
    BuildGroups();
    // Set only after the groups exist: GetGroup refuses to answer before this, and the controller
    // ignores condition events until then.
    initialized_ = true;
    platform::Log::Info(std::string(kDiagTag) + " OffersModel.Initialize conditions=" +
                        std::to_string(conditions_.size()) + " offers=" + std::to_string(offers_.size()) +
                        " groups=" + std::to_string(groups_.size()) + " records=" +
                        std::to_string(data_.Offers.size()));
}

void OffersModel::BuildConditions() {
    for (std::size_t i = 0; i < conditionRows_.size(); ++i) {
        const ConditionsConfig& row = conditionRows_[i];
        // A row without an Id is skipped without a log entry, unlike one that Create rejects.
        if (!row.Id) continue;
        std::string error;
        if (auto condition = OfferCondition::Create(row, error))
            conditions_.push_back(std::move(condition));
        else
            LoadError("ConditionsConfig", i, "Id '" + *row.Id + "', " + error);
    }
}

void OffersModel::BuildOffers() {
    // Maps an offer id to a position in data_.Offers rather than a pointer, because records
    // appended below can make the vector reallocate.
    recordIndex_.clear();
    for (std::size_t i = 0; i < data_.Offers.size(); ++i) {
        const std::int32_t id = data_.Offers[i].OfferId;
        // emplace leaves an existing entry alone, so the first of two records with the same id is
        // used and the later one stays in the data unread.
        if (!recordIndex_.emplace(id, i).second)
            platform::Log::Error(std::string(kTag) + " OffersData record " + std::to_string(i) + ": OfferId " +
                                 std::to_string(id) + " repeats an earlier record; the first counts");
    }
    std::map<std::int32_t, std::size_t> seen;
    for (std::size_t i = 0; i < offerRows_.size(); ++i) {
        const OffersConfig& row = offerRows_[i];
        const std::string name = "OfferId " + std::to_string(row.OfferId) + ", ";
        // The id is claimed before the row is checked, so a later duplicate is rejected even when
        // the first row turns out bad or switched off. If rows 0 and 4 both carry id 7, row 4 is
        // left out and the log names row 0.
        if (!seen.emplace(row.OfferId, i).second) {
            LoadError("OffersConfig", i, name + "OfferId: repeats row " + std::to_string(seen[row.OfferId]));
            continue;
        }
        std::string bad;
        for (const auto& [field, text] : {std::pair<const char*, const std::optional<std::string>*>{"PlacementId", &row.PlacementId},
                                          {"RepushPlacementId", &row.RepushPlacementId}}) {
            // A missing placement list is allowed, while one that is present but blank is an
            // error.
            if (!text->has_value()) continue;
            if (IsBlank(*text)) {
                bad = std::string(field) + ": an empty list";
                break;
            }
            if (auto part = NonInteger(OfferEntity::SplitList(*text))) {
                bad = std::string(field) + ": '" + *part + "' is not a number";
                break;
            }
        }
        // Checked only if the placement lists passed, so the log gives one reason per row.
        if (bad.empty())
            if (auto part = NonInteger(OfferEntity::SplitList(row.ExcludedOffers)))
                bad = "ExcludedOffers: '" + *part + "' is not a number";
        if (!bad.empty()) {
            LoadError("OffersConfig", i, name + bad);
            continue;
        }
        // Comes after the checks, so mistakes in a switched-off row are still logged.
        if (!row.IsOn) continue;
        const auto found = recordIndex_.find(row.OfferId);
        // The offer starts from its saved record, or from null if it has none. The record pointer
        // passed here may go stale when a record is appended, which is why the history is bound
        // after the loop.
        auto offer = std::make_unique<OfferEntity>(row, found == recordIndex_.end() ? nullptr : &data_.Offers[found->second],
                                                   conditions_);
        // An excluded offer is dropped before a record is made for it, so it neither runs nor adds
        // to the save data.
        if (offer->IsExcluded()) continue;
        // A new offer gets a record seeded with the entity's starting values, so that later
        // changes have a record to write to.
        if (found == recordIndex_.end()) {
            OfferSaveData record;
            record.OfferId = offer->OfferId();
            record.AvailableUntil = offer->AvailableUntil();
            record.NextAvailableAt = offer->NextAvailableAt();
            record.PurchaseCount = offer->PurchaseCount();
            // The current size is the position the new record is about to take: with 3 records
            // stored, it becomes index 3. This line must therefore stay ahead of the push_back.
            recordIndex_[row.OfferId] = data_.Offers.size();
            data_.Offers.push_back(std::move(record));
        }
        runningRows_[row.OfferId] = row;
        offers_.push_back(std::move(offer));
    }
    // The records no longer move: each offer reads its record's history from now on.
    for (const auto& offer : offers_) offer->history_ = &Record(offer->OfferId())->ShowHistory;
}

void OffersModel::BuildGroups() {
    for (std::size_t i = 0; i < groupRows_.size(); ++i) {
        const OfferGroupConfig& row = groupRows_[i];
        const std::string name = "GroupId " + std::to_string(row.GroupId) + ", ";
        OfferGroup group;
        group.GroupId = row.GroupId;
        group.Cooldown = platform::TimeSpan::FromSeconds(row.Cooldown);
        // Trigger ids that match no condition are passed over without a log entry. A group left
        // with no conditions passes the condition test in ProcessGroups.
        const std::vector<std::string> triggers = OfferEntity::SplitList(row.ConditionTriggers);
        for (const auto& condition : conditions_)
            if (std::find(triggers.begin(), triggers.end(), condition->Id()) != triggers.end())
                group.Conditions.push_back(condition.get());
        group.FallbackOffer = FindOffer(row.FallbackOfferId);
        // Groups without a running fallback are left out, so FallbackOffer is non-null in every
        // stored group.
        if (!group.FallbackOffer) {
            LoadError("OfferGroupConfig", i, name + "FallbackOfferId: " + std::to_string(row.FallbackOfferId) +
                                                 " is not a running offer");
            continue;
        }
        // A blank offer list is logged, yet the group is kept with no offers in it.
        if (IsBlank(row.OffersId)) {
            platform::Log::Error(std::string(kTag) + " OfferGroupConfig row " + std::to_string(i) + ": OffersId is Empty");
        } else {
            const std::vector<std::string> parts = platform::SplitOn(*row.OffersId, ',');
            if (auto part = NonInteger(parts)) {
                LoadError("OfferGroupConfig", i, name + "OffersId: '" + *part + "' is not a number");
                continue;
            }
            std::vector<std::int32_t> ids;
            // NonInteger has already vetted the parts, so the result of the parse needs no check.
            for (const std::string& part : parts) {
                std::int32_t id = 0;
                platform::TryParseInt(part, id);
                ids.push_back(id);
            }
            // Members are added in the order of offers_, not of the id list, and that order
            // settles ties when ProcessGroups picks the least shown offer.
            for (const auto& offer : offers_)
                if (std::find(ids.begin(), ids.end(), offer->OfferId()) != ids.end()) group.Offers.push_back(offer.get());
            // The counts differ if an id is not running or is listed twice. For "4,5,9" with 9 not
            // running, 2 offers meet 3 ids; this is logged and the group is kept with the two.
            if (group.Offers.size() != ids.size())
                platform::Log::Error(std::string(kTag) + " OfferGroupConfig row " + std::to_string(i) +
                                     ": Offers Not Found For offers Group " + std::to_string(row.GroupId));
        }
        groups_.push_back(std::move(group));
    }
}

// An unknown placement gives a default-constructed row, so callers cannot tell it from a found one
// without looking at its contents.
PlacementsConfig OffersModel::GetPlacementConfig(OfferPlacementId placement) const {
    for (const PlacementsConfig& row : placementRows_)
        if (row.Id == static_cast<std::int32_t>(placement)) return row;
    return {};
}

// Answers only for running offers; rows that were rejected, switched off or excluded give null.
const OffersConfig* OffersModel::GetOfferConfig(std::int32_t offerId) const {
    const auto found = runningRows_.find(offerId);
    return found == runningRows_.end() ? nullptr : &found->second;
}

OfferEntity* OffersModel::FindOffer(std::int32_t offerId) const {
    for (const auto& offer : offers_)
        if (offer->OfferId() == offerId) return offer.get();
    return nullptr;
}

// Looks among the saved records, so it can find one for an offer that is not running. The pointer
// refers into a vector and must not be kept while records can be added.
OfferSaveData* OffersModel::Record(std::int32_t offerId) {
    const auto found = recordIndex_.find(offerId);
    return found == recordIndex_.end() ? nullptr : &data_.Offers[found->second];
}

const OfferSaveData* OffersModel::Record(std::int32_t offerId) const {
    const auto found = recordIndex_.find(offerId);
    return found == recordIndex_.end() ? nullptr : &data_.Offers[found->second];
}

std::int32_t OffersModel::GetShownCount(std::int32_t offerId) const {
    const OfferSaveData* record = Record(offerId);
    return record ? record->ShownCount : 0;
}

// A limit of -1 means unlimited, and an id that is not running also counts as not limited. The
// length of the display history is compared, not ShownCount.
bool OffersModel::IsShowLimitReached(std::int32_t offerId) const {
    const OfferEntity* offer = FindOffer(offerId);
    if (!offer || offer->ShowLimit() == -1) return false;
    // A limit of 2 is reached by the third recorded display.
    return std::int64_t{offer->ShowLimit()} < static_cast<std::int64_t>(offer->ShowHistory().size());
}

// Takes any offer with an end time, even one already past; that is how Update finds the offers it
// has to end.
std::vector<OfferEntity*> OffersModel::ActiveOffers() const {
    std::vector<OfferEntity*> active;
    for (const auto& offer : offers_)
        if (offer->AvailableUntil()) active.push_back(offer.get());
    // The earliest end comes first, and the stable sort keeps offers with equal ends in config
    // order.
    std::stable_sort(active.begin(), active.end(),
                     [](const OfferEntity* a, const OfferEntity* b) { return *a->AvailableUntil() < *b->AvailableUntil(); });
    return active;
}

// Gives the offer with the earliest end, which may have passed already if Update has not yet ended
// it.
OfferEntity* OffersModel::FirstActiveOffer() const {
    const std::vector<OfferEntity*> active = ActiveOffers();
    return active.empty() ? nullptr : active.front();
}

const OfferGroup* OffersModel::GetGroup(const OfferEntity& offer) const {
    if (!initialized_) {
        platform::Log::Error("[OfferModel] Groups Not Initialized");
        return nullptr;
    }
    // Members are compared by address, so the argument must be the model's own entity and not a
    // copy; FindGroup compares ids instead. The first matching group wins.
    for (const OfferGroup& group : groups_)
        if (std::find(group.Offers.begin(), group.Offers.end(), &offer) != group.Offers.end()) return &group;
    return nullptr;
}

const OfferGroup* OffersModel::FindGroup(std::int32_t offerId) const {
    for (const OfferGroup& group : groups_)
        for (const OfferEntity* offer : group.Offers)
            if (offer->OfferId() == offerId) return &group;
    return nullptr;
}

// One member with an end strictly after now is enough. An offer that has run out but is not yet
// deactivated does not hold the group.
bool OffersModel::IsGroupActive(const OfferGroup& group) const {
    const platform::DateTime now = LocalNow();
    return std::any_of(group.Offers.begin(), group.Offers.end(),
                       [&](const OfferEntity* offer) { return offer->AvailableUntil() && *offer->AvailableUntil() > now; });
}

// In a group, the group's cooldown replaces the offer's own, even if it is shorter.
platform::TimeSpan OffersModel::CooldownOf(const OfferEntity& offer) const {
    const OfferGroup* group = GetGroup(offer);
    return group ? group->Cooldown : offer.Cooldown();
}

// The first display starts the offer's lifetime and later ones do not extend it: shown at 10:00
// with a lifetime of one hour, it ends at 11:00 even if shown again at 10:30.
void OffersModel::OnShown(std::int32_t offerId, const std::vector<std::int32_t>& placements) {
    OfferEntity* offer = FindOffer(offerId);
    OfferSaveData* record = Record(offerId);
    if (!offer || !record) return;
    const platform::DateTime now = LocalNow();
    // A view queued before the offer sold out may still appear: it must not put
    // the offer back on sale past its purchase limit.
    if (!offer->availableUntil_ && offer->IsInStock())
        offer->availableUntil_ = record->AvailableUntil = now + offer->Lifetime();
    const auto& repush = offer->RepushPlacementIds();
    // Views report placements as plain integers, so each is cast to the enum before the
    // comparison.
    const bool atRepush = std::any_of(placements.begin(), placements.end(), [&](std::int32_t placement) {
        return std::find(repush.begin(), repush.end(), static_cast<OfferPlacementId>(placement)) != repush.end();
    });
    // Only a display at a repush placement restarts the repush cooldown. It uses the trusted
    // clock, the one Update compares it with.
    if (atRepush)
        offer->repushCooldown_ = record->RepushCooldown =
            TrustedNow() + platform::TimeSpan::FromSeconds(offer->ConfigRepushCooldown());
    // The entity reads its history through a pointer to this list, so the new display counts
    // towards the show limit at once.
    record->ShowHistory.push_back(now);
    offer->shownCount_ = ++record->ShownCount;
    // The set stays filled until a purchase or deactivation clears it, and MarkShownAtPlacement
    // relies on that to recognise a first display.
    offer->activatedPlacements_.insert(placements.begin(), placements.end());
    Save();
}

void OffersModel::OnPurchased(std::int32_t offerId) {
    OfferEntity* offer = FindOffer(offerId);
    OfferSaveData* record = Record(offerId);
    if (!offer || !record) return;
    offer->purchaseCount_ = ++record->PurchaseCount;
    // A purchase ends the current run, so the offer is no longer active even if time was left.
    offer->availableUntil_ = record->AvailableUntil = std::nullopt;
    offer->repushCooldown_ = record->RepushCooldown = std::nullopt;
    // The next start is counted from the purchase, not from the old end. Bought at 12:00 with a
    // cooldown of 3600 seconds, the offer may start again only after 13:00.
    offer->nextAvailableAt_ = record->NextAvailableAt = LocalNow() + CooldownOf(*offer);
    offer->activatedPlacements_.clear();
    Save();
}

// Ends a run as a purchase does but leaves the purchase count alone. For an offer that was not
// running it still sets a new next start time, counted from now.
void OffersModel::Deactivate(std::int32_t offerId) {
    OfferEntity* offer = FindOffer(offerId);
    OfferSaveData* record = Record(offerId);
    if (!offer || !record) return;
    offer->repushCooldown_ = record->RepushCooldown = std::nullopt;
    offer->nextAvailableAt_ = record->NextAvailableAt = LocalNow() + CooldownOf(*offer);
    offer->availableUntil_ = record->AvailableUntil = std::nullopt;
    offer->activatedPlacements_.clear();
    Save();
}

// An empty moment removes the cooldown. The record is updated even if the offer is not running,
// and without a record nothing is saved.
void OffersModel::SetRepushCooldown(std::int32_t offerId, std::optional<platform::DateTime> moment) {
    OfferSaveData* record = Record(offerId);
    if (record) record->RepushCooldown = moment;
    if (OfferEntity* offer = FindOffer(offerId)) offer->repushCooldown_ = moment;
    if (record) Save();
}

// Resets only the counter that ProcessGroups uses to choose offers. The display history stays, and
// with it the show limit's count.
void OffersModel::ResetShownCount(std::int32_t offerId) {
    OfferSaveData* record = Record(offerId);
    if (record) record->ShownCount = 0;
    if (OfferEntity* offer = FindOffer(offerId)) offer->shownCount_ = 0;
    if (record) Save();
}

// Serialises before raising the event, so listeners are told only after the change has been
// written.
void OffersModel::Save() {
    Serialize();
    OnStateChanged.Invoke(*this);
}

void OffersModel::OnDestroyed() {
    // Every change was saved when it was made; a write here would come after the
    // game's last save at quit and be left unsaved.
    if (initialized_) OnStateChanged.Invoke(*this);
    framework::SceneModel::OnDestroyed();
}

} // namespace game
