/*
 * Answers what size an object wants by asking its accepted layout elements and merging their
 * replies. The width and height getters go through Property, which does the merging, and the axis
 * versions only pick between them. Nothing is cached, so a reply is as fresh as the elements' last
 * Calculate step.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/engine/GameObject.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform::LayoutUtility {

namespace {
// Replies of 40 at priority 1, 60 at priority 1 and 90 at priority 0 give 60: the tie takes the
// larger value, and the lower priority is passed over whatever its size. The order of the
// components does not matter.
template <class F>
float Property(const RectTransform& rect, F&& get, float fallback) {
    float value = fallback;
    int priority = INT_MIN;
    for (Component* c : rect.GetGameObject().Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(c);
        if (!element || !ExecuteEvents::Accepts(*c)) continue;
        const float v = get(*element);
        // Skipped before priorities are compared, so a high-priority element without an opinion
        // does not hide a lower one that has one.
        if (v < 0) continue;
        const int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}
}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float GetPreferredSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

float GetMinWidth(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
}
float GetPreferredWidth(const RectTransform& rect) {
    // Min and preferred may come from different elements, so a min of 50 with a preferred of 30
    // yields 50.
    return std::max(GetMinWidth(rect), Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
}
float GetFlexibleWidth(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
}
float GetMinHeight(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}
float GetPreferredHeight(const RectTransform& rect) {
    return std::max(GetMinHeight(rect), Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}
float GetFlexibleHeight(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

// One accepted ignorer that says yes is enough; others that say no cannot overrule it.
bool IsIgnored(const RectTransform& rect) {
    for (Component* c : rect.GetGameObject().Components())
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c); ignorer && ExecuteEvents::Accepts(*c) && ignorer->IgnoreLayout())
            return true;
    return false;
}

}  // namespace platform::LayoutUtility
