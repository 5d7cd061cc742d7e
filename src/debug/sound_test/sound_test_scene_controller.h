#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/sound/mw_sound_data.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_repeater.h"
#include "messages/screens/developer_menu_return.h"

namespace tide {

class DevelopMenuUI;
class FwRichTextUI;

/// The sound test: plays any cue of any sheet, stops the sounds of a category and switches the sound's bus setting
/// between the phone's and the arcade machine's. A three-line menu; deciding the sheet line opens its list of cues,
/// which B closes. B on the menu goes back to the developer menu. `--screen SoundTest` opens the game on it.
class SoundTestSceneController final : public FwSceneControllerBase {
public:
    enum class State { MenuSelect, CueSelect };
    enum class Menu { DspBusSelect, SoundStop, CueSheetSelect, Count };
    enum class TextType { Title, Content, Guide, Count };

    static constexpr std::array<int, 3> SubMenuCounts{2, 5, 19};
    static constexpr std::array<std::string_view, 3> MenuFormatTexts{"DspBus   : {0}", "StopSound: {0}",
                                                                     "CueSheet : [{0:02}/{1:02}] {2}"};
    static constexpr std::array<std::string_view, 5> SoundStopTexts{"BGM", "JINGLE", "SE", "VOICE", "ALL"};
    static constexpr float StopFadeTime = 0.25f;

    /// The cue `offset` places from `current`, wrapping over the sheet's cues.
    static int calcCueIndex(int current, int offset, int cueCount);

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateMenuSelect();
    void stateCueSelect();

    void decideMenu();
    void stopSound(int value);
    void playSound(CueId cue);
    MwSoundData::CueSheet getCurrentCueSheet() const;
    CueId getCueId(int index) const;
    CueId getCurrentCueId() const { return getCueId(_cueIndex.getIndex()); }
    std::string cueName(int index) const;
    void moveCue(int count, bool isPushed);
    void updateContentText();
    static std::string convFocusColorText(std::string_view text);
    void setText(TextType type, std::string_view text);

    // The input: the first pad's buttons, flicks and double taps.
    static bool isLeftPushed();
    static bool isRightPushed();
    static bool isUpPushed();
    static bool isDownPushed();
    static bool isDecidePushed();
    static bool isCancelPushed();

    Ref<DevelopMenuUI> _screen;
    std::array<Ref<FwRichTextUI>, 3> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::MenuSelect};
    FwIndex _menuIndex{0, true};
    std::vector<FwIndex> _subMenuIndexes;
    FwIndex _cueIndex{0, true};
    FwIndex _calcCueIndex{0, true};
    std::vector<std::string_view> _cueNames;  ///< Of the chosen sheet, by index.
    FwRepeater _repeater;
    std::string _strBuilder;
    FwAssetRequestPack _assetRequestPack;
    DeveloperMenuReturn _menuReturn;
};

}  // namespace tide
