#pragma once
// Id lists of balance rows and quest records: "3, 7,,x,-2" and the like. The
// result is a lazily evaluated sequence: every enumeration splits the text at
// each separator (empty pieces included) and yields, in text order, the pieces
// that parse as decimal integers of the type (white space around and a leading
// sign allowed); the rest, out-of-range values included, are skipped. A blank
// text yields nothing.

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::utility {

namespace detail {
// The piece's value, or none when it is not a whole decimal number of that range.
std::optional<std::int64_t> ParseId(std::string_view piece, bool wide);
bool IsBlank(std::string_view text);
}  // namespace detail

template <class T>
class IdList {
public:
    IdList(std::string text, char separator) : text_(std::move(text)), separator_(separator) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(const IdList* list) : list_(list) {
            if (detail::IsBlank(list_->text_)) {
                list_ = nullptr;
                return;
            }
            Advance();
        }
        const T& operator*() const { return value_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const iterator& a, const iterator& b) { return a.list_ == b.list_ && a.next_ == b.next_; }

    private:
        void Advance() {
            while (list_ && next_ != std::string_view::npos) {
                const std::string_view text = list_->text_;
                const std::size_t at = text.find(list_->separator_, next_);
                const std::string_view piece =
                    text.substr(next_, at == std::string_view::npos ? std::string_view::npos : at - next_);
                next_ = at == std::string_view::npos ? std::string_view::npos : at + 1;
                if (auto value = detail::ParseId(piece, sizeof(T) > 4)) {
                    value_ = static_cast<T>(*value);
                    return;
                }
            }
            list_ = nullptr;
            next_ = 0;
        }

        const IdList* list_ = nullptr;
        std::size_t next_ = 0;
        T value_{};
    };

    iterator begin() const { return iterator(this); }
    iterator end() const { return iterator(); }
    std::vector<T> ToList() const { return std::vector<T>(begin(), end()); }

private:
    std::string text_;
    char separator_;
};

struct IdListParser {
    // Comma-separated 32-bit ids.
    static IdList<std::int32_t> ParseInts(std::string_view ids) { return {std::string(ids), ','}; }
    // 64-bit ids with the caller's separator (a semicolon for required-quest lists).
    static IdList<std::int64_t> ParseLongs(std::string_view ids, char separator) {
        return {std::string(ids), separator};
    }
};

}  // namespace game::utility
