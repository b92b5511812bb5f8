/*
 * Runs a table of addresses through UrlOpener::Open with a recording handler installed, checking
 * both the returned verdicts and what was handed over.
 */
#include "engine/UrlOpener.h"

#include <gtest/gtest.h>

using engine::UrlOpener;

TEST(UrlOpener, OnlyWebAndMailAddressesWithoutSpacesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://a.invalid/x?y=1", true},   {"http://a.invalid", true},
        {"mailto:s@a.invalid?subject=x", true}, {"file:///etc/passwd", false},
        {"-a https://x", false},             {"https://a.invalid/x y", false},
        {"https://a.invalid/\n", false},     {"javascript:alert(1)", false},
        {"", false},
    };
    UrlOpener::Reset();
    std::vector<std::string> handed;
    UrlOpener::SetHandler([&](const std::string& u) {
        handed.push_back(u);
        return true;
    });
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::Open(c.url), c.ok) << c.url;
    // A refused address must not reach the handler at all, so the three accepted ones appear here
    // alone, unchanged and in table order.
    EXPECT_EQ(handed, (std::vector<std::string>{"https://a.invalid/x?y=1", "http://a.invalid",
                                                "mailto:s@a.invalid?subject=x"}));
    UrlOpener::Reset();
}
