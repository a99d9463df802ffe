#pragma once
// The composition root as the subsystems see it: the framework core that
// started the game and owns the run's managers. The root (GameBootstrap, at
// the top of game/) binds itself while it is the single instance, so code
// below it reaches the run's model registry without knowing the root.

namespace framework {
class ArchitectureCore;
}

namespace game {

class GameRoot {
public:
    explicit GameRoot(framework::ArchitectureCore& core) : core_(core) {}
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;
    ~GameRoot() { Unbind(); }

    framework::ArchitectureCore& Core() const { return core_; }

    // The bound root of the running engine, or null.
    static GameRoot* Current();
    void Bind();
    // Only when this one is bound.
    void Unbind();

private:
    framework::ArchitectureCore& core_;
};

} // namespace game
