/*
 * Bakes web pages and reads them back: those under local come out enciphered in the HTML folder,
 * the others unchanged. The key and IV come from settings.json, and a missing key is reported as
 * an error.
 */
#include "bake/bake_fixture.h"
#include "framework/save/encrypt_decrypt.h"

namespace tide::bake {
namespace {

using PageStepTest = BakeTest;

TEST_F(PageStepTest, EnciphersLocalPagesAndCopiesTheOthers) {
    const std::string digits(64, '1');
    author("settings.json", "{pageKey: \"" + digits + "\", pageIv: \"" + digits + "\"}");
    author("pages/terms.html", "<p>Terms");
    author("pages/local/news/today.html", "<p>News");
    EXPECT_THAT(bake({"pages"}).errors, testing::IsEmpty());

    EXPECT_EQ(baked("pages/terms.html"), "<p>Terms");
    // The 64 hex digits of 1 make 32 bytes of 0x11, for key and IV alike.
    const Bytes key(32, 0x11);
    const auto page = EncryptDecrypt::DecryptData({key, key}, asBytes(baked("HTML/news/today.html").value_or("")));
    EXPECT_EQ(asText(page.value_or(Bytes())), "<p>News");

    author("settings.json", "{}");
    EXPECT_THAT(bake({"pages"}).errors, testing::ElementsAre(testing::HasSubstr("pageKey")));
}

}  // namespace
}  // namespace tide::bake
