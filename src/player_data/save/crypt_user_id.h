#pragma once

#include <optional>
#include <string>

/// Builds the record by which the support service tells an inquiring installation apart.
/// The salt and the common keys are the settings "supportSalt", "supportCommonKey" and "deleteCommonKey".
namespace tide::CryptUserId {

constexpr size_t KEY_SIZE = 32;
constexpr int ITERATIONS = 1000;

/// Only letters and digits. The receiver derives the key from the last three and its own copy of the common key.
struct Data {
    std::string _user_id;  ///< The salt, then the IV and the cipher text's Base64, both in hexadecimal.
    std::string _dt;       ///< yyyyMMdd
    std::string _tm;       ///< HHmm
    std::string _rid;      ///< Four random digits.
};

// Nothing, with a problem, when a setting is missing or the salt is not made of letters and digits.
std::optional<Data> encryptUserIdData();
std::optional<Data> encryptDeleteUserIdData();

}  // namespace tide::CryptUserId
