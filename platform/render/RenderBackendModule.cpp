// The window front end's module: hands the program the table through which it
// opens the window or draws off-screen. Built as hollowfield-render.so and
// opened by RenderModule on first use.

#include "platform/render/FrameRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/WindowFrontEnd.h"

namespace {

using namespace platform;
using namespace platform::render_backend;

int RunWindow(Engine& engine, const WindowOptions& options) { return WindowFrontEnd(engine, options).Run(); }

void* CreateRenderer(Engine& engine) { return new FrameRenderer(engine); }
void DestroyRenderer(void* renderer) { delete static_cast<FrameRenderer*>(renderer); }
void SetDrawEveryFrame(void* renderer, bool value) { static_cast<FrameRenderer*>(renderer)->SetDrawEveryFrame(value); }
void CaptureFrame(void* renderer, int frame, const std::filesystem::path& file) {
    static_cast<FrameRenderer*>(renderer)->CaptureFrame(frame, file);
}
bool Captured(const void* renderer) { return static_cast<const FrameRenderer*>(renderer)->Captured(); }
bool SavePng(const void* renderer, const std::filesystem::path& file) {
    return static_cast<const FrameRenderer*>(renderer)->SavePng(file);
}

constexpr Table kTable{kVersion,          RunWindow,    CreateRenderer, DestroyRenderer,
                       SetDrawEveryFrame, CaptureFrame, Captured,       SavePng};

} // namespace

extern "C" __attribute__((visibility("default"))) const Table* hollowfield_render_backend() { return &kTable; }
