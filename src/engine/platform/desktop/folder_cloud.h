#pragma once

#include <filesystem>

#include "engine/platform/services/cloud.h"

namespace tide {

class Platform;

/// A cloud that is the folder named by the setting "cloudDir", with one file for each saved game.
class FolderCloud final : public Cloud, public Object {
public:
    explicit FolderCloud(Platform& platform) : _platform(platform) {}

    void signIn(Callback<void(SignIn)> done) override;
    bool isSignedIn() const override;

    void open(const std::string& name, Callback<void(bool)> done) override;
    void read(const std::string& name, Callback<void(std::optional<Bytes>)> done) override;
    void commit(const std::string& name, const Bytes& content, const std::string& description,
                Callback<void(bool)> done) override;

private:
    void later(std::function<void()> work);
    bool isReachable() const;
    std::filesystem::path fileOf(const std::string& name) const;

    Platform& _platform;
    bool _hasSignedIn = false;
};

}  // namespace tide
