/*
 * Tests the encryption of save data, the reading of its keys from settings, and a save that
 * survives a restart. Encrypted data is framed as a length followed by the bytes, and decryption
 * returns no value when key or frame do not fit.
 */
#include "engine/core/problems.h"
#include "engine/platform/settings.h"
#include "engine/serial/rijndael.h"
#include "framework/save/fw_save_data_manager.h"
#include "framework/util/fw_file.h"
#include "support/engine_test.h"

namespace tide {
namespace {

const EncryptDecryptKey::Data Keys{Bytes(32, 1), Bytes(32, 2)};

TEST(EncryptDecrypt, FramesTheDataBehindItsLength) {
    // Four bytes of length come first, and padding is always added: 27 + 4 = 31 fits one block of
    // 32, while 28 + 4 = 32 fills it and needs a second.
    for (const auto& [size, expected] : {std::pair{0u, 32u}, {27u, 32u}, {28u, 64u}}) {
        const Bytes cipherText = EncryptDecrypt::EncryptData(Keys, Bytes(size, 9)).value();
        EXPECT_EQ(cipherText.size(), expected);
        EXPECT_EQ(EncryptDecrypt::DecryptData(Keys, cipherText), Bytes(size, 9));
        EXPECT_FALSE(EncryptDecrypt::DecryptData({Bytes(32, 3), Keys.iv}, cipherText));
    }
    const Rijndael cipher = Rijndael::create(Keys.key, 32).value();
    // Decrypting with the bare cipher reveals the frame: the length in four bytes, lowest first,
    // then the data.
    EXPECT_EQ(cipher.decryptCbc(Keys.iv, EncryptDecrypt::EncryptData(Keys, Bytes{7}).value()), (Bytes{1, 0, 0, 0, 7}));
    // Lengths that claim more than is there, up to the largest possible, and a frame too short to
    // hold a length must all be refused.
    for (const Bytes& frame : {Bytes{2, 0, 0, 0, 7}, Bytes{255, 255, 255, 255, 7}, Bytes{0, 0}})
        EXPECT_FALSE(EncryptDecrypt::DecryptData(Keys, cipher.encryptCbc(Keys.iv, frame).value()));

    EXPECT_EQ(EncryptDecrypt::DecryptString(Keys, EncryptDecrypt::EncryptString(Keys, "釣り").value()), "釣り");
    EXPECT_FALSE(EncryptDecrypt::DecryptString(Keys, "not Base64!"));
}

using SaveFile = EngineTest;

TEST_F(SaveFile, AMalformedKeyIsAProblemThatDoesNotShowIt) {
    headless().settings().set("saveKey", "abc123");
    EXPECT_FALSE(EncryptDecryptKey::Data::fromSettings("saveKey", "saveIv").exists());
    EXPECT_EQ(Problems::take(), std::vector<std::string>{"the setting saveKey must be 64 hexadecimal digits"});
}

TEST_F(SaveFile, WithoutAKeyIsWrittenAndReadInTheClear) {
    auto manager = SceneObject::create("Save")->addComponent<FwSaveDataManager>();
    // Nothing has been saved yet, so there is nothing to load.
    EXPECT_FALSE(manager->IsLoadSuccess());
    manager->setFileMode(FwSaveDataManager::FileMode::Json);
    ASSERT_TRUE(manager->save());
    EXPECT_TRUE(FwFile::openFileToString("savedata").value().starts_with(R"({"_sum":[143,143,)"));

    // A new manager after the restart has to find the file by itself.
    restart();
    EXPECT_TRUE(SceneObject::create("Save")->addComponent<FwSaveDataManager>()->IsLoadSuccess());
}

}  // namespace
}  // namespace tide
