#pragma once
// The least roulette the loot box window needs: a strip of cell objects under
// its content, scrolled to one of them over `scrollSeconds` (eased), after
// which ScrollFinished is raised once. The scroll is a routine of the strip and
// stops with it; a new ScrollTo replaces a running one.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game::lootbox {

class LootboxRouletteStrip : public platform::Behaviour {
    HF_TYPE_BODY(LootboxRouletteStrip)
public:
    using Listener = platform::Event<>::DelegateType;

    // Forgets the strip's cells (their owner takes them back).
    void Clear();
    void AddItemView(platform::GameObject& cell);
    // Lays the cells out in a row, `cellWidth` apart.
    void FillCells();
    void ScrollTo(int index);

    bool IsScrolling() const { return scroll_.IsRunning(); }
    int TargetIndex() const { return target_; }
    float Offset() const { return offset_; }
    std::size_t CellCount() const { return cells_.size(); }

    void AddScrollFinished(Listener listener) { scrollFinished_.Add(std::move(listener)); }
    void RemoveScrollFinished(const Listener& listener) { scrollFinished_.Remove(listener); }

    platform::WeakRef<platform::Transform> content;
    float cellWidth = 160.0f;
    float scrollSeconds = 3.0f;

    void OnDisable() override;

private:
    platform::Routine Scroll(float from, float to);

    std::vector<platform::WeakRef<platform::GameObject>> cells_;
    platform::RoutineHandle scroll_;
    platform::Event<> scrollFinished_{platform::EventErrorPolicy::LogAndContinue};
    int target_ = -1;
    float offset_ = 0.0f;
};
HF_TYPE(LootboxRouletteStrip, "Scripts.Lootbox.View.LootboxRouletteStrip", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LootboxRouletteStrip, content, cellWidth, scrollSeconds)

} // namespace game::lootbox
