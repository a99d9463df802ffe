#include "screens/lootbox/LootboxRouletteStrip.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game::lootbox {

void LootboxRouletteStrip::Clear() {
    if (scroll_.IsRunning()) StopRoutine(scroll_);
    cells_.clear();
    target_ = -1;
    offset_ = 0.0f;
}

void LootboxRouletteStrip::AddItemView(platform::GameObject& cell) {
    if (platform::Transform* parent = content.Get()) cell.GetTransform().SetParent(parent, true);
    cells_.emplace_back(&cell);
}

void LootboxRouletteStrip::FillCells() {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (platform::GameObject* cell = cells_[i].Get())
            cell->GetTransform().SetLocalPosition({cellWidth * static_cast<float>(i), 0.0f, 0.0f});
}

void LootboxRouletteStrip::ScrollTo(int index) {
    if (scroll_.IsRunning()) StopRoutine(scroll_);
    target_ = index;
    scroll_ = StartRoutine(Scroll(offset_, -cellWidth * static_cast<float>(index)));
}

void LootboxRouletteStrip::OnDisable() {
    // A strip hidden mid-scroll ends at its target without the notice.
    if (scroll_.IsRunning()) StopRoutine(scroll_);
}

platform::Routine LootboxRouletteStrip::Scroll(float from, float to) {
    float elapsed = 0.0f;
    while (elapsed < scrollSeconds) {
        co_await platform::NextFrame();
        elapsed += platform::Time::unscaledDeltaTime();
        const float t = std::clamp(elapsed / std::max(scrollSeconds, 1e-6f), 0.0f, 1.0f);
        const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // fast start, slow stop
        offset_ = from + (to - from) * eased;
        if (platform::Transform* strip = content.Get()) strip->SetLocalPosition({offset_, 0.0f, 0.0f});
    }
    offset_ = to;
    scrollFinished_.Invoke();
}

} // namespace game::lootbox
