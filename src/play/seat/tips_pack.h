#pragma once

#include <vector>

#include "data/ids/stage_ids.h"

namespace tide {

/// A few hints with their timers. Advice shows each hint once; a basic pack keeps one up, or cycles through several.
class TipsPack {
public:
    enum class UpType { Wait, Disp, Finish };
    enum class Kind {
        Basic,
        Advice,        ///< Dropped when control is taken away.
        Advice2,       ///< Outlasts that.
        AdviceNoCtrl,  ///< Stays up while the player works the controls.
    };

    /// A basic pack comes up after a wait; advice comes up at once.
    explicit TipsPack(std::vector<ArcadeTipsId> hints = {}, Kind kind = Kind::Basic);

    Kind getKind() const { return _kind; }
    /// `Invalid` for an empty pack.
    ArcadeTipsId TipsType() const { return _list.empty() ? ArcadeTipsId::Invalid : _list[_index]; }
    UpType update(float seconds);
    /// Back to the first hint, with the whole wait.
    void initAll();
    /// Changes to the hints for this way of holding the pad, and answers whether the current one changed.
    bool checkCtrlSupport(bool isHandheld);

private:
    bool isTimed() const { return _list.size() > 1 || _kind != Kind::Basic; }
    bool SubWaitSec(float seconds);
    void startDisplay();

    std::vector<ArcadeTipsId> _list;
    Kind _kind;
    size_t _index = 0;
    UpType _phase = UpType::Wait;
    float _waitSec;
};

}  // namespace tide
