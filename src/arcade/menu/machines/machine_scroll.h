#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// Where one of the five places of the machine row stands, how large and how lit, and which machine it shows.
struct MachinePosInfo {
    float posX = 0;
    float posY = 0;
    float scale = 1;
    Color color{1, 1, 1, 1};
    int32_t index = 0;  ///< The machine shown; in DISP_POS_INFOS, its offset from the middle one.
    int32_t dispIndex = 0;

    MachinePosInfo() = default;
    constexpr MachinePosInfo(float posX, float posY, float scale, Color color, int index, int dispIndex)
        : posX(posX), posY(posY), scale(scale), color(color), index(index), dispIndex(dispIndex) {}
    void copy(const MachinePosInfo& other) { *this = other; }
};

/// The row of machines: five places, the middle one large and lit, that glide one place along in a quarter of a
/// second. The machines wrap round, so slots 0 and 4 may show the same one. Its owner calls update once a frame.
class MachineScroll {
public:
    static constexpr int MAX_DISP_COUNT = 5;
    static constexpr int CENTER_INDEX = 2;
    static constexpr float SCROLL_TIME = 0.25f;
    /// Where a machine that wraps from one end of the row to the other is kept for the length of a scroll.
    static constexpr float HIDDEN_Y = 5000;
    static constexpr std::array<MachinePosInfo, MAX_DISP_COUNT> DISP_POS_INFOS{{
        {-1030, 230, 0.6f, {0.5f, 0.5f, 0.5f, 1}, -2, 0},
        {-600, 80, 0.75f, {0.5f, 0.5f, 0.5f, 1}, -1, 3},
        {0, 0, 1.0f, {1, 1, 1, 1}, 0, 4},
        {600, 80, 0.75f, {0.5f, 0.5f, 0.5f, 1}, 1, 2},
        {1030, 230, 0.6f, {0.5f, 0.5f, 0.5f, 1}, 2, 1},
    }};

    /// Places a slot's machine: (slot, x, y, scale, colour).
    using DelegateCallbackScrolling = Callback<void(int, float, float, float, Color)>;
    /// A scroll has ended: (to the right, slot, machine now in the middle).
    using DelegateCallbackScrollEnded = Callback<void(bool, int, int)>;

    MachineScroll() : MachineScroll(0, 0, {}, {}) {}
    MachineScroll(int maxContentCount, int initContentIndex, DelegateCallbackScrolling scrolling,
                  DelegateCallbackScrollEnded scrollEnded);

    void startScroll(bool isRight);
    /// A scroll done at once, without gliding.
    void startSimulateScroll(bool isRight);
    void forceUpdateScrollPosition();
    void update() { update(_scrollTimer.getDeltaTime()); }
    void update(float deltaTime);

    bool isScrolling() const;
    bool isContentMinIndex() const { return _scrollIndex.getIndex() < 1; }
    bool isContentMaxIndex() const { return _scrollIndex.getIndex() >= _scrollIndex.getIndexCount() - 1; }
    const MachinePosInfo& getCenterWindowPosInfo() const { return _posInfos[CENTER_INDEX]; }
    int getCenterContentIndex() const { return _posInfos[CENTER_INDEX].index; }
    /// 0 for a slot outside the row.
    int getContentIndex(int slot) const;
    int getScrollAfterCenterIndex() const { return _scrollAfterPosInfos[CENTER_INDEX].index; }
    const MachinePosInfo& getPosInfo(int slot) const { return _posInfos[slot]; }

private:
    enum class State { Scroll, ScrollEnd };

    void stateScroll();
    void startTargets(bool isRight);
    void place(float ratio, bool isHidingWraps);
    void finishScroll();
    int wrapped(int index) const;
    void renumber(std::array<MachinePosInfo, MAX_DISP_COUNT>& infos) const;

    State _state = State::ScrollEnd;
    std::array<MachinePosInfo, MAX_DISP_COUNT> _posInfos;
    std::array<MachinePosInfo, MAX_DISP_COUNT> _targetPosInfos;
    std::array<MachinePosInfo, MAX_DISP_COUNT> _scrollAfterPosInfos;
    FwTimer _scrollTimer;
    FwIndex _scrollIndex{true};
    bool _isScrollRight = false;
    DelegateCallbackScrolling callbackScrolling;
    DelegateCallbackScrollEnded callbackScrollEnded;
};

}  // namespace tide
