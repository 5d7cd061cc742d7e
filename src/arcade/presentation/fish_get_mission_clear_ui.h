#pragma once

#include <array>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/hud/mission_progress_param.h"

namespace tide {

class FwParticle;
class FwPlayableAnimator;
class FwRichTextUI;
class MobileBonusEventIconUI;
class ResultMissionContentUI;
class VerticalLayoutGroup;

/// After a catch that clears missions: the screen dims, the cleared missions are listed with their reward, and the
/// harbour folk cheer. When it has gone it sends Finish, and the seat goes on.
/// In a layout: `{use: "layouts/presentation/mission_clear"}`.
class FishGetMissionClearUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };
    enum class TextType { MedalNum1, MedalNum2, MedalNum3, Count };
    enum class MissionList { MissionList1, MissionList2 };
    static constexpr float _defaultSpacing = -62;
    static constexpr float _changeSpacing = -130;
    static constexpr int _misssionlistChangeNum = 2;
    /// When the mark of an event's bonus comes in, into the In clip.
    static constexpr float BONUS_ICON_TIME = 2.5f;

    void initScript() {}
    /// An empty list shows nothing and sends Finish at once.
    void startIn(const std::vector<MissionProgressParam>& missions);
    void startOut();
    void forceEnd();
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    void setText(TextType type, std::string_view text);
    bool isTextUIReady() const;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateStay() { startOut(); }
    void stateOut();
    void stateEnd() {}
    void finish();

    std::vector<Ref<ResultMissionContentUI>> missionList;
    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> textUIs;
    std::vector<Ref<FwPlayableAnimator>> charaAnim;
    Ref<FwParticle> particle;
    Ref<FwParticle> particleLight;
    Ref<SceneObject> effMedal1;
    Ref<SceneObject> effMedal2;
    Ref<VerticalLayoutGroup> missionLayout;
    Ref<MobileBonusEventIconUI> bonusIcon;
    FwStateSimpleController<State> stateCtrl{State::End};
    std::vector<MissionProgressParam> missionDatas;
    bool isPlayIcon = false;
};

}  // namespace tide
