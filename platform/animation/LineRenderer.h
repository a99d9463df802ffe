#pragma once
// A polyline as data: the points are kept and read back, nothing is drawn.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class LineRenderer : public Component {
    HF_TYPE_BODY(LineRenderer)
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
    // Out-of-range indexes are ignored (set) or read as zero (get).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < PositionCount()) positions_[index] = position;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? positions_[index] : Vector3{};
    }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    bool enabled = true;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;

private:
    std::vector<Vector3> positions_;
};

HF_TYPE(LineRenderer, "Platform.Animation.LineRenderer", HF_BASES(Component), .module = "Platform")
HF_RECORD(LineRenderer, enabled, useWorldSpace, loop, startWidth, endWidth)

}  // namespace platform
