#pragma once
// A start-up diagnostic of the composition root: the cloud-save service should
// run over the game services' saved games and the sign-in service over the
// game services' sign-in. Each mismatch is logged as an error beginning
// "[ArchitectureManager] "; a missing behaviour adds a report, from the type
// registry, of the expected behaviour and of every registered kind that
// implements the behaviour's interface. It changes nothing.

#include <functional>
#include <string>
#include <vector>

namespace platform {
class TypeRegistry;
struct TypeInfo;
}
namespace services {
class IService;
class ServicesManager;
}

namespace game {

struct BehaviourExpectation {
    const platform::TypeInfo* service;
    const platform::TypeInfo* expected;
    const platform::TypeInfo* behaviourInterface;
    // What the service holds: whether it has a behaviour at all, whether that
    // is the expected kind, and the kind's name. Null: the service kind has no
    // behaviour to look at.
    struct Seen {
        bool present = false;
        bool expectedKind = false;
        std::string kindName;
    };
    std::function<Seen(services::IService&)> look;
};

class ServiceBehaviourCheck {
public:
    static constexpr const char* kTag = "[ArchitectureManager] ";

    // The game's two: cloud saves and sign-in.
    static std::vector<BehaviourExpectation> GameExpectations();
    static void Run(const services::ServicesManager& manager, const platform::TypeRegistry& types,
                    const std::vector<BehaviourExpectation>& expectations);

private:
    static void Report(const platform::TypeRegistry& types, const BehaviourExpectation& expectation);
};

} // namespace game
