#pragma once
// The ads behaviours the advertisement manager may pick by itself when its
// settings configure none, in a fixed order (there is no type scan to find
// them). The dummy is never a candidate: it is the last resort.
//
// Only behaviours that serve without settings of their own belong here: the
// mediation behaviour over the desktop SDK stand-in, at its settings' defaults.
// The composite needs its two behaviours configured and so is no candidate.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

class IAdvertisementBehaviour;

struct AdsBehaviourType {
    std::string Name;  // the class name, for logs
    std::string Id;  // the behaviour's display id; empty when it has none
    std::function<std::unique_ptr<IAdvertisementBehaviour>()> Create;
};

struct AdsBehaviourTypes {
    std::vector<AdsBehaviourType> Candidates;

    // The candidates this library builds, in the order they are tried.
    static AdsBehaviourTypes Builtin();
};

} // namespace services
