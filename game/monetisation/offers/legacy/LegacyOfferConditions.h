#pragma once
// The player situations the nine legacy offers are bound to. Each reads the
// player flags (PlayerFlags) and the running game; the ones marked consuming
// clear or count down the flag they read when they answer yes.

#include <cstdint>

#include "game/monetisation/offers/legacy/LegacyOfferTypes.h"

namespace game {

struct LegacyOfferConditions {
    // No bag equipped and no empty slot in any of the player's collections.
    static bool InventoryFullWithoutBag();
    // The first visit home; consuming (the flag becomes "not the first").
    static bool FirstTimeInHome();
    // Three revivals came in half an hour; consuming.
    static bool RevengeReady();
    // The last reanimator was used; consuming.
    static bool LastReanimatorUsed();
    // No experience boost runs and the location left last was home.
    static bool BackFromHomeWithoutBoost();
    // The raid location was entered and the player is at the event location.
    static bool RaidEnteredAtEvent();
    // A bunker was arrived at and the player is at one of the bunker locations.
    static bool AtBunkerAfterArrival();
    // A death not yet answered; consuming (one death per yes).
    static bool DiedSinceAsked();
    // On the world map while the map is not noted as seen it notes it (no);
    // elsewhere yes once the map is noted, except at home and on the map.
    static bool CompanionPackScene();

    // The test of a group; none for _noMatter.
    using Test = bool (*)();
    static Test ForGroup(LegacyOfferGroup group);
};

} // namespace game
