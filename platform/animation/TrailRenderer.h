#pragma once
// A trail behind a moving object, as data: headless nothing is drawn and no
// points are kept, so Clear only forgets the (empty) history.

#include "platform/codec/Record.h"
#include "platform/engine/Component.h"

namespace platform {

class TrailRenderer : public Component {
    HF_TYPE_BODY(TrailRenderer)
public:
    void Clear() { ++clears_; }
    int ClearCount() const { return clears_; }
    int PositionCount() const { return 0; }

    bool enabled = true;
    bool emitting = true;
    float time = 5;  // seconds a point lives
    float startWidth = 1;
    float endWidth = 0;
    float minVertexDistance = 0.1f;

private:
    int clears_ = 0;
};

HF_TYPE(TrailRenderer, "Platform.Animation.TrailRenderer", HF_BASES(Component), .module = "Platform")
HF_RECORD(TrailRenderer, enabled, emitting, time, startWidth, endWidth, minVertexDistance)

}  // namespace platform
