#include "platform/render/detail/GuiDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/detail/FontCache.h"
#include "platform/render/detail/Geometry.h"
#include "platform/render/detail/TextureCache.h"

namespace platform::detail {

namespace {

// The rectangle's corners on the surface (top-left origin, as the list's),
// turned clockwise about the command's pivot.
std::vector<SDL_FPoint> Corners(const GuiCommand& command) {
    const Rect& r = command.rect;
    std::array<SDL_FPoint, 4> c{SDL_FPoint{r.x, r.y}, SDL_FPoint{r.x, r.y + r.height},
                                SDL_FPoint{r.x + r.width, r.y + r.height}, SDL_FPoint{r.x + r.width, r.y}};
    if (command.rotation != 0) {
        const float a = command.rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(a), sn = std::sin(a);
        for (SDL_FPoint& p : c) {
            const float dx = p.x - command.pivot.x, dy = p.y - command.pivot.y;
            p = {command.pivot.x + dx * cs - dy * sn, command.pivot.y + dx * sn + dy * cs};
        }
    }
    return {c.begin(), c.end()};
}

void Fill(DrawContext& context, const GuiCommand& command, Color color, SDL_Texture* texture) {
    static const SDL_FPoint kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    FillPolygon(context.renderer, context.surface, Corners(command), ToSdl(color), texture, texture ? kUv : nullptr);
}

void Text(DrawContext& context, const GuiCommand& command, const std::string& text, int alignment) {
    if (text.empty()) return;
    const TextStyle style{std::max(1, command.style.fontSize), false, false};
    const TextTexture run = context.fonts.Run(text, style);
    if (!run.texture) return;
    const Rect& r = command.rect;
    const int column = alignment % 3, row = alignment / 3;
    const float x = r.x + (r.width - static_cast<float>(run.width)) * 0.5f * static_cast<float>(column);
    const float y = r.y + (r.height - static_cast<float>(run.height)) * 0.5f * static_cast<float>(row);
    Color color = command.style.textColor;
    color.a *= command.color.a;
    const Color32 c = color;
    SDL_SetTextureColorMod(run.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(run.texture, c.a);
    const SDL_FRect to{x, y, static_cast<float>(run.width), static_cast<float>(run.height)};
    SDL_RenderCopyF(context.renderer, run.texture, nullptr, &to);
}

}  // namespace

void DrawGui(DrawContext& context) {
    std::optional<Vector2> click;
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 mouse = Input::mousePosition();
        click = Vector2(mouse.x, static_cast<float>(context.height) - mouse.y);
    }
    Gui::Run(click);
    std::vector<const GuiCommand*> order;
    for (const GuiCommand& command : Gui::Commands()) order.push_back(&command);
    // A lower depth is nearer: drawn last.
    std::stable_sort(order.begin(), order.end(),
                     [](const GuiCommand* a, const GuiCommand* b) { return a->depth > b->depth; });
    for (const GuiCommand* command : order) {
        switch (command->kind) {
        case GuiCommandKind::Texture: {
            const Sprite* sprite = command->texture.Get();
            SDL_Texture* texture =
                sprite && !sprite->TextureFile().empty() ? context.textures.Get(sprite->TextureFile()) : nullptr;
            Fill(context, *command, command->color, texture);
            break;
        }
        case GuiCommandKind::Box:
        case GuiCommandKind::Button: {
            const float shade = command->kind == GuiCommandKind::Box ? 0.1f : 0.3f;
            Fill(context, *command, Color{shade, shade, shade, 0.8f * command->color.a}, nullptr);
            SetDrawColor(context.renderer, Color{0.8f, 0.8f, 0.8f, command->color.a});
            OutlinePolygon(context.renderer, Corners(*command));
            Text(context, *command, command->text, static_cast<int>(TextAnchor::MiddleCenter));
            break;
        }
        case GuiCommandKind::Label: Text(context, *command, command->text, command->style.alignment); break;
        }
    }
}

}  // namespace platform::detail
