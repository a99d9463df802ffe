#pragma once
// The world through Camera::main at debug quality (internal): the camera's
// background, each renderer's box (its mesh's bounds, else the unit cube) as
// the outline of its projection filled in the material's colour, sprites as
// textured quads tinted by their colour, far ones first, and object names.
// Shader effects are not drawn.

namespace platform::detail {

struct DrawContext;

void DrawWorld(DrawContext& context);

}  // namespace platform::detail
