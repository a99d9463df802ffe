#pragma once
// A room that lies inside another (their roofs share cells): the inner room's
// key and the key of the room that holds it.
#include <string>
#include <utility>

namespace game {

struct RAInternalRoomKey {
    RAInternalRoomKey(std::string k, std::string pk) : key(std::move(k)), parentKey(std::move(pk)) {}
    std::string key;
    std::string parentKey;
    bool operator==(const RAInternalRoomKey&) const = default;
};

} // namespace game
