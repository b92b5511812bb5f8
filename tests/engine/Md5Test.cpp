/*
 * Compares Md5::Hex with known digests in lower-case hex, first for plain ASCII texts and then for
 * raw bytes.
 */
#include "engine/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {

// The last two texts, 62 and 80 bytes long, need a second 64-byte block once padded, so they also
// test the carry between blocks.
TEST(Md5, MatchesReferenceVectors) {
    struct Case { std::string text; const char* digest; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5::Hex(c.text), c.digest) << '"' << c.text << '"';
}

TEST(Md5, HashesUtf8TextAndEmbeddedNulAsBytes) {
    EXPECT_EQ(Md5::Hex("\xed\x95\x9c\xea\xb8\x80 caf\xc3\xa9"), "ca36304f709a32a2430a36e1efcf9a26");
    // The length is given because a plain C string would end at the NUL and hash just "a".
    EXPECT_EQ(Md5::Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}

}  // namespace engine
