/*
 * Resolves path templates by replacing each placeholder with text from a registered getter.
 * Resolve finds the placeholders, takes a getter from the cache or through FindAccessor, and calls
 * it. Registry and cache are function-local statics shared by all paths, and each change to the
 * registry or the known-type test empties the cache.
 */
#include "services/core/SmartPath.h"

#include <map>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace services {

namespace {

// Registering a property again replaces the first, while methods of one name pile up in the
// multimap so that the look-up can notice the clash.
struct StaticClass {
    std::map<std::string, SmartPath::Getter, std::less<>> properties;
    std::multimap<std::string, SmartPath::Getter, std::less<>> methods;
};

std::map<std::string, StaticClass, std::less<>>& Classes() {
    static std::map<std::string, StaticClass, std::less<>> classes;
    return classes;
}

// Placeholder text -> what it found; an empty getter when the class has no such member.
std::map<std::string, SmartPath::Getter, std::less<>>& Cache() {
    static std::map<std::string, SmartPath::Getter, std::less<>> cache;
    return cache;
}

SmartPath::KnownType& KnownTypes() {
    static SmartPath::KnownType knownType;
    return knownType;
}

// The accessor for "Class.Member", or nullopt when the class is unknown.
std::optional<SmartPath::Getter> FindAccessor(std::string_view key) {
    // A key without a dot is looked up as a member of the class with the empty name.
    const auto cut = key.rfind('.');
    const std::string_view className = cut == std::string_view::npos ? std::string_view() : key.substr(0, cut);
    const std::string_view memberName = cut == std::string_view::npos ? key : key.substr(cut + 1);
    auto found = Classes().find(className);
    if (found == Classes().end()) {
        // An empty getter means "no such member" and gets cached; nullopt means "unknown class"
        // and does not.
        if (KnownTypes() && KnownTypes()(className)) return SmartPath::Getter();
        platform::Log::Error("Missing type " + std::string(className));
        return std::nullopt;
    }
    const StaticClass& type = found->second;
    if (auto property = type.properties.find(memberName); property != type.properties.end()) return property->second;
    auto [first, last] = type.methods.equal_range(memberName);
    if (first == last) return SmartPath::Getter();
    if (std::next(first) != last)
        throw platform::InvalidOperationError("Ambiguous match found for " + std::string(key));
    return first->second;
}

struct Placeholder {
    std::size_t start;
    std::size_t length;
};

// From the first '{' of each line to its last '}', with at least one character between.
std::vector<Placeholder> FindPlaceholders(std::string_view path) {
    // Gives at most one range per line: "a{X.Y}/b{Z.W}" yields start 1 and length 12, so the key
    // is "X.Y}/b{Z.W".
    std::vector<Placeholder> found;
    std::size_t lineStart = 0;
    while (lineStart <= path.size()) {
        std::size_t lineEnd = path.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = path.size();
        std::string_view line = path.substr(lineStart, lineEnd - lineStart);
        const std::size_t open = line.find('{');
        const std::size_t close = line.rfind('}');
        // Leaves out "{}" and a line whose last "}" stands before its first "{".
        if (open != std::string_view::npos && close != std::string_view::npos && close >= open + 2)
            found.push_back(Placeholder{lineStart + open, close - open + 1});
        lineStart = lineEnd + 1;
    }
    return found;
}

} // namespace

// Inner paths come first: inner "root" with template "logs" gives "root/logs". The slash is added
// even if a part is empty.
std::string SmartPath::Get() const {
    std::string resolved = Resolve(smartPath_);
    if (!innerSmartPath_) return resolved;
    return innerSmartPath_->Get() + "/" + resolved;
}

std::string SmartPath::Get(std::string_view fileName) const { return Get() + "/" + std::string(fileName); }

std::string SmartPath::Resolve(std::string_view path) {
    std::string text(path);
    const std::vector<Placeholder> placeholders = FindPlaceholders(path);
    // From the last to the first, so that each replacement leaves the earlier ranges where they were.
    for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it) {
        // Read from path, not text, because the ranges refer to the unchanged input.
        const std::string key(path.substr(it->start + 1, it->length - 2));
        auto cached = Cache().find(key);
        if (cached == Cache().end()) {
            std::optional<Getter> accessor = FindAccessor(key);
            if (!accessor) continue;
            cached = Cache().emplace(key, std::move(*accessor)).first;
        }
        if (!cached->second) continue;
        // Only the getter is cached, so each call reads the current value, and the inserted text
        // is not searched for placeholders. The getter runs from inside its cache entry, so it
        // must not register members, which would clear the cache under it.
        if (std::optional<std::string> value = cached->second()) text.replace(it->start, it->length, *value);
    }
    return text;
}

void SmartPath::SetKnownTypes(KnownType knownType) {
    KnownTypes() = std::move(knownType);
    Cache().clear();
}

void SmartPath::RegisterProperty(std::string_view className, std::string_view memberName, Getter getter) {
    Classes()[std::string(className)].properties[std::string(memberName)] = std::move(getter);
    Cache().clear();
}

void SmartPath::RegisterMethod(std::string_view className, std::string_view memberName, Getter getter) {
    Classes()[std::string(className)].methods.emplace(std::string(memberName), std::move(getter));
    Cache().clear();
}

// The test set through SetKnownTypes stays in force.
void SmartPath::ClearRegistry() {
    Classes().clear();
    Cache().clear();
}

} // namespace services
