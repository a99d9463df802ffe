#pragma once
// The canvases over the world (internal): root canvases in sort order, each
// tree in hierarchy order.

namespace platform::detail {

struct DrawContext;

void DrawCanvases(DrawContext& context);

}  // namespace platform::detail
