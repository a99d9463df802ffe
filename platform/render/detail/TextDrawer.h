#pragma once
// A label's rich-text runs drawn with the DejaVu fonts (internal): words
// wrapped at the rectangle's width, forced breaks at newlines, lines placed by
// the alignment. Sizes scale with the canvas (scale = screen pixels per canvas
// unit); an inline sprite keeps a square of its size free.

#include "platform/engine/math/Rect.h"

namespace platform {
class Text;
}

namespace platform::detail {

struct DrawContext;

// bounds is the label's rectangle on the screen (bottom-left origin).
void DrawText(DrawContext& context, const Text& text, const Rect& bounds, float scale, float alpha);

}  // namespace platform::detail
