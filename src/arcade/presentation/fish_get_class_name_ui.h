#pragma once

#include <array>
#include <optional>

#include "arcade/presentation/fish_get_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "ui/ui_def.h"

namespace tide {

class FwRichTextUI;
class Image;
class Sprite;

/// A banner that names the class of a catch ("Super!", "Gold!", "Monster!") in lettering drawn as sprites.
class FishGetClassNameUIBase : public FishGetUIBase {
public:
    enum class ImageType { DesignText0, DesignText0Eff, DesignText1, DesignText1Eff, Count };

    virtual void initScript(UIDef::GettingMode mode) { gettingMode = mode; }
    virtual bool isClassNameEnd() const { return true; }
    void SetRectTransformY(float y) { setAnchoredPositionY(y); }

    void describe(Fields& fields) override;

protected:
    void processInitialize() override;
    void setImage(ImageType type, const Ref<Sprite>& sprite);
    /// The class's name in the player's language, over the lettering.
    void writeClassName(const FishGetParam& param);

    UIDef::GettingMode gettingMode = UIDef::GettingMode::Arcade;
    std::array<Ref<Image>, toIndex(ImageType::Count)> images;
    Ref<FwRichTextUI> classNameText;
    /// The line under the name: "Caught!" alone, or "catch!" after a class ("Super catch!").
    Ref<FwRichTextUI> caughtText;
};

/// The banner of an ordinary catch. It comes in, stays as long as the fish rests in the net, and goes.
class FishGetGenericClassNameUI final : public FishGetClassNameUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class TexType { Normal, Super, Gold, Great, Otakara, Count };
    enum class AnimId { In0, In1, In2, Out0, Out1, Out2 };
    struct AnimTexPack {
        AnimId inAnimId;
        AnimId outAnimId;
        TexType texType;
    };
    static constexpr float STAY_TIME = 2.0f;
    /// None for a class that this banner does not name.
    static std::optional<AnimTexPack> findAnimTex(FishGetClassId fishGetClass);

    using FishGetUIBase::startIn;
    void startIn(const FishGetParam& param) override;
    void forceEnd() override;
    bool isEnd() const override { return stateCtrl.checkCurrentState(State::End); }
    bool isClassNameEnd() const override { return isEnd(); }
    void changeSprite(TexType texType);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateStay();
    void stateOut();
    void stateEnd() {}

    std::vector<Ref<Sprite>> classSprites;
    std::vector<Ref<Sprite>> classEffSprites;
    std::vector<Ref<Sprite>> getSprites;
    std::vector<Ref<Sprite>> getEffSprites;
    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimeWaiter timeWaiter;
    int outAnimId = 3;
};

/// The banner of a monster. It comes in, then spells the name, and holds until the catch ends.
class FishGetMonsterClassNameUI final : public FishGetClassNameUIBase {
public:
    enum class State { In, Name, Stay, End };
    enum class TexType { Monster, MonsterGold, Legend, LegendGold, Maboroshi, Key, Count };
    enum class AnimId { GetIn, GetGoldIn, GetName };
    struct AnimTexPack {
        AnimId inAnimId;
        TexType texType;
    };
    static std::optional<AnimTexPack> findAnimTex(FishGetClassId fishGetClass);

    using FishGetUIBase::startIn;
    void startIn(const FishGetParam& param) override;
    void forceEnd() override;
    bool isEnd() const override { return stateCtrl.checkCurrentState(State::End); }
    bool isClassNameEnd() const override { return stateCtrl.checkCurrentState(State::Name); }
    void changeSprite(TexType texType);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateStay() {}
    void stateEnd() {}

    std::vector<Ref<Sprite>> classSprites;
    std::vector<Ref<Sprite>> getSprites;
    FwStateSimpleController<State> stateCtrl{State::End};
    FwTimeWaiter timeWaiter;
};

}  // namespace tide
