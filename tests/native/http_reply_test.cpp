// The server name, a reply's checks before its body is read, and the kept copy
// of the update document with the conditional request it allows.
#include <gtest/gtest.h>

#include <tuple>

#include "feed/http_reply.h"
#include "feed/kept_document.h"

// A malformed name is refused rather than sent to port 80 of the same host.
TEST(SplitServerAddress, HostAndOptionalPort) {
    const std::tuple<const char*, int, bool> accepted[] = {
        {"host", 0, false},        {"host:8080", 8080, false}, {"host:65535", 65535, false},
        {"http://host", 0, false}, {"https://host", 0, true},  {"HTTPS://host:8443", 8443, true}};
    for (const auto& [text, port, secure] : accepted) {
        const std::optional<ServerAddress> a = splitServerAddress(text);
        EXPECT_TRUE(a && a->host == "host" && a->port == port && a->secure == secure) << text;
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
    const std::tuple<const ServerAddress&, const char*, std::optional<std::string>> cases[] = {
        {plain, "/update/other.txt", "/update/other.txt"},
        {plain, " /a?b=1#frag\r\n", "/a?b=1"},
        {plain, "http://host:8080/x", "/x"},
        {plain, "HTTP://HOST:8080", "/"},
        {plain, "http://host:8080?q", "/?q"},
        {secure, "https://host/x", "/x"},
        {secure, "https://host:443/x", "/x"},
    };
    for (const auto& [from, location, want] : cases)
        EXPECT_EQ(redirectPath(from, location), want) << location;
    for (const char* location : {"http://host:8081/x", "http://host/x", "http://evil:8080/x",
                                 "http://host:8080@evil:8080/x", "https://host:8080/x",
                                 "//host:8080/x", "other.txt", "", "/a b", "ftp://host:8080/x"})
        EXPECT_FALSE(redirectPath(plain, location)) << location;
    for (const char* location : {"http://host/x", "http://host:443/x"})
        EXPECT_FALSE(redirectPath(secure, location)) << location;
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

// The kept copy: whatever it holds comes back unchanged, and any damage makes
// it unusable rather than a shorter or different document.
TEST(KeptDocument, ReadsBackWhatWasKeptAndRefusesDamage) {
    const KeptDocument copies[] = {
        {"", "", ""},
        {":BEGINALERT\r\nNUMBER:1\r\n:END\r\n", "\"5f3-gzip\"", "Wed, 25 Nov 2026 06:54:30 GMT"},
        {std::string("\0\n\xff Length: 3\n\n", 16), "W/\"x\"", ""},
    };
    for (const KeptDocument& kept : copies) {
        auto back = parseKeptDocument(formatKeptDocument(kept));
        ASSERT_TRUE(back) << kept.etag;
        EXPECT_EQ(std::tie(back->text, back->etag, back->lastModified),
                  std::tie(kept.text, kept.etag, kept.lastModified));
    }

    const std::string good = formatKeptDocument(copies[1]);
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"cut in the header", good.substr(0, 40)},
        {"a byte more", good + "x"},
        {"a text byte changed", good.substr(0, good.size() - 3) + "EN" + good.back()},
        {"not ours", "Some other file\n" + good.substr(good.find('\n') + 1)},
        {"length changed", std::string(good).replace(good.find("Length: ") + 8, 2, "99")},
        {"text only", copies[1].text},
    };
    for (const auto& [what, file] : damaged) EXPECT_FALSE(parseKeptDocument(file)) << what;
}

// The headers a document fetch sends: a validator that could smuggle in a
// header of its own is never sent, and without any the request is not conditional.
TEST(KeptDocument, RequestHeadersAskOnlyWithUsableValidators) {
    constexpr char gzip[] = "Accept-Encoding: gzip, deflate\r\n";
    const std::tuple<const char*, std::optional<KeptDocument>, std::string> cases[] = {
        {"no copy", std::nullopt, ""},
        {"no validators", KeptDocument{"text", "", ""}, ""},
        {"ETag", KeptDocument{"text", "\"a1\"", ""}, "If-None-Match: \"a1\"\r\n"},
        {"both", KeptDocument{"text", "\"a1\"", "Wed, 25 Nov 2026 06:54:30 GMT"},
         "If-None-Match: \"a1\"\r\nIf-Modified-Since: Wed, 25 Nov 2026 06:54:30 GMT\r\n"},
        {"header in the ETag",
         KeptDocument{"text", "\"a1\"\r\nX-Evil: 1", "Wed, 25 Nov 2026 06:54:30 GMT"},
         "If-Modified-Since: Wed, 25 Nov 2026 06:54:30 GMT\r\n"},
        {"oversized ETag", KeptDocument{"text", std::string(2000, 'e'), ""}, ""},
    };
    for (const auto& [what, copy, extra] : cases) {
        const KeptDocument* kept = copy ? &*copy : nullptr;
        EXPECT_EQ(documentRequestHeaders(kept), gzip + extra) << what;
        EXPECT_EQ(isConditionalRequest(kept), !extra.empty()) << what;
    }
}

// Only a conditional request gives a status meaning: an error page is still
// the document, and a 304 nobody asked for has no text to stand for.
TEST(KeptDocument, StatusMattersOnlyForAConditionalRequest) {
    const std::tuple<unsigned, bool, DocumentReply> cases[] = {
        {200, false, DocumentReply::Body},    {200, true, DocumentReply::Body},
        {404, true, DocumentReply::Body},     {500, false, DocumentReply::Body},
        {304, true, DocumentReply::KeptCopy}, {304, false, DocumentReply::Failed},
    };
    for (const auto& [status, conditional, want] : cases)
        EXPECT_EQ(judgeDocumentReply(status, conditional), want) << status << ' ' << conditional;
}
