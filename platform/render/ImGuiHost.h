#pragma once
// Hosts the developer panels: Dear ImGui drawn over the canvases when the
// panels are asked for. A panel is a function that makes ImGui calls; its
// owner removes it (or its handle ends it) before it goes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ImGuiHost {
public:
    ImGuiHost();
    ~ImGuiHost();
    ImGuiHost(const ImGuiHost&) = delete;
    ImGuiHost& operator=(const ImGuiHost&) = delete;

    // Returns an id for RemovePanel. Panels draw in the order they were added.
    int AddPanel(std::string name, std::function<void()> draw);
    void RemovePanel(int id);
    std::size_t PanelCount() const { return panels_.size(); }

    // Internal to the render module: set up on a renderer (an SDL_Renderer*),
    // optionally with the window whose events it reads (an SDL_Window*).
    void Attach(void* renderer, void* window);
    // Feeds a window event (an SDL_Event*); true when ImGui wants the pointer
    // or keyboard for itself.
    bool ProcessEvent(const void* event);
    // Draws every panel over what the renderer holds, at the given size.
    void Draw(int width, int height, float deltaSeconds);
    // Lets go of the renderer (before it is destroyed); the panels stay.
    void Detach();

private:
    struct Panel {
        int id;
        std::string name;
        std::function<void()> draw;
    };
    std::vector<Panel> panels_;
    int nextId_ = 1;
    void* context_ = nullptr;
    void* renderer_ = nullptr;
    bool platformBackend_ = false;
};

}  // namespace platform
