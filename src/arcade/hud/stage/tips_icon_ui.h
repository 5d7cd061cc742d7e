#pragma once

#include <array>
#include <vector>

#include "arcade/hud/hud_state_panel_ui.h"
#include "data/ids/stage_ids.h"
#include "engine/assets/assets.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwTextUIBase;
class Image;
class Sprite;

/// How one tip looks: which text style, a small icon, an animated picture and extra width for the board.
struct TipsIconParameter {
    int _textType = 0;
    Ref<Sprite> _textIconSprite;
    std::vector<Ref<Sprite>> _tipsIconSprites;
    std::vector<float> _tipsIconDispTimes;
    float _boardWidthMargin = 0;

    void describe(Fields& fields);
};

/// One entry for each tip, in the order of the tips.
class TipsIconParameterGroup final : public Asset {
public:
    const TipsIconParameter* getTipsIconParam(ArcadeTipsId tipsType) const;

    void describe(Fields& fields) override;

private:
    std::vector<TipsIconParameter> _tipsIconParams;
};

/// The width of a tip's board: its text, a margin, room for its icon and its own extra.
float tipsBoardWidth(float textWidth, bool hasTextIcon, float boardWidthMargin);

/// A seat's speech board, with one short tip at a time.
class TipsIconUI final : public HudStatePanelUI {
public:
    enum class TextType { Tips0, Tips1, Tips2, Count };
    static constexpr float TEXT_MARGIN_X = 0;
    static constexpr float BOARD_MARGIN_WIDTH = 60;
    static constexpr float BOARD_MARGIN_HEIGHT = 24;
    static constexpr float TEXTICON_DEFAULT_X = -10;
    static constexpr float TextIconWidth = 50;
    static constexpr float TextWidth = 500;

    /// Shows even while the play is paused.
    void startIn(ArcadeTipsId tipsType);
    void startOut();
    const std::string& getShownText() const;

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void setupTipsIcon(ArcadeTipsId tipsType, const TipsIconParameter* param);
    void updateBoardSize();
    void stateStay();

    std::array<Ref<FwTextUIBase>, 3> _richTextRubyUIs;
    Ref<TipsIconParameterGroup> _tipIconParamGroup;
    Ref<SceneObject> _boardObject;
    Ref<Image> _textIconImage;
    Ref<SceneObject> _iconImageObject;
    Ref<Image> _iconImage;
    Ref<FwTextUIBase> _currentRichTextRubyUI;
    const TipsIconParameter* _currentTipsIconParam = nullptr;
    size_t _iconIndex = 0;
    FwTimer _iconTimer;
};

}  // namespace tide
