#pragma once
// Puts a fixed set of item cards on a roulette strip when it starts (Clear,
// AddItemView for each card in order, FillCells) and spins the strip to card
// `targetIndex` on Spin, which a button calls. For screens whose possible
// items are placed with the screen rather than handed over by a window.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game::roulette {

class RouletteStrip;

class RouletteStripFiller : public platform::Behaviour {
    HF_TYPE_BODY(RouletteStripFiller)
public:
    platform::WeakRef<RouletteStrip> strip;
    // The item cards, in item order; the strip takes them over.
    std::vector<platform::WeakRef<platform::GameObject>> cards;
    int targetIndex = 0;

    void Start() override;
    void Spin();
};
HF_TYPE(RouletteStripFiller, "Survival.UI.RouletteStripFiller", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RouletteStripFiller, strip, cards, targetIndex)

}  // namespace game::roulette
