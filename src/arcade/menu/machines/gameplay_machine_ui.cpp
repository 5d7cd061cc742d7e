/*
 * Shows one machine's movie, captions and jewel board in a panel that stays hidden until startIn.
 * Loading goes in steps: a picture and a texture request first, then the panel's own render
 * texture and the board, and each wait step holds the next back until these are ready. The movie
 * belongs to a player handed in through setMovie, which is pointed at the panel's texture and has
 * to be released from it before the player is replaced or the panel destroyed.
 */
#include "arcade/menu/machines/gameplay_machine_ui.h"

#include "arcade/presentation/jewels/jewel_board_ui.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "framework/media/movie/fw_movie_player.h"
#include "framework/media/movie/fw_movie_render_texture.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "ui/panels/panel_templates.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(GameplayMachineUI);

void GameplayMachineUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects)("_textUIs", _textUIs);
    fields("_rootObjects", _rootObjects);
}

void GameplayMachineUI::processAwake() {
    FwAnimUIBase::processAwake();
    _canvasGroup = getComponent<CanvasGroup>();
}

void GameplayMachineUI::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    // The picture is made once and stretched over its place in the layout. Both it and the request
    // below are guarded, so running this step again adds nothing.
    if (!_movieRawImage && _posObjects[toIndex(PosObjType::Movie)]) {
        const Ref<SceneObject> picture = SceneObject::create("MovieRawImage", _posObjects[toIndex(PosObjType::Movie)]);
        picture->addComponent<RectTransform>()->stretch();
        _movieRawImage = picture->addComponent<RawImage>();
    }
    if (_movieRTexRequest.getRequestCount() == 0)
        _movieRTexRequest.setup({{std::string(RenderTextureLabel)}});
}

bool GameplayMachineUI::processPreLoadWait() {
    return FwAnimUIBase::processPreLoadWait() && isScriptsReady(_textUIs) && _movieRTexRequest.isDone();
}

void GameplayMachineUI::processLoad() {
    FwAnimUIBase::processLoad();
    if (!_movieRTex) {
        // The loaded asset serves as a template for a texture of this panel's own. If it is
        // absent, _movieRTex stays empty and getRenderTexture() gives null.
        if (const Ref<RenderTextureTemplate> original = _movieRTexRequest.getMainAsset<RenderTextureTemplate>(0))
            _movieRTex = std::make_unique<FwMovieRenderTexture>(*original);
        if (_movieRTex && _movieRawImage)
            _movieRawImage->texture = _movieRTex->getRenderTexture();
    }
    _enableJewelCount = std::clamp(UISDDef::sd_getEnableJewelCount(), 0, 4);
    // Board types count from 0, jewels from 1: four enabled jewels give JewelBoard3 and one gives
    // JewelBoard0. With none the result would be -1, so it is held at 0; that board is made too,
    // but startIn does not start it.
    const auto board = static_cast<PrefabType>(std::max(_enableJewelCount - 1, 0));
    _jewelBoardUI = instantiateUnder<JewelBoardUI>(_prefabs, _posObjects, board, PosObjType::JewelBoard);
    if (_jewelBoardUI)
        _jewelBoardUI->initialize(false);
}

bool GameplayMachineUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_jewelBoardUI || _jewelBoardUI->isScriptReady());
}

void GameplayMachineUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::LateUpdate, true);
    // The captions wait in the layout shown, so that their texts load; until a movie comes, neither is shown.
    for (const auto& root : _rootObjects) {
        if (root)
            root->setActive(false);
    }
    setSceneObjectActive(false);
}

void GameplayMachineUI::processOnDestroy() {
    // The player may outlive this panel, so it lets go of the texture before the texture is
    // released.
    if (const auto player = movie.as<FwMoviePlayer>())
        player->setVideoRenderTexture(nullptr);
    _movieRTex.reset();
    FwAnimUIBase::processOnDestroy();
}

void GameplayMachineUI::callbackActiveChanged(bool isActive) {
    FwAnimUIBase::callbackActiveChanged(isActive);
    // The movie's drawing follows the panel, so hiding the panel by any route that changes its
    // active state stops the drawing too.
    if (movie)
        movie->setMovieDraw(isActive);
}

Ref<Texture> GameplayMachineUI::getRenderTexture() const {
    return _movieRTex ? _movieRTex->getRenderTexture() : nullptr;
}

void GameplayMachineUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
    if (_enableJewelCount > 0 && _jewelBoardUI)
        _jewelBoardUI->startIn();
}

void GameplayMachineUI::startOut() {
    // There is no closing clip: the panel disappears and isEnd() is true at once.
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void GameplayMachineUI::setAlpha(float alpha) {
    if (_canvasGroup)
        _canvasGroup->alpha = alpha;
    if (movie)
        movie->setMovieAlpha(alpha);
}

void GameplayMachineUI::setText(TextType type, std::string_view text) {
    if (const auto& slot = _textUIs[toIndex(type)])
        slot->setText(text);
}

void GameplayMachineUI::setMovie(Ref<FwMovieBase> next, StageStatus status) {
    // The old player stops drawing into this panel before the new one starts.
    if (const auto old = movie.as<FwMoviePlayer>())
        old->setVideoRenderTexture(nullptr);
    // Only a FwMoviePlayer is redirected into the texture; another kind of movie is kept as it
    // comes.
    if (const auto player = next.as<FwMoviePlayer>()) {
        player->setVideoRenderMode(VideoRenderMode::RenderTexture);
        player->setVideoRenderTexture(getRenderTexture());
    }
    movie = std::move(next);
    for (const auto& root : _rootObjects) {
        if (root)
            root->setActive(false);
    }
    // Both captions were just turned off, so at most one shows, and a status other than Continue
    // or New shows none. A caption missing from the layout is passed over.
    if (status == StageStatus::Continue && _rootObjects[toIndex(RootObjectType::Continue)])
        _rootObjects[toIndex(RootObjectType::Continue)]->setActive(true);
    if (status == StageStatus::New && _rootObjects[toIndex(RootObjectType::New)])
        _rootObjects[toIndex(RootObjectType::New)]->setActive(true);
}

void GameplayMachineUI::setJewel(AppDef::JewelType type, int count) {
    if (_jewelBoardUI)
        _jewelBoardUI->setJewel(type, count);
}

}  // namespace tide
