#pragma once

#include <array>

#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// Three windows side by side over a looping list of contents: a move slides all three one window's width, the one
/// that leaves on one side wraps round to the other, and the centre then swings a little past its place and back.
/// It draws nothing; its owner moves the windows when it is told to, and calls update once a frame.
class ContentScroll final {
public:
    static constexpr int MAX_DISP_COUNT = 3;
    static constexpr int CENTER_INDEX = 1;
    static constexpr float SPACING = 1600.0f;
    static constexpr float SCROLL_TIME = 0.3f;
    /// How far the centre swings past its place at the end of a move.
    static constexpr float BOUND_DISTANCE = 50.0f;
    /// Where the window that wraps round is reported while it travels: out of sight.
    static constexpr float WRAP_HIDDEN_Y = 5000.0f;

    /// A window's place and the content it shows, as an offset from the centre or as an index.
    struct ScrollPosInfo {
        float _posX = 0;
        int _index = 0;
        int _dispIndex = 0;

        ScrollPosInfo() = default;
        ScrollPosInfo(float posX, int index, int dispIndex) : _posX(posX), _index(index), _dispIndex(dispIndex) {}
        void copy(const ScrollPosInfo& other) { *this = other; }
    };
    /// The resting place of each window.
    static const std::array<ScrollPosInfo, MAX_DISP_COUNT> DISP_POS_INFOS;

    using ScrollingCallback = Callback<void(int window, float x, float y)>;
    using ScrollEndedCallback = Callback<void(bool isScrollRight, int centerContentIndex)>;
    using BoundEndedCallback = Callback<void(int centerContentIndex)>;

    /// Starts on content `initialContentIndex` in the centre (wrapped into the list).
    ContentScroll(int contentCount, int initialContentIndex, float boundTime, ScrollingCallback callbackScrolling,
                  ScrollEndedCallback callbackScrollEnded, BoundEndedCallback callbackBoundEnded);
    ContentScroll(const ContentScroll&) = delete;
    ContentScroll& operator=(const ContentScroll&) = delete;

    // Moving. Moving right brings the next content into the centre.
    void startScroll(bool isScrollRight);
    /// The same move, finished at once.
    void startSimulateScroll(bool isScrollRight);
    void update() { _stateCtrl.update(); }
    /// Tells the owner where every window stands now.
    void forceUpdateScrollPosition();
    bool isScrolling() const { return _stateCtrl.checkCurrentState(State::Scroll); }

    // Reading.
    bool isContentMinIndex() const { return _scrollIndex.isMin(); }
    bool isContentMaxIndex() const { return _scrollIndex.isMax(); }
    const ScrollPosInfo& getCenterWindowPosInfo() const { return _posInfos[CENTER_INDEX]; }
    int getCenterContentIndex() const { return getCenterWindowPosInfo()._index; }
    /// 0 for a window that is not there.
    int getContentIndex(int window) const;

private:
    enum class State { Scroll, ScrollEnd };

    void stateScroll();
    void begin(bool isScrollRight);
    /// Every window back on its resting place, one place on, showing the contents around the centre.
    void settle();

    float _BOUND_TIME = 0.2f;
    FwStateSimpleController<State> _stateCtrl{State::ScrollEnd};
    std::array<ScrollPosInfo, MAX_DISP_COUNT> _posInfos;
    std::array<ScrollPosInfo, MAX_DISP_COUNT> _targetPosInfos;
    FwTimer _scrollTimer;
    FwTimer _boundTimer;
    FwTimeWaiter _timeWaiter;
    FwIndex _scrollIndex{true};
    bool _isScrollRight = false;
    /// The windows have reached their places in the current move, and the swing has begun.
    bool _isSettled = false;
    ScrollingCallback _callbackScrolling;
    ScrollEndedCallback _callbackScrollEnded;
    BoundEndedCallback _callbackBoundEnded;
};

}  // namespace tide
