/*
 * Hands the cards to the strip on Start and asks it for a spin on Spin; a strip that is gone turns
 * both into no-ops.
 */
#include "ui/roulette/RouletteStripFiller.h"

#include "platform/engine/GameObject.h"
#include "ui/roulette/RouletteStrip.h"

namespace game::roulette {

void RouletteStripFiller::Start() {
    RouletteStrip* target = strip.Get();
    if (!target) return;
    // Clear comes first because AddItemView appends; FillCells comes last because it copies the
    // item views already added.
    target->Clear();
    for (const auto& card : cards)
        if (platform::GameObject* view = card.Get()) target->AddItemView(*view);
    target->FillCells();
}

void RouletteStripFiller::Spin() {
    if (RouletteStrip* target = strip.Get()) target->ScrollTo(targetIndex);
}

}  // namespace game::roulette
