#include "platform/render/detail/TextDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/detail/DrawContext.h"
#include "platform/assets/Sprite.h"
#include "platform/render/detail/FontCache.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/ui/widgets/Text.h"

namespace platform::detail {

namespace {

struct Piece {
    std::string text;  // empty for an inline sprite
    const Sprite* sprite = nullptr;
    TextStyle style;
    Color color;
    float width = 0;
    bool space = false;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Words, spaces and line breaks of the runs, each with its run's style.
void Split(const TextRun& run, const TextStyle& style, Color color, std::vector<Piece>& out) {
    if (!run.sprite.empty()) {
        // A square as high as the text, the sprite's image in it (blank without one).
        out.push_back({"", Text::InlineSprite(run.sprite), style, color, static_cast<float>(style.size), false});
        return;
    }
    std::string word;
    const auto flush = [&] {
        if (!word.empty()) out.push_back({word, nullptr, style, color, 0, false});
        word.clear();
    };
    for (char c : run.text) {
        if (c == ' ' || c == '\n') {
            flush();
            out.push_back({std::string(1, c), nullptr, style, color, 0, true});
        } else {
            word += c;
        }
    }
    flush();
}

}  // namespace

void DrawText(DrawContext& context, const Text& text, const Rect& bounds, float scale, float alpha) {
    std::vector<TextRun> runs;
    if (text.supportRichText) runs = text.Parsed().runs;
    else runs.push_back(TextRun{text.text, {}, {}, {}, false, false});

    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        const float size = run.size.value_or(static_cast<float>(text.fontSize)) * scale;
        const TextStyle style{std::max(1, static_cast<int>(std::lround(size))), run.bold, run.italic};
        // A run's own colour takes the label's tint too, as the label's colour does.
        Color color = run.color ? *run.color * text.Tint() : text.DrawnColor();
        color.a *= alpha;
        Split(run, style, color, pieces);
    }
    for (Piece& p : pieces)
        if (!p.text.empty() && p.text != "\n") p.width = static_cast<float>(context.fonts.Measure(p.text, p.style));

    const TextStyle base{std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale))), false, false};
    std::vector<Line> lines(1);
    for (const Piece& p : pieces) {
        if (p.text == "\n") {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        // Wraps before a word that does not fit (a line always takes one word).
        if (!p.space && line.width + p.width > bounds.width + 0.5f && !line.pieces.empty()) {
            while (!line.pieces.empty() && line.pieces.back().space) {
                line.width -= line.pieces.back().width;
                line.pieces.pop_back();
            }
            lines.emplace_back();
        }
        Line& target = lines.back();
        if (p.space && target.pieces.empty() && lines.size() > 1) continue;  // no space starts a wrapped line
        target.pieces.push_back(p);
        target.width += p.width;
    }
    float total = 0;
    for (Line& line : lines) {
        line.height = static_cast<float>(context.fonts.LineHeight(base));
        for (const Piece& p : line.pieces) line.height = std::max(line.height, static_cast<float>(context.fonts.LineHeight(p.style)));
        total += line.height;
    }

    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float top = context.SurfaceY(bounds.y + bounds.height);
    float y = top + (row == 0 ? 0 : row == 1 ? (bounds.height - total) * 0.5f : bounds.height - total);
    for (const Line& line : lines) {
        float x = bounds.x + (column == 0 ? 0 : column == 1 ? (bounds.width - line.width) * 0.5f : bounds.width - line.width);
        for (const Piece& p : line.pieces) {
            if (p.sprite && !p.sprite->TextureFile().empty()) {
                if (SDL_Texture* image = context.textures.Get(p.sprite->TextureFile())) {
                    // Its own colours, with the run's alpha; standing on the baseline.
                    SDL_SetTextureColorMod(image, 255, 255, 255);
                    SDL_SetTextureAlphaMod(image, ToSdl(p.color).a);
                    const float side = p.width;
                    const SDL_FRect at{x, y + line.height - side, side, side};
                    SDL_RenderCopyF(context.renderer, image, nullptr, &at);
                    SDL_SetTextureAlphaMod(image, 255);  // the texture is shared with images
                }
            } else if (!p.text.empty() && !p.space) {
                const TextTexture run = context.fonts.Run(p.text, p.style);
                if (run.texture) {
                    const SDL_Color c = ToSdl(p.color);
                    SDL_SetTextureColorMod(run.texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(run.texture, c.a);
                    // Bottoms of the runs on one baseline: larger text rises.
                    const SDL_FRect at{x, y + line.height - static_cast<float>(run.height), static_cast<float>(run.width),
                                       static_cast<float>(run.height)};
                    SDL_RenderCopyF(context.renderer, run.texture, nullptr, &at);
                }
            }
            x += p.width;
        }
        y += line.height;
    }
}

}  // namespace platform::detail
