/*
 * Encrypts a user id under a key derived from the time, random digits and a common key from the
 * settings. Both public functions go through encryptWith() and differ only in the setting they
 * name; a failed step gives nothing.
 */
#include "player_data/save/crypt_user_id.h"

#include <algorithm>

#include "engine/core/problems.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/serial/crypto.h"
#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_random.h"

namespace tide::CryptUserId {
namespace {

std::string reversed(std::string text) {
    std::ranges::reverse(text);
    return text;
}

std::optional<Data> encrypt(std::string_view userId, const std::string& commonKey, const std::string& salt) {
    // The clock is read once, so that the password and the returned date and time agree; the
    // receiver could not rebuild the key otherwise.
    const DateTime now = FwDateTimer::Now();
    const std::string rid = fmt::format("{:04}", FwRandomGenerator().random(10000));
    // At 14:07 the first part is "0714" reversed, "4170". The random digits are not reversed, and
    // 42 enters as "0042".
    const std::string password = reversed(now.format("mmHH")) + rid + reversed(now.format("MMyyyydd")) + commonKey;

    const auto key = crypto::deriveKey(password, salt, ITERATIONS, KEY_SIZE);
    const auto iv = crypto::randomBytes(crypto::AesBlockSize);
    if (!key || !iv)
        return std::nullopt;
    const auto cipherText = crypto::encryptAesCbc(*key, *iv, asBytes(crypto::toBase64(asBytes(userId))));
    if (!cipherText)
        return std::nullopt;

    // The IV is 16 bytes and so takes 32 digits, which fixes where the cipher text begins after
    // the salt.
    return Data{salt + crypto::toHex(*iv) + crypto::toHex(asBytes(crypto::toBase64(*cipherText))),
                now.format("yyyyMMdd"), now.format("HHmm"), rid};
}

/// The game has no accounts, so the user id is empty.
std::optional<Data> encryptWith(const std::string& commonKeySetting) {
    const std::string commonKey = platform().settings().text(commonKeySetting);
    const std::string salt = platform().settings().text("supportSalt");
    // The salt goes into an address as it is.
    const bool isPlain = std::ranges::all_of(salt, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
    if (commonKey.empty() || salt.empty() || !isPlain) {
        Problems::report("the settings need a {} and a supportSalt of letters and digits", commonKeySetting);
        return std::nullopt;
    }
    return encrypt("", commonKey, salt);
}

}  // namespace

std::optional<Data> encryptUserIdData() {
    return encryptWith("supportCommonKey");
}

std::optional<Data> encryptDeleteUserIdData() {
    return encryptWith("deleteCommonKey");
}

}  // namespace tide::CryptUserId
