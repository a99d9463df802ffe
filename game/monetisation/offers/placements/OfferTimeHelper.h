#pragma once
// How long an offer stays on offer, for its popups, icons and buttons.

#include <cstdint>
#include <string>

#include "platform/runtime/TimeSpan.h"

namespace game {

class OffersController;

// The offer's end minus the model's local clock; zero for an offer without an
// end, one that has passed, one the model does not know, or without a controller.
platform::TimeSpan GetOfferTimeLeft(const OffersController* controller, std::int32_t offerId);

// "hh:mm:ss" with the total hours, so that 26 hours read "26:00:00" rather
// than dropping the whole days; below zero reads as zero.
std::string FormatOfferTimeLeft(platform::TimeSpan left);

}  // namespace game
