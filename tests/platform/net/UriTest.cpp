/*
 * Tables of inputs check percent-encoding and the splitting of http addresses into their parts;
 * the input is streamed into each expectation, so a failing row can be told from the others.
 */
#include <gtest/gtest.h>

#include "platform/net/Uri.h"

namespace platform {
namespace {

TEST(UriEscapeDataString, KeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"/?#%", "%2F%3F%23%25"},
        {"\xD0\x96", "%D0%96"},  // a Cyrillic letter: each UTF-8 byte, upper-case hex
    };
    for (const auto& c : cases) EXPECT_EQ(Uri::EscapeDataString(c.text), c.escaped) << c.text;
}

TEST(HttpAddressParse, SplitsSchemeHostPortAndPath) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
    };
    const Case cases[] = {
        {"http://127.0.0.1:7101/api/datetime", "http", "127.0.0.1", 7101, "/api/datetime"},
        {"HTTP://example.test", "http", "example.test", 80, "/"},
        {"https://example.test/a?b=1#frag", "https", "example.test", 443, "/a?b=1"},
        {"http://host:8080?x=1", "http", "host", 8080, "/?x=1"},
    };
    for (const auto& c : cases) {
        HttpAddress address;
        ASSERT_TRUE(ParseHttpAddress(c.url, address)) << c.url;
        EXPECT_EQ(address.scheme, c.scheme) << c.url;
        EXPECT_EQ(address.host, c.host) << c.url;
        EXPECT_EQ(address.port, c.port) << c.url;
        EXPECT_EQ(address.path, c.path) << c.url;
    }
}

TEST(HttpAddressParse, RefusesWhatIsNotAnAbsoluteHttpAddress) {
    for (const char* url : {"", "127.0.0.1:7101/api", "ftp://host/file", "http://", "http://:80/", "http://host:0/",
                            "http://host:99999/", "http://host:12ab/", "http://user@host/"}) {
        HttpAddress address;
        EXPECT_FALSE(ParseHttpAddress(url, address)) << url;
    }
}

} // namespace
} // namespace platform
