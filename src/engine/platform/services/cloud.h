#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/strings.h"

namespace tide {

/// Saved games kept away from this device, by name. Every operation answers, between frames.
class Cloud {
public:
    enum class SignIn { Success, Cancelled, Failed };

    virtual ~Cloud() = default;

    virtual void signIn(Callback<void(SignIn)> done) = 0;
    virtual bool isSignedIn() const = 0;

    /// Makes a saved game ready to be read or committed, whether or not it exists yet. Needs a sign-in.
    virtual void open(const std::string& name, Callback<void(bool succeeded)> done) = 0;
    /// Answers nothing on failure, and no bytes for a saved game that was never committed.
    virtual void read(const std::string& name, Callback<void(std::optional<Bytes>)> done) = 0;
    virtual void commit(const std::string& name, const Bytes& content, const std::string& description,
                        Callback<void(bool succeeded)> done) = 0;
};

}  // namespace tide
