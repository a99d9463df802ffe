/*
 * Runs one Dear ImGui context on a borrowed SDL renderer and turns its draw lists into SDL
 * geometry calls. Attach creates the context and font texture, Draw runs a whole ImGui frame over
 * the registered panels, and Detach undoes Attach while the renderer still exists. The panel list
 * is independent of the context, so panels can be added before Attach and survive a change of
 * renderer. Without a window there is no input backend, but panels still draw.
 */
#include "platform/render/ImGuiHost.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>

#include "platform/runtime/Log.h"

namespace platform {

namespace {

// The packaged ImGui library carries the SDL window backend but not the
// SDL_Renderer one, so ImGui's draw lists go to SDL_RenderGeometryRaw here.
void CreateFontTexture(SDL_Renderer* renderer) {
    // The atlas comes as bytes in the order R, G, B, A, which SDL calls ABGR8888 on a
    // little-endian machine. Asking for the pixels also builds the atlas, which ImGui needs before
    // its first frame. If the texture cannot be made, the id stays null, which DestroyFontTexture
    // accepts.
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, pixels, 4 * width);
    // Glyphs are stored as coverage in the alpha channel, so without blending each letter would be
    // a filled box.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    io.Fonts->SetTexID(static_cast<ImTextureID>(texture));
}

void DestroyFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    if (auto* texture = static_cast<SDL_Texture*>(io.Fonts->TexID)) SDL_DestroyTexture(texture);
    io.Fonts->SetTexID(nullptr);
}

void RenderDrawData(SDL_Renderer* renderer, const ImDrawData* data) {
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(renderer, &oldClip);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                cmd.UserCallback(list, &cmd);
                continue;
            }
            // ClipRect holds two corners, not a corner and a size: (10, 20, 110, 70) becomes x 10,
            // y 20, width 100, height 50.
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            // Indices count from the command's own first vertex. In a list of 5000 vertices, a
            // command with VtxOffset 3000 starts there and may use the remaining 2000.
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), &v->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&v->col), sizeof(ImDrawVert), &v->uv.x,
                                  sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // SDL reports an empty rectangle when clipping was off, and passing null switches it off
    // again.
    SDL_RenderSetClipRect(renderer, oldClip.w > 0 ? &oldClip : nullptr);
}

}  // namespace

ImGuiHost::ImGuiHost() = default;

ImGuiHost::~ImGuiHost() { Detach(); }

// Ids start at 1 and are not reused. A panel added while the panels draw first appears in the next
// Draw.
int ImGuiHost::AddPanel(std::string name, std::function<void()> draw) {
    panels_.push_back({nextId_, std::move(name), std::move(draw)});
    return nextId_++;
}

void ImGuiHost::RemovePanel(int id) {
    std::erase_if(panels_, [id](const Panel& p) { return p.id == id; });
}

void ImGuiHost::Attach(void* renderer, void* window) {
    // The font texture belongs to one renderer, so another renderer means a full rebuild.
    // FrameRenderer detaches before it destroys a renderer, so a new one at the same address is
    // not mistaken for the old.
    if (context_ && renderer_ == renderer) return;
    Detach();
    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    context_ = context;
    renderer_ = renderer;
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    if (window) platformBackend_ = ImGui_ImplSDL2_InitForSDLRenderer(static_cast<SDL_Window*>(window));
    CreateFontTexture(static_cast<SDL_Renderer*>(renderer));
}

// The texture and the backend are reached through the current context, so both go before the
// context does. A second call finds no context and returns.
void ImGuiHost::Detach() {
    if (!context_) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    DestroyFontTexture();
    if (platformBackend_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
    context_ = nullptr;
    renderer_ = nullptr;
    platformBackend_ = false;
}

// The backend is fed each event, whatever the result. Pointer movement, for one, returns false
// even when ImGui wants the mouse, so the caller still sees it.
bool ImGuiHost::ProcessEvent(const void* event) {
    if (!context_ || !platformBackend_) return false;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(event));
    const ImGuiIO& io = ImGui::GetIO();
    const auto* e = static_cast<const SDL_Event*>(event);
    const bool pointer = e->type == SDL_MOUSEBUTTONDOWN || e->type == SDL_MOUSEBUTTONUP || e->type == SDL_MOUSEWHEEL;
    const bool keys = e->type == SDL_KEYDOWN || e->type == SDL_KEYUP || e->type == SDL_TEXTINPUT;
    return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void ImGuiHost::Draw(int width, int height, float deltaSeconds) {
    if (!context_ || panels_.empty()) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGuiIO& io = ImGui::GetIO();
    if (platformBackend_) ImGui_ImplSDL2_NewFrame();
    // These follow the backend's NewFrame, which fills in the window's size and its own timing;
    // the surface's size and the caller's time must win.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui needs a positive step, so a zero delta, as in a first frame, becomes a sixtieth of a
    // second.
    io.DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60.0f;
    ImGui::NewFrame();
    // A copy: a panel may remove itself (or another) while it draws.
    const std::vector<Panel> panels = panels_;
    for (const Panel& panel : panels) {
        // End must match Begin even when Begin returns false for a collapsed panel. Catching the
        // exception inside keeps that pairing and lets the remaining panels draw.
        if (ImGui::Begin(panel.name.c_str())) {
            try {
                panel.draw();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        ImGui::End();
    }
    ImGui::Render();
    RenderDrawData(static_cast<SDL_Renderer*>(renderer_), ImGui::GetDrawData());
}

}  // namespace platform
