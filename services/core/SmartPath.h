#pragma once
// A path template whose placeholders name static values of the program:
// "logs/{Game.Build.Channel}" reads the value registered as member "Channel"
// of class "Game.Build". A placeholder runs from the first "{" of a line to the
// last "}" of that line; the class name is its text up to the last ".", the
// member the rest.
//
// Values are looked up in a registry filled by code, never by calling members
// named in text: only what was registered can be read. Getters are kept for
// the whole run, so register ones that reach only static state. A class is
// known once any of its members is registered. A member registered as a
// property wins over members registered as methods; two methods of one name
// make the look-up fail.
// What a placeholder found (or that its class has no such member) is cached
// per placeholder. A class that registered nothing but that the program knows
// (SetKnownTypes) has no such member: its placeholder stays, silently. A class
// the program does not know logs "Missing type " + its name, leaves the
// placeholder as it was and caches nothing, so a later call tries again.
//
// Main thread only: the registry and the cache are shared.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class SmartPath {
public:
    // Gives the member's text form, or nothing (the placeholder then stays).
    using Getter = std::function<std::optional<std::string>()>;

    SmartPath() = default;
    explicit SmartPath(std::string smartPath, std::shared_ptr<const SmartPath> innerSmartPath = nullptr)
        : smartPath_(std::move(smartPath)), innerSmartPath_(std::move(innerSmartPath)) {}

    // The resolved template; with an inner path, its Get(), "/", then this one.
    std::string Get() const;
    // Get(), "/", fileName.
    std::string Get(std::string_view fileName) const;
    std::string ToString() const { return Get(); }

    const std::string& Template() const { return smartPath_; }
    const SmartPath* Inner() const { return innerSmartPath_.get(); }

    // Every placeholder of path replaced by the text of the value it names.
    // Throws InvalidOperationError when a placeholder names two methods.
    static std::string Resolve(std::string_view path);

    // Whether the program has a class of that full name; without one set, only
    // classes that registered members are known.
    using KnownType = std::function<bool(std::string_view className)>;
    static void SetKnownTypes(KnownType knownType);

    static void RegisterProperty(std::string_view className, std::string_view memberName, Getter getter);
    static void RegisterMethod(std::string_view className, std::string_view memberName, Getter getter);
    // Forgets every registration and cached look-up (tests).
    static void ClearRegistry();

private:
    std::string smartPath_;
    std::shared_ptr<const SmartPath> innerSmartPath_;
};

} // namespace services
