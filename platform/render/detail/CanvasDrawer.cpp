#include "platform/render/detail/CanvasDrawer.h"

#include "platform/render/detail/DrawContext.h"

namespace platform::detail {

void DrawCanvases(DrawContext&) {}

}  // namespace platform::detail
