#pragma once
// A test case's text made when the test runs instead of when its case is
// registered. Every process of a test program registers every parameterised
// case, and ctest starts one process per test, so a megabyte built at
// registration was built again for each of the program's thousands of tests.

#include <concepts>
#include <functional>
#include <string>
#include <utility>

namespace hftest {

class LazyText {
public:
    LazyText(const char* text) : make_([copy = std::string(text)] { return copy; }) {}
    LazyText(std::string text) : make_([copy = std::move(text)] { return copy; }) {}
    template <std::invocable Make>
    LazyText(Make make) : make_(std::move(make)) {}

    std::string operator()() const { return make_(); }

private:
    std::function<std::string()> make_;
};

}  // namespace hftest
