/*
 * Derives a station's progress from a stored snapshot and the clock, without running any crafting
 * itself. State loads the snapshot lazily, ElapsedUnits turns the time since its start into
 * finished units, and LimitUnits caps them by the ingredients and by the free output space.
 * IsCrafting compares the two. Nothing here counts down, so the answers stay right however rarely
 * they are asked for.
 */
#include "game/crafting/effects/CraftingEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/effects/AudioCraftingEffect.h"
#include "game/crafting/effects/CraftingEffectController.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

constexpr std::uint32_t kMaxUnits = std::numeric_limits<std::uint32_t>::max();

} // namespace

std::int32_t CraftingEffect::Now() const {
    return clock ? clock() : GameManagerTimeController::CurrentDateSeconds();
}

void CraftingEffect::SetUniqueId(const std::string& id) {
    // Binding again to the same id keeps its snapshot.
    if (!uniqueId_.empty() && uniqueId_ != id) PrefsStore::DeleteKey(StorageKey());
    if (id.empty()) return;
    uniqueId_ = id;
    if (!CraftingEffectController::IsRegistered(*this)) CraftingEffectController::Register(*this);
}

void CraftingEffect::SetState(std::optional<CraftingEffectState> value) {
    // A stored text never read yet is read first, so that a damaged one is kept aside, not overwritten.
    if (!loadTried_ && !state_) State();
    if (!uniqueId_.empty()) {
        if (value)
            PrefsStore::SetString(StorageKey(), value->ToXml());
        else
            PrefsStore::DeleteKey(StorageKey());
    }
    state_ = std::move(value);
    loadTried_ = true;
}

const std::optional<CraftingEffectState>& CraftingEffect::State() {
    if (state_ || loadTried_ || uniqueId_.empty()) return state_;
    // Set before parsing, so a text that fails is read and logged once, not on every refresh. An
    // unbound effect returned earlier without setting it and can still load after it is bound.
    loadTried_ = true;
    const std::string key = StorageKey();
    const std::string text = PrefsStore::GetString(key);
    if (text.empty()) return state_;
    try {
        state_ = CraftingEffectState::FromXml(text);
    } catch (const std::exception& error) {
        // Shown idle; the station's next snapshot replaces the stored text, kept aside first.
        const std::string side = PrefsStore::KeepUnreadable(key, text);
        platform::Log::Error("The crafting effect snapshot under " + key + " does not parse (" + error.what() +
                                 "); it is kept under " + side + " and the effect shows idle",
                             this);
    }
    return state_;
}

void CraftingEffect::SetActive(bool active) {
    if (AudioCraftingEffect* sound = audio.Get()) sound->SetActive(active);
}

std::uint32_t CraftingEffect::ElapsedUnits() {
    const auto& state = State();
    if (!state || state->timePerUnit == 0.0f) return 0;
    const std::int32_t now = Now();
    // Without a clock reading no time has passed; 64 bits keep the difference exact.
    if (now == std::numeric_limits<std::int32_t>::min()) return 0;
    // With a start of 100, a reading of 130 and 8 seconds per unit, 30 / 8 = 3.75 gives 3 whole
    // units.
    const std::int64_t seconds = static_cast<std::int64_t>(now) - state->timeStart;
    const double units = std::floor(static_cast<double>(seconds) / static_cast<double>(state->timePerUnit));
    // Written as a negation so that NaN also gives 0, as does a clock that reads earlier than the
    // start.
    if (!(units > 0)) return 0;
    // Converting a double beyond the 32-bit range is undefined behaviour, so the count saturates
    // first.
    if (units >= 4294967296.0) return kMaxUnits;
    return static_cast<std::uint32_t>(units);
}

std::uint32_t CraftingEffect::InputUnits() {
    const auto& state = State();
    if (!state || state->itemsForCraft.empty()) return 0;
    // The scarcest ingredient decides: 7 held at 2 per unit allow 3 units, 10 held at 5 allow 2,
    // so the result is 2.
    std::uint32_t least = kMaxUnits;
    for (const CraftingEffectItem& item : state->itemsForCraft)
        least = std::min(least, item.count / std::max<std::uint32_t>(item.countForOne, 1));
    return least;
}

std::uint32_t CraftingEffect::OutputRoomUnits() {
    const auto& state = State();
    if (!state || state->rewardsForCraft.empty()) return 0;
    std::uint32_t least = kMaxUnits;
    for (const CraftingEffectItem& item : state->rewardsForCraft) {
        // A slot at or over its maximum has no room (the difference must not wrap).
        const std::uint32_t room = item.count >= item.maxStackSize ? 0 : item.maxStackSize - item.count;
        // A slot with 14 of 20 has room for 6, which at 4 per unit is 1 whole unit; the fullest
        // slot limits them all.
        least = std::min(least, room / std::max<std::uint32_t>(item.countForOne, 1));
    }
    return least;
}

std::uint32_t CraftingEffect::LimitUnits() { return std::min(InputUnits(), OutputRoomUnits()); }

bool CraftingEffect::IsCrafting() {
    if (!State()) return false;
    // Strictly less: with a limit of 3 the effect is on at 2 elapsed units and off at 3.
    return ElapsedUnits() < LimitUnits();
}

} // namespace game
