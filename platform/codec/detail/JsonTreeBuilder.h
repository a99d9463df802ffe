#pragma once
// Builds a JSON tree from nlohmann's event parser, stopping at a depth limit, and on a failure
// says where it happened: the byte offset and the path of the value being read
// ("rows[3].damage"). Json::Parse builds every tree with it; a text that fails is read again
// with the path kept to explain why. Members of large objects are found through an index, so
// that an object of n members takes n look-ups, not n * n / 2 comparisons.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::detail {

class JsonTreeBuilder {
public:
    using Tree = nlohmann::ordered_json;

    // Fills root; at most maxDepth arrays and objects deep. Path() needs keepsPath.
    JsonTreeBuilder(Tree& root, std::size_t maxDepth, bool keepsPath = true)
        : root_(root), maxDepth_(maxDepth), keepsPath_(keepsPath) {}

    // The event interface of nlohmann::ordered_json::sax_parse; false stops the parse.
    bool null() { return Put(Tree(nullptr)) != nullptr; }
    bool boolean(bool value) { return Put(Tree(value)) != nullptr; }
    bool number_integer(Tree::number_integer_t value) { return Put(Tree(value)) != nullptr; }
    bool number_unsigned(Tree::number_unsigned_t value) { return Put(Tree(value)) != nullptr; }
    bool number_float(Tree::number_float_t value, const Tree::string_t&) { return Put(Tree(value)) != nullptr; }
    bool string(Tree::string_t& value) { return Put(Tree(std::move(value))) != nullptr; }
    bool binary(Tree::binary_t& value) { return Put(Tree::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool key(Tree::string_t& name);
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string& lastToken, const Tree::exception& error);

    // After a failed parse: whether it stopped at the depth limit, or else the failure's byte
    // offset (a number's start, else the byte it stopped on) and nlohmann's message without its prefix.
    bool DepthExceeded() const { return depthExceeded_; }
    std::size_t ErrorOffset() const { return errorOffset_; }
    const std::string& ErrorDetail() const { return errorDetail_; }
    // The path of the value being read when the parse stopped; "" at the top.
    std::string Path() const;

private:
    struct Level {
        Tree* container;
        std::string key;       // the member being read (objects)
        bool hasKey = false;   // a key was read and its value has not ended yet
        // Member positions by key, once an object has kIndexedFrom members.
        std::unordered_map<std::string, std::size_t> index;
    };
    static constexpr std::size_t kIndexedFrom = 16;

    Tree& Member(Level& level, Tree::string_t& name);
    static void Grow(Tree::object_t::Container& members);
    Tree* Put(Tree value);
    bool Open(Tree container);
    bool Close();

    Tree& root_;
    std::size_t maxDepth_;
    bool keepsPath_;
    std::vector<Level> levels_;
    Tree* member_ = nullptr;  // the slot the last key made
    bool depthExceeded_ = false;
    std::size_t errorOffset_ = 0;
    std::string errorDetail_;
};

// The byte offset at which arrays and objects first nest deeper than maxDepth, skipping
// strings; text.size() when they never do.
std::size_t FindExcessNesting(std::string_view text, std::size_t maxDepth);

}  // namespace platform::detail
