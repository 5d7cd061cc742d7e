/*
 * Checks the Rijndael cipher and the crypto helpers against fixed answers and, for chaining,
 * against the AES helper. Block tests go from hex constants through encryptBlock and back through
 * decryptBlock, which both work in place. Calls that must be refused are expected to return a
 * result that tests false.
 */
#include "engine/serial/crypto.h"
#include "engine/serial/rijndael.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tide {
namespace {

Bytes hex(std::string_view text) {
    return crypto::fromHex(text).value();
}

// Values wrap after 255: counting(100, 200) runs from 200 to 255 and then from 0 to 43.
Bytes counting(size_t size, uint8_t first) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

TEST(Rijndael, GivesThePublishedKnownAnswers) {
    const std::string_view pi = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
    const std::string_view e = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
    const std::string zeros(64, '0');
    // Two hex digits make a byte, so 32, 48 and 64 digits give 16, 24 and 32 bytes. Key and block
    // sizes vary separately, as Rijndael allows blocks wider than the 16 bytes of AES.
    const struct {
        std::string_view key, plain, cipher;
    } cases[] = {
        {e.substr(0, 32), pi.substr(0, 32), "3925841d02dc09fbdc118597196a0b32"},
        {e.substr(0, 32), pi.substr(0, 48), "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
        {e.substr(0, 32), pi, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
        {e.substr(0, 48), pi, "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
        {e, pi, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
        {zeros, zeros, "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"},
    };
    for (const auto& c : cases) {
        Bytes block = hex(c.plain);
        const Rijndael cipher = Rijndael::create(hex(c.key), block.size()).value();
        cipher.encryptBlock(block);
        EXPECT_EQ(block, hex(c.cipher)) << c.cipher;
        cipher.decryptBlock(block);
        EXPECT_EQ(block, hex(c.plain)) << c.cipher;
    }
}

TEST(Rijndael, ChainsAndPadsLikeAesAtA128BitBlock) {
    const Bytes key = counting(32, 7);
    const Bytes iv = counting(16, 90);
    const Rijndael cipher = Rijndael::create(key, 16).value();
    // The sizes lie on both sides of a block's edge. Padding is added even to a full block, so 16
    // bytes become 32, and 0 bytes become one block of padding.
    for (const size_t size : {0, 1, 15, 16, 17, 100}) {
        const Bytes plain = counting(size, 200);
        const Bytes expected = crypto::encryptAesCbc(key, iv, plain).value();
        EXPECT_EQ(cipher.encryptCbc(iv, plain), expected) << size;
        EXPECT_EQ(cipher.decryptCbc(iv, expected), plain) << size;
    }
}

TEST(Rijndael, RefusesWrongSizesAndWrongPadding) {
    const Bytes key = counting(32, 1);
    const Bytes iv(32);
    EXPECT_FALSE(Rijndael::create(counting(31, 1), 32));
    const Rijndael cipher = Rijndael::create(key, 32).value();
    // The vector has 16 bytes where the block has 32; the key merely serves as a text of fitting
    // length.
    EXPECT_FALSE(cipher.encryptCbc(Bytes(16), key));
    EXPECT_FALSE(cipher.decryptCbc(iv, Bytes()));
    EXPECT_FALSE(cipher.decryptCbc(iv, Bytes(48)));
    // The last byte gives the number of padding bytes, which must all hold that number. 0 is no
    // valid count, 2 follows a byte of 1, and 33 exceeds the block.
    for (const uint8_t padding : {0, 2, 33}) {
        Bytes block(32, 1);
        block.back() = padding;
        // With a vector of zeros, chaining leaves the first block as it is, so one encrypted block
        // is a whole message.
        cipher.encryptBlock(block);
        EXPECT_FALSE(cipher.decryptCbc(iv, block)) << int{padding};
    }
}

TEST(Crypto, DerivesTheKeyOfRfc6070) {
    EXPECT_EQ(crypto::deriveKey("password", "salt", 4096, 20), hex("4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"));
}

TEST(Crypto, ReadsOnlyWellFormedBase64AndHex) {
    const std::pair<std::string_view, std::string_view> forms[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : forms) {
        const Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(crypto::toBase64(bytes), text);
        EXPECT_EQ(crypto::fromBase64(text), bytes);
    }
    // In turn: a group cut short, a lone digit with only 6 bits, padding before the end, and two
    // with characters outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_FALSE(crypto::fromBase64(text)) << text;
    // An odd number of digits, a letter past f, and a sign that a number parser might take.
    for (const char* text : {"abc", "0g", "-1"})
        EXPECT_FALSE(crypto::fromHex(text)) << text;
}

}  // namespace
}  // namespace tide
