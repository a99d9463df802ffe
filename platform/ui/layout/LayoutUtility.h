#pragma once
// An object's layout sizes from all its enabled layout elements: for each size
// the highest-priority element with an opinion (zero or more) wins, the larger
// value at equal priority; with no opinion the size is 0 (min, preferred) or 0
// (flexible). The preferred size is never below the min size.

namespace platform {

class RectTransform;

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);
// Whether an element on the object asks to be left out of layouts.
bool IsIgnored(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace platform
