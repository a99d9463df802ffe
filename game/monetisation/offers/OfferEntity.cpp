/*
 * Builds an offer from its balance row and, if there is one, its saved record. List texts are
 * first split into parts, which then become either condition pointers or numbers. The pointers are
 * borrowed from the list passed to the constructor, so those conditions must outlive the entity.
 */
#include "game/monetisation/offers/OfferEntity.h"

#include <algorithm>

#include "platform/runtime/Text.h"

namespace game {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trim(std::string text) {
    while (!text.empty() && IsSpace(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    return text.substr(start);
}

// The model's conditions whose ids are among the parts, in the model's order.
std::vector<OfferCondition*> Resolve(const std::vector<std::string>& ids,
                                     const std::vector<std::unique_ptr<OfferCondition>>& conditions) {
    // Looping over the conditions rather than the ids means an id listed twice still yields its
    // condition once.
    std::vector<OfferCondition*> found;
    for (const auto& condition : conditions)
        if (std::find(ids.begin(), ids.end(), condition->Id()) != ids.end()) found.push_back(condition.get());
    return found;
}

template <class T>
std::vector<T> Numbers(const std::optional<std::string>& text) {
    std::vector<T> numbers;
    for (const std::string& part : OfferEntity::SplitList(text)) {
        std::int32_t value = 0;
        if (platform::TryParseInt(part, value)) numbers.push_back(static_cast<T>(value));
    }
    return numbers;
}

} // namespace

std::vector<std::string> OfferEntity::SplitList(const std::optional<std::string>& text, bool trim) {
    std::vector<std::string> parts;
    // An empty text also ends here, as all_of is true for an empty range.
    if (!text || std::all_of(text->begin(), text->end(), IsSpace)) return parts;
    std::string current;
    for (char c : *text) {
        // Both separators count equally: "3,5.7" gives 3, 5 and 7, so a part can never be a
        // decimal number.
        if (c == ',' || c == '.') {
            parts.push_back(trim ? Trim(current) : current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last part has no separator after it and is added even when empty: "3," gives "3" and an
    // empty part.
    parts.push_back(trim ? Trim(current) : current);
    return parts;
}

// Only the repush conditions are trimmed. In the other condition lists a space belongs to the id,
// so "a, b" looks for "a" and " b".
OfferEntity::OfferEntity(const OffersConfig& row, const OfferSaveData* record,
                         const std::vector<std::unique_ptr<OfferCondition>>& conditions)
    : configRepushCooldown_(row.RepushCooldown),
      offerId_(row.OfferId),
      conditions_(Resolve(SplitList(row.Conditions), conditions)),
      pushConditions_(Resolve(SplitList(row.RepushCondition, true), conditions)),
      forcedCondition_(Resolve(SplitList(row.ForcedCondition), conditions)),
      isOn_(row.IsOn),
      notifications_(row.Notifications),
      rewardId_(row.RewardId),
      placementIds_(Numbers<OfferPlacementId>(row.PlacementId)),
      repushPlacementIds_(Numbers<OfferPlacementId>(row.RepushPlacementId)),
      lableText_(row.LableText),
      excludedOffers_(Numbers<std::int32_t>(row.ExcludedOffers)),
      viewPrefabName_(row.ViewPrefab),
      lifetime_(platform::TimeSpan::FromSeconds(row.Lifetime)),
      cooldown_(platform::TimeSpan::FromSeconds(row.Cooldown)),
      purchaseLimit_(row.PurchaseLimit),
      showLimit_(row.ShowLimit),
      priority_(row.Priority),
      miniViewPrefab_(row.MiniViewPrefab) {
    // Without a record the counts stay zero and the dates unset, as for an offer never shown or
    // bought.
    if (!record) return;
    purchaseCount_ = record->PurchaseCount;
    shownCount_ = record->ShownCount;
    nextAvailableAt_ = record->NextAvailableAt;
    availableUntil_ = record->AvailableUntil;
    repushCooldown_ = record->RepushCooldown;
}

} // namespace game
