#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "player_data/color_db.h"

// The strip that shows, for each player of a machine, a small panel with the player's tag on a background of the
// player's colour.
namespace tide {

class FwSpriteReference;
class Image;
class PlayerTagUI;
class RawImage;

/// One player's panel: the tag on a background of the player's colour.
class PlayerInfoDetailUI final : public FwUIBase {
public:
    /// How the player holds the controller.
    enum class PlayerInfoType { Dual, LHand_L, RHand_R, LHand_R, RHand_L };
    struct InParam {
        int32_t _PlayerIndex = 0;
        PlayerInfoType _PlayerInfoType = PlayerInfoType::Dual;

        void copy(const InParam& other) { *this = other; }
    };
    /// The colour of each player's tag background.
    static constexpr std::array<ColorDB::ColorType, 4> ColorTypes{
        ColorDB::ColorType::Player1p02, ColorDB::ColorType::Player2p02, ColorDB::ColorType::Player3p02,
        ColorDB::ColorType::Player4p02};

    void startIn(const InParam& inParam);
    void startOut();
    /// A player index of 4 or more changes nothing.
    void setTagColor(int playerIndex);
    bool forceResumePause() override;
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    const InParam& getInParam() const { return _inParam; }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<SceneObject>, 1> _prefabs;
    std::array<Ref<SceneObject>, 1> _positions;
    Ref<FwSpriteReference> _playerInfoSpriteRef;
    Ref<Image> _tagBgImage;
    Ref<Image> _playerInfoImage;
    Ref<RawImage> _AvatarIconImage;
    FwStateSimpleController<State> _stateCtrl{State::End};
    InParam _inParam;
    Ref<PlayerTagUI> _playerTagUI;
};

/// The strip of the players' panels.
class PlayerInfoUI final : public FwAnimUIBase {
public:
    static constexpr int DetailCount = 4;
    struct InParam {
        int32_t _PlayerCount = 1;

        /// Copies nothing: the strip keeps its own count of players.
        void copy(const InParam& /*other*/) {}
    };

    void initScript() {}
    /// Starts the panels of the strip's own count of players, whatever the record asks.
    void startIn(const InParam& param);
    void startOut();
    void playAnimation(int animId) { FwAnimUIBase::playAnimation(animId); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    Ref<PlayerInfoDetailUI> getDetailUI(int index) const { return _playerInfoDetailUIs.at(index); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<SceneObject>, 1> _prefabs;
    std::array<Ref<SceneObject>, 1> _positions;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<PlayerInfoDetailUI>, DetailCount> _playerInfoDetailUIs;
    InParam _inParam;
};

}  // namespace tide
