#pragma once
// A failure in the game's own data ("[OfferModel] Groups Not Initialized", a
// missing resource, a failed load) as the game raises or logs it: a message
// and key and value pairs for the crash reports.
#include <charconv>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"

namespace services {

class LoggedException : public std::runtime_error {
public:
    using Data = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::string_view kTypeName = "Services.Core.LoggedException";

    explicit LoggedException(const std::string& message, Data data = {}, std::string module = {})
        : std::runtime_error(message), data_(std::move(data)), module_(std::move(module)) {}
    const Data& GetData() const { return data_; }
    const std::string& Module() const { return module_; }

    // Appends the value's text; none (a null pointer, an empty optional) is
    // written "null", so a report never fails on the broken data it reports.
    template <class T>
    LoggedException& AddData(std::string key, const T& value) {
        data_.emplace_back(std::move(key), TextOf(value));
        return *this;
    }

    // The type and message, the module directly after them, then " Data: "
    // and the pairs as key:value joined by spaces when there are any.
    std::string ToString() const {
        std::string text = std::string(kTypeName) + ": " + what() + module_;
        if (data_.empty()) return text;
        text += " Data: ";
        for (std::size_t i = 0; i < data_.size(); ++i) text += (i ? " " : "") + data_[i].first + ":" + data_[i].second;
        return text;
    }

    // Passes a new report of message to the exception log.
    static void Report(const std::string& message) { platform::Log::Exception(LoggedException(message)); }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) return "null";
        else if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
        else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>)
                if (!value) return "null";
            return std::string(std::string_view(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else if constexpr (requires { value.has_value(); *value; }) {
            return value.has_value() ? TextOf(*value) : "null";
        } else if constexpr (std::is_pointer_v<T>) {
            return value ? TextOf(*value) : "null";
        } else {
            return value.ToString();
        }
    }

    Data data_;
    std::string module_;
};

} // namespace services
