#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "framework/script/fw_script_base.h"

namespace tide {

/// A developer's note that lasts a while: its timer runs down by the game's clock.
class ButlerProcBase : public FwScriptBase {
public:
    bool isFinishTimer() const { return _timer <= 0; }
    void setTimer(float time) { _timer = time; }

protected:
    /// What the notes hang under: the scene controllers' object, looked up afresh each time, since a change of screen
    /// may have replaced it.
    static Ref<SceneObject> findRoot();

    void processInitialize() override;
    void processUpdate() override;

private:
    float _timer = 0;  ///< Seconds left.
};

/// Words placed at a point of the world, as fractions of the screen from its top left, for a while. Nothing draws
/// them yet: a developer's overlay may.
class DbgTextButler final : public ButlerProcBase {
public:
    /// None without words, or while there is no scene controllers' object to hang the note under.
    static Ref<DbgTextButler> createWorldText(float time, Vec3 worldPos, std::optional<std::string> text);
    void setDbgTextButler(float time, float x, float y, std::optional<std::string> text);

    const std::optional<std::string>& getText() const { return _st; }
    /// Fractions of the screen, from its top left.
    Vec2 getScreenPosition() const { return _pos; }

private:
    void processUpdate() override;

    std::optional<std::string> _st;
    Vec2 _pos{};
};

}  // namespace tide
