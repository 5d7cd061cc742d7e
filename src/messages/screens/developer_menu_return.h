#pragma once

namespace tide {

/// The way out of a developers' screen that has no other: the back key, or B on any pad, ends the screen into the
/// developer menu. The screen calls `update` once a frame while it may be left, and stops its own work once it answers
/// true.
///
/// ```cpp
/// void TestShopSceneController::processUpdate() {
///     if (_menuReturn.update())
///         return;
///     ...
/// }
/// ```
class DeveloperMenuReturn {
public:
    /// True from the frame in which it asked for the developer menu on.
    bool update();
    bool isLeaving() const { return _isLeaving; }

    /// Whether the back key or B went down in this frame.
    static bool isBackPressed();
    /// Ends the screen into the developer menu at once.
    static void returnToMenu();

private:
    bool _isLeaving = false;
};

}  // namespace tide
