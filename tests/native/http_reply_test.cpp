// The checks a reply passes before its body is read, and the server name.
#include <gtest/gtest.h>

#include "feed/http_reply.h"

// A malformed name is refused rather than sent to port 80 of the same host.
TEST(SplitServerAddress, HostAndOptionalPort) {
    const struct {
        const char* text;
        int port;
        bool secure;
    } accepted[] = {{"host", 0, false},           {"host:8080", 8080, false},
                    {"host:65535", 65535, false}, {"http://host", 0, false},
                    {"https://host", 0, true},    {"HTTPS://host:8443", 8443, true}};
    for (const auto& c : accepted) {
        auto address = splitServerAddress(c.text);
        ASSERT_TRUE(address) << c.text;
        EXPECT_TRUE(address->host == "host" && address->port == c.port &&
                    address->secure == c.secure)
            << c.text;
    }
    for (const char* text :
         {"", ":8080", "host:", "host:0", "host:65536", "host:99999999999999", "host:-1",
          "host:+80", "host: 80", "host:80x", "host:80:81", "https://", "ftp://host",
          "https://host/", "https:/host", "ho st", "host/x:80"})
        EXPECT_FALSE(splitServerAddress(text)) << '"' << text << '"';
}

// Pages the agent opens on the server keep its scheme: an https server's
// newsletter page is never asked for over plain HTTP.
TEST(ServerLinkBase, KeepsTheConfiguredScheme) {
    for (const auto& [configured, want] : {std::pair{"host:8080", "http://host:8080"},
                                           {"https://host", "https://host"},
                                           {"HTTP://host", "HTTP://host"}})
        EXPECT_EQ(serverLinkBase(configured), want);
}

// A redirect may only move within the one server the agent was built for.
TEST(RedirectPath, StaysOnTheSameSchemeHostAndPort) {
    const ServerAddress plain{"Host", 8080, false}, secure{"host", 0, true};
    const struct {
        const ServerAddress& from;
        const char* location;
        std::optional<std::string> want;
    } cases[] = {
        {plain, "/update/other.txt", "/update/other.txt"},
        {plain, " /a?b=1#frag\r\n", "/a?b=1"},
        {plain, "http://host:8080/x", "/x"},
        {plain, "HTTP://HOST:8080", "/"},
        {plain, "http://host:8080?q", "/?q"},
        {secure, "https://host/x", "/x"},
        {secure, "https://host:443/x", "/x"},
        {plain, "http://host:8081/x", std::nullopt},
        {plain, "http://host/x", std::nullopt},
        {plain, "http://evil:8080/x", std::nullopt},
        {plain, "http://host:8080@evil:8080/x", std::nullopt},
        {plain, "https://host:8080/x", std::nullopt},
        {secure, "http://host/x", std::nullopt},
        {secure, "http://host:443/x", std::nullopt},
        {plain, "//host:8080/x", std::nullopt},
        {plain, "other.txt", std::nullopt},
        {plain, "", std::nullopt},
        {plain, "/a b", std::nullopt},
        {plain, "ftp://host:8080/x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(redirectPath(c.from, c.location), c.want) << c.location;
}

// Anything but a plain decimal up to 64 MiB would be a wrong or huge allocation.
TEST(ParseContentLength, PlainDecimalUpToTheLimit) {
    const std::pair<const char*, std::size_t> accepted[] = {
        {"0", 0}, {" 12\r\n", 12}, {"\t007", 7}, {"67108864", 64 << 20}};
    for (const auto& [text, want] : accepted) EXPECT_EQ(parseContentLength(text), want) << text;
    for (const char* text :
         {"", "  ", "-1", "+5", "12abc", "1 2", "0x10", "67108865", "18446744073709551617"})
        EXPECT_FALSE(parseContentLength(text)) << '"' << text << '"';
}
