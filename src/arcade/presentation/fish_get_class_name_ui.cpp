/*
 * Shows the class of a catch on one of two banners that share a base for their texts and pictures.
 * In both, startIn() looks the class up in findAnimTex(), which gives the clip and the sprite
 * index; a class without an entry leaves the banner as it was. The generic banner then runs In,
 * Stay, Out and End by itself, with a timed stay. The monster banner runs In, Name and Stay and
 * rests there until forceEnd().
 */
#include "arcade/presentation/fish_get_class_name_ui.h"

#include "data/text/fish_class_text.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/media/text/fw_text_labels.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(FishGetGenericClassNameUI);
TIDE_TYPE(FishGetMonsterClassNameUI);

namespace {

// An index past the end of the list gives an empty sprite, so a layout may leave a list short or
// out. The empty one is static because a reference to it is returned.
const Ref<Sprite>& spriteAt(const std::vector<Ref<Sprite>>& sprites, size_t index) {
    static const Ref<Sprite> none;
    return index < sprites.size() ? sprites[index] : none;
}

}  // namespace

void FishGetClassNameUIBase::describe(Fields& fields) {
    FishGetUIBase::describe(fields);
    fields("images", images)("classNameText", classNameText)("caughtText", caughtText);
}

void FishGetClassNameUIBase::writeClassName(const FishGetParam& param) {
    // An everyday fish is simply caught; the others are named.
    const bool named = param.fishGetClassId != FishGetClassId::NORMAL;
    // The name is set to an empty text for a NORMAL catch rather than skipped, or the name of the
    // catch before would still stand there.
    if (classNameText)
        classNameText->setText(named ? getFishClassText(param.fishClassId) : "");
    // The line under a name reads on from it, so it is worded for that.
    if (caughtText)
        if (const auto words = FwTextLabels::find(named ? "Ui_FishGet_ClassCatch" : "Ui_FishGet_Caught"))
            caughtText->setText(*words);
}

void FishGetClassNameUIBase::processInitialize() {
    FishGetUIBase::processInitialize();
    // The state machines of both banners run in processUpdate(), so without this flag a started
    // banner would never move on.
    setUpdateFlag(UpdateType::Update, true);
    hide();
}

// A picture the layout does not supply is skipped. An empty sprite is still assigned, which clears
// what the last catch left.
void FishGetClassNameUIBase::setImage(ImageType type, const Ref<Sprite>& sprite) {
    if (const auto& image = images[toIndex(type)])
        image->sprite = sprite;
}

// The ordinary banner.

std::optional<FishGetGenericClassNameUI::AnimTexPack> FishGetGenericClassNameUI::findAnimTex(FishGetClassId cls) {
    // KEY has an entry here and in the monster banner's table, so either banner can show it; here
    // it borrows the clips and lettering of NORMAL. The monster and legend classes fall to the
    // default.
    switch (cls) {
        case FishGetClassId::NORMAL: return AnimTexPack{AnimId::In0, AnimId::Out0, TexType::Normal};
        case FishGetClassId::SUPER: return AnimTexPack{AnimId::In0, AnimId::Out1, TexType::Super};
        case FishGetClassId::GOLD: return AnimTexPack{AnimId::In0, AnimId::Out1, TexType::Gold};
        case FishGetClassId::GREAT: return AnimTexPack{AnimId::In0, AnimId::Out2, TexType::Great};
        case FishGetClassId::KEY: return AnimTexPack{AnimId::In0, AnimId::Out0, TexType::Normal};
        case FishGetClassId::OTAKARA: return AnimTexPack{AnimId::In2, AnimId::Out1, TexType::Otakara};
        default: return std::nullopt;
    }
}

void FishGetGenericClassNameUI::describe(Fields& fields) {
    FishGetClassNameUIBase::describe(fields);
    fields("classSprites", classSprites)("classEffSprites", classEffSprites);
    fields("getSprites", getSprites)("getEffSprites", getEffSprites);
}

void FishGetGenericClassNameUI::processAwake() {
    FishGetClassNameUIBase::processAwake();
    registerStateAfterClip(*this, stateCtrl, State::In, State::Stay);
    stateCtrl.registerState(State::Stay, {this, &FishGetGenericClassNameUI::stateStay});
    stateCtrl.registerState(State::Out, {this, &FishGetGenericClassNameUI::stateOut});
    stateCtrl.registerState(State::End, {this, &FishGetGenericClassNameUI::stateEnd});
}

// The lookup comes before show(), so an unnamed class neither reveals the banner nor touches its
// state. A banner at rest then still answers isEnd() with true.
void FishGetGenericClassNameUI::startIn(const FishGetParam& param) {
    const auto entry = findAnimTex(param.fishGetClassId);
    if (!entry)
        return;
    show();
    playAnimation(entry->inAnimId);
    // Kept for stateStay(), which no longer has the catch at hand. A GREAT catch, for example,
    // comes in with In0 and leaves with Out2.
    outAnimId = static_cast<int>(entry->outAnimId);
    stateCtrl.changeState(State::In);
    changeSprite(entry->texType);
    writeClassName(param);
    // The wait is set now but counted in stateStay(), so the In clip does not shorten the stay.
    timeWaiter.setWaitTime(UIDef::getFishStorageStayTime(param.fishClassId, gettingMode));
}

// Skips the Out clip, and isEnd() is true at once.
void FishGetGenericClassNameUI::forceEnd() {
    hide();
    stateCtrl.changeState(State::End);
}

// One index serves all four lists, so each must be in the order of TexType. Gold is 2 and takes
// the third sprite of each.
void FishGetGenericClassNameUI::changeSprite(TexType texType) {
    const auto index = toIndex(texType);
    setImage(ImageType::DesignText0, spriteAt(classSprites, index));
    setImage(ImageType::DesignText0Eff, spriteAt(classEffSprites, index));
    setImage(ImageType::DesignText1, spriteAt(getSprites, index));
    setImage(ImageType::DesignText1Eff, spriteAt(getEffSprites, index));
}

void FishGetGenericClassNameUI::stateStay() {
    if (timeWaiter.update()) {
        // The banner leaves by the way its class was given.
        playAnimation(outAnimId);
        stateCtrl.changeState(State::Out);
    }
}

void FishGetGenericClassNameUI::stateOut() {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::End);
    // Hidden only after the Out clip has played through, since hiding earlier would cut it off.
    hide();
}

// The monster's banner.

std::optional<FishGetMonsterClassNameUI::AnimTexPack> FishGetMonsterClassNameUI::findAnimTex(FishGetClassId cls) {
    switch (cls) {
        // Every class here enters with GetIn, so the entries differ just in their lettering. KEY
        // has lettering of its own here.
        case FishGetClassId::MONSTER: return AnimTexPack{AnimId::GetIn, TexType::Monster};
        case FishGetClassId::GOLD_MONSTER: return AnimTexPack{AnimId::GetIn, TexType::MonsterGold};
        case FishGetClassId::LEGEND: return AnimTexPack{AnimId::GetIn, TexType::Legend};
        case FishGetClassId::GOLD_LEGEND: return AnimTexPack{AnimId::GetIn, TexType::LegendGold};
        case FishGetClassId::MABOROSI: return AnimTexPack{AnimId::GetIn, TexType::Maboroshi};
        case FishGetClassId::KEY: return AnimTexPack{AnimId::GetIn, TexType::Key};
        default: return std::nullopt;
    }
}

void FishGetMonsterClassNameUI::describe(Fields& fields) {
    FishGetClassNameUIBase::describe(fields);
    fields("classSprites", classSprites)("getSprites", getSprites);
}

void FishGetMonsterClassNameUI::processAwake() {
    FishGetClassNameUIBase::processAwake();
    // In has its own handler because it must start a second clip before it moves on. Name merely
    // waits for that clip and then passes to Stay.
    stateCtrl.registerState(State::In, {this, &FishGetMonsterClassNameUI::stateIn});
    registerStateAfterClip(*this, stateCtrl, State::Name, State::Stay);
    stateCtrl.registerState(State::Stay, {this, &FishGetMonsterClassNameUI::stateStay});
    stateCtrl.registerState(State::End, {this, &FishGetMonsterClassNameUI::stateEnd});
}

// No stay time is set: the handler of Stay is empty, so the banner remains until forceEnd() is
// called.
void FishGetMonsterClassNameUI::startIn(const FishGetParam& param) {
    const auto entry = findAnimTex(param.fishGetClassId);
    if (!entry)
        return;
    show();
    playAnimation(entry->inAnimId);
    stateCtrl.changeState(State::In);
    changeSprite(entry->texType);
    writeClassName(param);
}

// The one way into End for this banner once it has started; isEnd() stays false until then.
void FishGetMonsterClassNameUI::forceEnd() {
    hide();
    stateCtrl.changeState(State::End);
}

// There are no separate effect lists here, so each lettering and its effect picture share one
// sprite.
void FishGetMonsterClassNameUI::changeSprite(TexType texType) {
    const auto index = toIndex(texType);
    setImage(ImageType::DesignText0, spriteAt(classSprites, index));
    setImage(ImageType::DesignText0Eff, spriteAt(classSprites, index));
    setImage(ImageType::DesignText1, spriteAt(getSprites, index));
    setImage(ImageType::DesignText1Eff, spriteAt(getSprites, index));
}

void FishGetMonsterClassNameUI::stateIn() {
    if (isPlayingAnimation())
        return;
    // The name clip starts before the change to Name, because that state is left as soon as its
    // clip is over.
    playAnimation(AnimId::GetName);
    stateCtrl.changeState(State::Name);
}

}  // namespace tide
