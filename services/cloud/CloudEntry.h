#pragma once
// One key of the key-value cloud as a load hands it over: the key, its bytes
// (none when made from the key alone) and whether there are any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

class CloudEntry {
public:
    explicit CloudEntry(std::string name) : name_(std::move(name)) {}
    CloudEntry(std::string name, std::vector<std::uint8_t> data) : name_(std::move(name)), data_(std::move(data)) {}

    const std::string& Name() const { return name_; }
    const std::optional<std::vector<std::uint8_t>>& Data() const { return data_; }
    bool HasData() const { return data_ && !data_->empty(); }

private:
    std::string name_;
    std::optional<std::vector<std::uint8_t>> data_;
};

} // namespace services
