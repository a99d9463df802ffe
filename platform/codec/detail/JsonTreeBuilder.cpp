#include "platform/codec/detail/JsonTreeBuilder.h"

namespace platform::detail {

bool JsonTreeBuilder::key(Tree::string_t& name) {
    Level& level = levels_.back();
    if (keepsPath_) level.key = name;
    level.hasKey = true;
    member_ = &Member(level, name);
    return true;
}

// Last of duplicate keys wins, in the first one's place, as in nlohmann's own tree parser.
JsonTreeBuilder::Tree& JsonTreeBuilder::Member(Level& level, Tree::string_t& name) {
    Tree::object_t& members = level.container->get_ref<Tree::object_t&>();
    if (members.size() < kIndexedFrom) {
        for (auto& member : members)
            if (member.first == name) return member.second;
    } else {
        if (level.index.empty())
            for (std::size_t i = 0; i < members.size(); ++i) level.index.emplace(members.begin()[i].first, i);
        auto [found, added] = level.index.emplace(name, members.size());
        if (!added) return members.begin()[found->second].second;
    }
    // Appended without the object's own look-up, which scans every member.
    Tree::object_t::Container& container = members;
    if (container.size() == container.capacity()) Grow(container);
    container.emplace_back(std::move(name), nullptr);
    return container.back().second;
}

// A vector of pairs with a const key copies them as it grows, every member's subtree included
// (moving a pair would copy its key, which might throw): here only the keys are copied.
void JsonTreeBuilder::Grow(Tree::object_t::Container& members) {
    Tree::object_t::Container grown;
    // Doubling from one, as the vector itself grows: small objects, of which a scene has
    // many, take no more room than before.
    grown.reserve(members.empty() ? 1 : members.size() * 2);
    for (auto& member : members) {
        grown.emplace_back(member.first, nullptr);
        grown.back().second.swap(member.second);
    }
    members.swap(grown);
}

JsonTreeBuilder::Tree* JsonTreeBuilder::Put(Tree value) {
    if (levels_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    Level& level = levels_.back();
    if (level.container->is_array()) {
        level.container->push_back(std::move(value));
        return &level.container->back();
    }
    *member_ = std::move(value);
    level.hasKey = false;
    return member_;
}

bool JsonTreeBuilder::Open(Tree container) {
    if (levels_.size() >= maxDepth_) {
        depthExceeded_ = true;
        return false;
    }
    const bool inObject = !levels_.empty() && levels_.back().container->is_object();
    Tree* placed = Put(std::move(container));
    if (inObject) levels_.back().hasKey = true;  // its member is being read until it closes
    levels_.push_back({placed, {}, false, {}});
    return true;
}

bool JsonTreeBuilder::Close() {
    levels_.pop_back();
    if (!levels_.empty()) levels_.back().hasKey = false;
    return true;
}

bool JsonTreeBuilder::parse_error(std::size_t position, const std::string& lastToken, const Tree::exception& error) {
    // A number too large points at its start; a syntax error at the byte it stopped on (the
    // "last token" of a syntax error holds more than the token).
    if (error.id == 406)
        errorOffset_ = position >= lastToken.size() ? position - lastToken.size() : 0;
    else
        errorOffset_ = position > 0 ? position - 1 : 0;
    // "[json.exception.parse_error.101] parse error at line 1, column 3: syntax error ..." and
    // "[json.exception.out_of_range.406] number overflow parsing '1e400'": keep what follows.
    std::string detail = error.what();
    if (detail.starts_with('[')) {
        if (const auto close = detail.find("] "); close != std::string::npos) detail.erase(0, close + 2);
    }
    if (detail.starts_with("parse error")) {
        if (const auto colon = detail.find(": "); colon != std::string::npos) detail.erase(0, colon + 2);
    }
    errorDetail_ = std::move(detail);
    return false;
}

std::string JsonTreeBuilder::Path() const {
    std::string path;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const Level& level = levels_[i];
        if (level.container->is_array()) {
            // An outer array already holds the element being read; the innermost one is about
            // to take it.
            const std::size_t size = level.container->size();
            path += '[';
            path += std::to_string(i + 1 < levels_.size() ? size - 1 : size);
            path += ']';
        } else if (level.hasKey) {
            if (!path.empty()) path += '.';
            path += level.key.empty() ? std::string("\"\"") : level.key;
        } else {
            break;  // between members: the path of the object itself
        }
    }
    return path;
}

std::size_t FindExcessNesting(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        }
    }
    return text.size();
}

}  // namespace platform::detail
