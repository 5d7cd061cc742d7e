#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;
class Image;
class Sprite;
struct DataRecordFish;

/// One card of the play's menu: a group of the stage's fish and how many of them the player has ever caught, or the
/// stage's own caption.
class MobileFishingMenuMedalWindow final : public FwUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class TextType { Caption, FishNum, Count };
    TIDE_MEMBER_ENUM(WindowType, int32_t, Invalid, Base, Normal, Super, Gold, Great, Monster, GoldMonster, Treasure);
    struct ShadowFish {
        int fishNum = 0;     ///< Kinds caught.
        int maxFishNum = 0;  ///< Kinds.
    };
    static constexpr int STAGE_LEVEL_MAX = 5;

    /// Whether a class of fish belongs on a card of this type.
    static bool checkFishClass(WindowType type, FishClassId fishClass);
    /// The group a fish is listed in.
    static uint32_t getFishShadowId(const DataRecordFish& fish);

    void startIn(ArcadeStageId stageId);
    void startOut() { stateCtrl.changeState(State::Out); }
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    bool checkFishClass(FishClassId fishClass) const { return checkFishClass(windowType, fishClass); }
    bool forceResumePause() override;
    const std::map<uint32_t, ShadowFish>& getStageShadowList() const { return stageShadowList; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn() { stateCtrl.changeState(State::Stay); }
    void stateOut() { stateCtrl.changeState(State::End); }
    void writeCaption();
    void countFish();
    void fillShadowLines();
    void setText(TextType type, std::string_view text);

    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> textUIs;
    WindowType windowType = WindowType::Invalid;
    bool isLock = false;
    std::vector<Ref<FwRichTextUI>> shadowTextUIs;
    std::vector<uint32_t> shadowTextDisplayOrder;
    FwStateSimpleController<State> stateCtrl{State::End};
    ArcadeStageId stageId = ArcadeStageId::Invalid;
    int stageLevel = 0;
    std::map<uint32_t, ShadowFish> stageShadowList;
};

/// The cards of one stage and level, as one layout.
class MobileFishingMenuMedalList final : public FwUIBase {
public:
    enum class State { In, Stay, Out, End };

    void startIn(ArcadeStageId stageId);
    void startOut();
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    bool forceResumePause() override;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn() { stateCtrl.changeState(State::Stay); }
    void stateOut() { stateCtrl.changeState(State::End); }

    std::vector<Ref<MobileFishingMenuMedalWindow>> windowList;
    FwStateSimpleController<State> stateCtrl{State::End};
    ArcadeStageId stageId = ArcadeStageId::Invalid;
};

/// The play's menu, over the paused play: go on, quit, options, lessons, and the stage's fish that the player has
/// found. It only tells whoever opened it which button closed it.
class MobileFishingMenuUI final : public FwAnimUIBase {
public:
    enum class ButtonId { Close, Quit, Option, Help, Count };
    enum class State { In, Stay, Out, End, Load };
    enum class AnimId { In, Out };
    enum class TextType { Title, Count };
    enum class SpriteType { Sango, Bluehole, Ruins, Ship, DeepSea, Rock, Otakara, Count };
    static constexpr int STAGE_MAX = 7;

    struct PrefabDatas {
        ArcadeStageId stageId = ArcadeStageId::Invalid;
        std::vector<std::string> paths;  ///< By stage level, from 1.
    };
    /// The layout of a stage's cards at an open level: the first for a level out of range, empty for a stage that has
    /// no cards.
    static std::string getMedalListPath(ArcadeStageId stageId, int stageLevel);

    void startIn(ArcadeStageId stageId, Callback<void(ButtonId)> callback);
    void startOut();
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    void init();
    void setFishListTexture();
    void callbackButtonClick(uint32_t buttonId, Ref<ButtonUIBase> button);
    bool forceResumePause() override;

    void describe(Fields& fields) override;

private:
    static const std::array<PrefabDatas, STAGE_MAX>& datas();

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void callbackBackKey();
    void stateLoad();
    void stateOut();
    void stateNone() {}

    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> textUIs;
    std::vector<Ref<ButtonUI>> buttons;
    std::vector<Ref<Sprite>> sprites;
    Ref<Image> image;
    Ref<SceneObject> parentFishMedal;
    FwStateSimpleController<State> stateCtrl{State::End};
    ArcadeStageId stageId = ArcadeStageId::Invalid;
    Callback<void(ButtonId)> callback;
    ButtonId pressButton = ButtonId::Count;
    Ref<MobileFishingMenuMedalList> medalList;
    bool isListMissing = false;  ///< The stage has no cards; the menu opens without them.
    FwAssetRequestPack assetRequestPack;
};

}  // namespace tide
