#pragma once
// A text-to-text dictionary in the shape of the remote configuration
// documents: {"entries": [{"key": "...", "value": "..."}, ...]}, entries in
// list order.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

class JsonDictionary {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Throws platform::FormatError for a text that is not such a document
    // (not JSON, nested past the parser's limit, an entry without texts) and
    // for a key that appears twice.
    static Entries FromJson(std::string_view text);
    static std::string ToJson(const Entries& entries);
};

} // namespace services
