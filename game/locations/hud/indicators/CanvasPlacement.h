#pragma once
// Where a canvas indicator goes for a target's screen point: on the point when
// it lies inside the screen less the margin, else on the border along the line
// from the screen centre (mirrored for a target behind the camera). Positions
// are relative to the screen centre, in pixels.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

struct CanvasPlacement {
    bool onScreen = false;
    platform::Vector2 position;
    // The pointing angle in degrees, from the centre towards the target.
    float towardsTarget = 90;
};

CanvasPlacement PlaceOnCanvas(platform::Vector3 screenPoint, bool behind, int width, int height, float margin);

// The canvas edge distance for a screen width; other widths keep the fallback.
int EdgeDistanceForWidth(int width, int fallback);

} // namespace game
