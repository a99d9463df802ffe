#pragma once
// Conversions between screen points, world points and rectangles. Screen points
// are pixels from the bottom left. A null camera means an overlay canvas, where
// world x and y are screen pixels; otherwise the point is cast as a ray from
// the camera onto the rectangle's plane.

#include <optional>

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class Camera;
class RectTransform;

namespace RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
// Where the screen point meets the rectangle's plane; false when the ray runs
// along the plane or away from it.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// The same point in the rectangle's local units (around its pivot).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// Edges included, so a point on a shared border belongs to both rectangles.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
// The rectangle's bounds on the screen, from its four world corners.
Rect WorldRectToScreenRect(const RectTransform& rect, const Camera* camera);

}  // namespace RectTransformUtility

}  // namespace platform
