#pragma once
// Sequence helpers. Zip is lazy: it yields selector(a, b) for the elements at
// equal positions and ends with the shorter input; each new traversal (begin())
// starts over. The inputs must outlive the view.

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace framework::EnumerableUtils {

template <class First, class Second, class Selector>
class ZipView {
public:
    ZipView(const First& first, const Second& second, Selector selector)
        : first_(&first), second_(&second), selector_(std::move(selector)) {}

    class iterator {
    public:
        using FirstIt = decltype(std::begin(std::declval<const First&>()));
        using SecondIt = decltype(std::begin(std::declval<const Second&>()));
        using iterator_category = std::input_iterator_tag;
        using value_type = std::decay_t<std::invoke_result_t<const Selector&, decltype(*std::declval<FirstIt>()),
                                                             decltype(*std::declval<SecondIt>())>>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        iterator() = default;
        iterator(FirstIt a, FirstIt aEnd, SecondIt b, SecondIt bEnd, const Selector* selector)
            : a_(a), aEnd_(aEnd), b_(b), bEnd_(bEnd), selector_(selector) {}

        auto operator*() const { return (*selector_)(*a_, *b_); }
        iterator& operator++() {
            ++a_;
            ++b_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool AtEnd() const { return a_ == aEnd_ || b_ == bEnd_; }
        friend bool operator==(const iterator& x, const iterator& y) {
            if (x.AtEnd() || y.AtEnd()) return x.AtEnd() == y.AtEnd();
            return x.a_ == y.a_;
        }

    private:
        FirstIt a_{}, aEnd_{};
        SecondIt b_{}, bEnd_{};
        const Selector* selector_ = nullptr;
    };

    iterator begin() const {
        return iterator(std::begin(*first_), std::end(*first_), std::begin(*second_), std::end(*second_), &selector_);
    }
    iterator end() const {
        return iterator(std::end(*first_), std::end(*first_), std::end(*second_), std::end(*second_), &selector_);
    }

private:
    const First* first_;
    const Second* second_;
    Selector selector_;
};

template <class First, class Second, class Selector>
ZipView<First, Second, Selector> Zip(const First& first, const Second& second, Selector selector) {
    return ZipView<First, Second, Selector>(first, second, std::move(selector));
}

} // namespace framework::EnumerableUtils
