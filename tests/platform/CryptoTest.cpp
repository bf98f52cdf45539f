/*
 * Compares sha1, which hashes the data followed by the key, with published digests in lowercase
 * hex.
 */
#include "platform/Crypto.h"

using tarvol::Crypto;

TEST(Crypto, MatchesTheStandardsVectorsOverDataThenKey) {
    EXPECT_EQ(Crypto::sha1("", ""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Crypto::sha1("ab", "c"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Crypto::sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", ""),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // The key supplies the last of one million letters.
    EXPECT_EQ(Crypto::sha1(std::string(999999, 'a'), "a"), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}
