/*
 * Makes the panels once at load, hides them, and afterwards only shows, colours and hides them.
 * The strip creates its panels in processLoad and waits until they are ready, and each panel does
 * the same with its tag. Starting the strip plays its opening clip and starts panels by player
 * index, which picks both the tag's type and the background colour. The state controllers,
 * advanced in processUpdate, hold the phase that isStay and isEnd report.
 */
#include "arcade/hud/machine/player_info_ui.h"

#include "arcade/hud/seat/player_gold_float_tab_ui.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_sprite_reference.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(PlayerInfoDetailUI);
TIDE_TYPE(PlayerInfoUI);

// One player's panel.

void PlayerInfoDetailUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields.required("_positions", _positions);
    fields("_playerInfoSpriteRef", _playerInfoSpriteRef);
    fields.required("_tagBgImage", _tagBgImage);
    fields("_playerInfoImage", _playerInfoImage)("_AvatarIconImage", _AvatarIconImage);
}

void PlayerInfoDetailUI::processAwake() {
    FwUIBase::processAwake();
    // Neither state does any work; they only let isStay and isEnd tell a shown panel from a hidden
    // one.
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::End, {});
}

void PlayerInfoDetailUI::processLoad() {
    FwUIBase::processLoad();
    _playerTagUI = FwUIManager::Instance()->instantiate<PlayerTagUI>(_prefabs[0], _positions[0]);
}

bool PlayerInfoDetailUI::processLoadWait() {
    // A tag that was not made does not hold up loading, and later uses of _playerTagUI check for
    // null.
    return FwUIBase::processLoadWait() && (!_playerTagUI || _playerTagUI->isScriptReady());
}

void PlayerInfoDetailUI::processInitialize() {
    FwUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void PlayerInfoDetailUI::processUpdate() {
    FwUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerInfoDetailUI::startIn(const InParam& inParam) {
    _inParam.copy(inParam);
    setSceneObjectActive(true);
    forceResumePause();
    // The tag gets its type before it starts. An index outside 0 to 3 skips that step, so the tag
    // starts with the type it had, and setTagColor leaves the colour alone too.
    if (_playerTagUI) {
        // The panel's tag names its own player.
        if (_inParam._PlayerIndex >= 0 && _inParam._PlayerIndex < std::ssize(ColorTypes))
            _playerTagUI->initScript(static_cast<PlayerTagUI::TagType>(_inParam._PlayerIndex));
        _playerTagUI->startIn(true);
    }
    _stateCtrl.changeState(State::Stay);
    setTagColor(_inParam._PlayerIndex);
}

void PlayerInfoDetailUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void PlayerInfoDetailUI::setTagColor(int playerIndex) {
    if (playerIndex < 0 || playerIndex >= std::ssize(ColorTypes) || !_tagBgImage)
        return;
    _tagBgImage->color = ColorDB::getColor(ColorTypes[playerIndex]);
}

bool PlayerInfoDetailUI::forceResumePause() {
    const bool resumed = FwUIBase::forceResumePause();
    if (resumed && _playerTagUI)
        _playerTagUI->forceResumePause();
    return resumed;
}

// The strip.

void PlayerInfoUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields.required("_positions", _positions);
}

void PlayerInfoUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {});
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
}

void PlayerInfoUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The panels share one prefab and one position; which player a panel stands for is settled
    // only in startIn.
    for (Ref<PlayerInfoDetailUI>& detail : _playerInfoDetailUIs)
        detail = FwUIManager::Instance()->instantiate<PlayerInfoDetailUI>(_prefabs[0], _positions[0]);
}

bool PlayerInfoUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_playerInfoDetailUIs);
}

void PlayerInfoUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void PlayerInfoUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerInfoUI::startIn(const InParam& param) {
    _inParam.copy(param);
    setSceneObjectActive(true);
    FwAnimUIBase::playAnimation(AnimId::In);
    forceResumePause();
    _stateCtrl.changeState(State::In);
    // copy takes nothing from param, so the count is the strip's own: at its default of 1, only
    // panel 0 starts. The DetailCount bound keeps the index inside the array for a larger count.
    for (int player = 0; player < _inParam._PlayerCount && player < DetailCount; ++player) {
        if (_playerInfoDetailUIs[player])
            _playerInfoDetailUIs[player]->startIn({player, PlayerInfoDetailUI::PlayerInfoType::Dual});
    }
}

void PlayerInfoUI::startOut() {
    FwAnimUIBase::playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide
