/*
 * Drives three short notices at a player's seat (the damage badge over a fish, the waiting board
 * and the jewel notice) and reads the settings of the catch presentation. A notice's startIn shows
 * it, plays a clip and sets a state, and the handlers from processAwake carry it on. The badge and
 * the jewel notice run to their end by themselves, while the board stays up until startOut is
 * called. The settings functions build on each other, from table row to text to number.
 */
#include "arcade/hud/stage/seat_notices.h"

#include <charconv>
#include "framework/ui/fw_panel_states.h"

#include "arcade/hud/stage/hud_tutorial.h"
#include "data/tables/fish/fish_class_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FishDamageUI);
TIDE_TYPE(InfoWaitingUI);
TIDE_TYPE(JewelNoticeUI);

namespace {

// The native size is taken again after each change, as the sprites of one image may differ in
// size.
void showSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (!image)
        return;
    image->sprite = sprite;
    image->setNativeSize();
}

struct BoardParam {
    InfoWaitingUI::BoardType _boardType;
    float _boardOffsetY;
    std::string_view _caption;
};
/// By text type. The phantom sea has the plain board: no monster is on its way.
constexpr BoardParam BOARD_PARAMS[] = {
    {InfoWaitingUI::BoardType::Monster, 0, "Ui_HudMonsterComing"},
    {InfoWaitingUI::BoardType::GoldMonoster, 0, "Ui_HudGoldMonsterComing"},
    {InfoWaitingUI::BoardType::Normal, 0, "Ui_HudPhantomComing"},
};

}  // namespace

// The damage badge.

int FishDamageUI::clipOf(DamageType type) {
    // Types 0, 1 and 2 have a clip each and higher ones share the last: type 3 plays clip 2. The
    // sprite is still chosen by the full type.
    return std::min(static_cast<int>(type), 2);
}

Vec2 FishDamageUI::clampToDispArea(Vec2 point) {
    // DISP_AREA holds the vertical limits in entries 0 and 1 and the horizontal ones in 2 and 3,
    // lower limit first, since std::clamp needs its bounds in that order.
    return {std::clamp(point.x, DISP_AREA[2], DISP_AREA[3]), std::clamp(point.y, DISP_AREA[0], DISP_AREA[1])};
}

void FishDamageUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_images", _images)("_damageSprites", _damageSprites);
}

void FishDamageUI::processAwake() {
    AppAnimUIBase::processAwake();
    registerStateAfterClipThenHide(*this, _stateCtrl, State::In, State::End);
}

void FishDamageUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishDamageUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Places the badge once, at the moment of the blow; it does not follow the fish afterwards. A call
// while a badge is still up restarts it with the new damage and place.
void FishDamageUI::startIn(DamageType damageType, Vec3 worldPosition) {
    // In a lesson the badge goes on through a guide's words, as the skill's flash on the fish does, and ends with its
    // blow rather than stand frozen over the fish while he speaks; a play's menu holds it.
    setPauseNG(HudTutorial::isTutorialMode());
    setSceneObjectActive(true);
    playAnimation(clipOf(damageType));
    _stateCtrl.changeState(State::In);
    const size_t index = static_cast<size_t>(damageType);
    // A type beyond the sprite table clears the images, so no sprite from an earlier blow is left.
    for (const auto& image : _images)
        showSprite(image, index < _damageSprites.size() ? _damageSprites[index] : nullptr);

    // Stays at the origin if a camera or the canvas is missing; the badge then still appears, at
    // the point of the display area nearest to it.
    Vec2 local(0);
    const auto frontCamera = FwCameraManager::Instance()->getFwCamera(CameraType::Front);
    const auto canvasCamera = FwCameraManager::Instance()->getFwCamera(CameraType::SystemUI);
    const auto canvas = FwUIManager::Instance()->getCanvasRect(CanvasType::Front);
    if (frontCamera && canvasCamera && canvas) {
        // Two steps: the front camera turns the world position into a screen point, and the UI
        // camera turns that into a point local to the canvas, the space in which the badge is
        // placed.
        const Vec2 screen = frontCamera->worldToScreenPoint(worldPosition);
        local = canvasCamera->screenPointToLocalPointInRectangle(canvas, screen);
    }
    setLocalPosition(Vec3(clampToDispArea(local), 0));
}

// The waiting board.

void InfoWaitingUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_board0Image", _board0Image)("_board1Image", _board1Image)("_textImage", _textImage);
    fields("_board0Sprites", _board0Sprites)("_board1Sprites", _board1Sprites)("_textSprites", _textSprites);
    fields("_captionText", _captionText);
}

void InfoWaitingUI::processAwake() {
    AppAnimUIBase::processAwake();
    // The stay clip plays only once a shake has ended.
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    // Shake has no handler here, so a shake lasts until endShake or startOut is called.
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void InfoWaitingUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void InfoWaitingUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void InfoWaitingUI::startIn(TextType textType) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // A text type past the table falls back to the last row: with three rows, 5 becomes 2.
    const size_t text = std::min<size_t>(static_cast<size_t>(textType), std::size(BOARD_PARAMS) - 1);
    const BoardParam& board = BOARD_PARAMS[text];
    showSprite(_board0Image, _board0Sprites[static_cast<size_t>(board._boardType)]);
    showSprite(_board1Image, _board1Sprites[static_cast<size_t>(board._boardType)]);
    // Indexed by the text and not by the board, because the text sprite goes with the message
    // while the board pictures go with the board type.
    showSprite(_textImage, _textSprites[text]);
    if (_captionText)
        _captionText->setText(localText(board._caption));
    // Only the height comes from the table; x and z keep their present values.
    Vec3 place = getLocalPosition();
    place.y = board._boardOffsetY;
    setLocalPosition(place);
}

void InfoWaitingUI::startShake() {
    // A shake asked for while the board is still coming in, or already leaving, is dropped and not
    // made up for later.
    if (!_stateCtrl.checkCurrentState(State::Stay))
        return;
    playAnimation(AnimId::Shake);
    _stateCtrl.changeState(State::Shake);
}

void InfoWaitingUI::endShake() {
    // Without a shake under way this does nothing, so a stray call cannot restart the stay clip or
    // pull a leaving board back.
    if (!_stateCtrl.checkCurrentState(State::Shake))
        return;
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

void InfoWaitingUI::startOut() {
    if (isOutOrEnd())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The jewel notice.

void JewelNoticeUI::describe(Fields& fields) {
    HudStatePanelUI::describe(fields);
    fields("_jewelNoticeText", _jewelNoticeText);
}

void JewelNoticeUI::processAwake() {
    HudStatePanelUI::processAwake();
    // The hold of STAY_TIME follows the In clip, so the notice is up for the clip's length plus
    // that time before startOut runs.
    registerStateAfterClipThenHold(*this, _stateCtrl, State::In, State::Stay, _timeWaiter, STAY_TIME);
    registerStateHoldThen(*this, _stateCtrl, State::Stay, _timeWaiter, {this, &JewelNoticeUI::startOut});
    // It is left as the out clip ends.
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::End);
}

void JewelNoticeUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Neither argument affects what is shown: the text object is switched on with the words it already
// has. A call while the notice is up begins again from the In clip.
void JewelNoticeUI::startIn(int /*jewelType*/, JewelCountType /*countType*/) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    if (_jewelNoticeText)
        _jewelNoticeText->setSceneObjectActive(true);
}

// The catch presentation's settings.

namespace FishGetSetting {

// Null when the table has no row for the id, which getValue turns into an empty optional.
const DataRecordFishGetSetting* getData(FishGetSettingId id) {
    return DataTableFishGetSetting::find(id);
}

// Returns a copy of the text, so the caller does not depend on the table's row.
std::optional<std::string> getValue(FishGetSettingId id) {
    const auto* row = getData(id);
    return row ? std::optional(row->value) : std::nullopt;
}

// Gives 0 for a missing row and for text that does not start with a number, so a caller who must
// tell these from a real 0 needs getValue. std::from_chars ignores the locale, does not skip
// leading spaces and stops at the first character that does not fit: "1.5x" gives 1.5, " 1.5"
// gives 0.
float getValueFloat(FishGetSettingId id) {
    const auto value = getValue(id);
    float number = 0;
    if (value && std::from_chars(value->data(), value->data() + value->size(), number).ec == std::errc())
        return number;
    return 0;
}

}  // namespace FishGetSetting

}  // namespace tide
