/*
 * Answers whether the player is in the situation that a group's offer waits for. ForGroup hands
 * out the matching test, which the catalog stores as the offer's condition. Some tests use up
 * their flag when they say yes, so asking is not free of effects: a caller should ask only after
 * its other checks have passed, as LegacyOffer::CanShow does.
 */
#include "game/monetisation/offers/legacy/LegacyOfferConditions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/SceneNames.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/items/InventoryManager.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "platform/engine/SceneManager.h"

namespace game {

namespace {

std::string CurrentLocationName() {
    GameManager* manager = GameManager::Instance();
    // Without a game manager the player counts as being at home, so the event test answers no.
    return manager ? manager->Map().LocationName() : std::string("Home");
}

} // namespace

bool LegacyOfferConditions::InventoryFullWithoutBag() {
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory || inventory->GetEquippedItem(EquipmentSlotKind::Bag)) return false;
    // One list for every ask, refilled each time.
    static std::vector<ItemCollectionBase*> collections;
    collections.clear();
    // One free slot anywhere is enough for a no; if there are no collections at all, the answer is
    // yes.
    for (ItemCollectionBase* collection : inventory->GetLootToCollections(collections))
        if (collection && collection->GetEmptySlotCount(true) > 0) return false;
    return true;
}

bool LegacyOfferConditions::FirstTimeInHome() {
    if (!PlayerFlags::IsExactlyFirstTimeInHomeLocation()) return false;
    // The flag is cleared before the yes is returned, so a second question gets a no until
    // something sets the flag again.
    PlayerFlags::SetIsFirstTimeInHomeLocation(false);
    return true;
}

bool LegacyOfferConditions::RevengeReady() {
    if (!PlayerFlags::CanActivateRevenge()) return false;
    PlayerFlags::SetCanActivateRevenge(false);
    return true;
}

bool LegacyOfferConditions::LastReanimatorUsed() {
    if (!PlayerFlags::UseLastReanimator()) return false;
    PlayerFlags::SetUseLastReanimator(false);
    return true;
}

bool LegacyOfferConditions::BackFromHomeWithoutBoost() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return false;
    if (manager->Experience().IsXpBoosterActive()) return false;
    // With no previous location known the answer is no.
    const auto& previous = manager->Map().PreviousLocation();
    return previous && SceneNames::IsHomeLocation(*previous);
}

bool LegacyOfferConditions::RaidEnteredAtEvent() {
    // The flag is only read, so the answer stays yes for as long as both parts hold.
    return PlayerFlags::WasEnteredInRaidsLocation() && CurrentLocationName() == "Event";
}

bool LegacyOfferConditions::AtBunkerAfterArrival() {
    // The flag is tested first, which spares the location lookup for a player who has not arrived
    // at a bunker.
    if (!PlayerFlags::ArrivedToBunker()) return false;
    const std::string location = CurrentLocationName();
    const auto& bunkers = GameManagerSceneController::kBunkerOfferLocations;
    return std::find(bunkers.begin(), bunkers.end(), location) != bunkers.end();
}

bool LegacyOfferConditions::DiedSinceAsked() {
    const std::int32_t deaths = PlayerFlags::ChargeUnshackled();
    if (deaths <= 0) return false;
    // With a count of 3, three questions get a yes and the fourth a no; a count of 0 or less is
    // left as it is.
    PlayerFlags::SetChargeUnshackled(deaths - 1);
    return true;
}

bool LegacyOfferConditions::CompanionPackScene() {
    const std::string scene = platform::SceneManager::GetActiveScene().name;
    // The map scene answers no both times: the first visit sets the flag and returns here, later
    // ones fail the IsLocations test below. A player going from home to the map and on to another
    // scene gets no, no, yes.
    if (SceneNames::IsLocations(scene) && !PlayerFlags::MapSeen()) {
        PlayerFlags::SetMapSeen(true);
        return false;
    }
    return !SceneNames::IsHomeLocation(scene) && !SceneNames::IsLocations(scene) && PlayerFlags::MapSeen();
}

LegacyOfferConditions::Test LegacyOfferConditions::ForGroup(LegacyOfferGroup group) {
    // Leaving out a default label lets a compiler warn when a new group has no case; a value
    // outside the enum ends at the null below.
    switch (group) {
    case LegacyOfferGroup::MillitaryBag: return &InventoryFullWithoutBag;
    case LegacyOfferGroup::PackForBeginner: return &FirstTimeInHome;
    case LegacyOfferGroup::Revenge: return &RevengeReady;
    case LegacyOfferGroup::Unbreakable: return &LastReanimatorUsed;
    case LegacyOfferGroup::XP3Days: return &BackFromHomeWithoutBoost;
    case LegacyOfferGroup::SupreSetForHacking: return &RaidEnteredAtEvent;
    case LegacyOfferGroup::BunkerResearch: return &AtBunkerAfterArrival;
    case LegacyOfferGroup::Unshackled: return &DiedSinceAsked;
    case LegacyOfferGroup::FrankiePack: return &CompanionPackScene;
    case LegacyOfferGroup::_noMatter: break;
    }
    return nullptr;
}

} // namespace game
