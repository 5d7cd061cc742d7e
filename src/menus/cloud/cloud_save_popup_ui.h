#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/named_enum.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_base.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "player_data/save/cloud_save_data.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;

/// One row of a summary: a label and its number.
class CloudDataListText final : public FwUIBase {
public:
    void SetName(const std::string& name);
    void SetData(const std::string& value);

    void describe(Fields& fields) override;

private:
    Ref<FwRichTextUI> _NameText;
    Ref<FwRichTextUI> _dateText;
};

/// The summary of one save: fish caught, medals, plays and days at sea, or a word that there is none.
class CloudDataWindow final : public FwAnimUIBase {
public:
    /// Shows the record's four numbers, or the no-data word when there is no record.
    void setup(const std::string& title, const std::optional<CloudSaveData>& record);

    void describe(Fields& fields) override;

private:
    Ref<FwRichTextUI> _tileText;
    Ref<CloudDataListText> _fishNumText;
    Ref<CloudDataListText> _medalNumText;
    Ref<CloudDataListText> _playNumText;
    Ref<CloudDataListText> _loginText;
    Ref<FwRichTextUI> _notDataText;
    Ref<SceneObject> _textPos;
    int32_t _fishNum = 0;
    int64_t _medalNum = 0;
    int32_t _playNum = 0;
    int32_t _login = 0;
};

/// Both summaries compared: what the window offers when it opens.
enum class CloudSaveComparison { NoExistLocalSaveData, IdenticallyCloudLocalSaveData, NoExistCloudSaveLoad, Num };
/// Without a local record nothing can be uploaded; two records with the same four counters are the same save.
CloudSaveComparison compareCloudSaves(const std::optional<CloudSaveData>& local,
                                      const std::optional<CloudSaveData>& cloud);

/// The cloud-save window: the local save on the left, its cloud copy on the right, and Save (upload) or Load
/// (download), each confirmed with Yes or No. Every cloud operation shows the connecting indicator and keeps the
/// buttons away until it answers; any failure shows the error popup, whose OK closes the window. A download that holds
/// no readable save is such a failure, and leaves the local save as it was.
///
/// The opener makes the window from its layout and calls setupStartPopup; the close callback runs once the window has
/// gone out. While the window exists the back key is Cancel; then it is the screen's own again. An answer that comes
/// once the window has begun to close is dropped.
class CloudSavePopupUI final : public LauncherMenuUI {
public:
    enum class AnimId { In, Out };
    enum class State { In, SaveOrLoadStay, NotLoadStay, Error, Out, End, Count };
    /// The steps of SaveOrLoadStay.
    enum class SaveOrLoadStayState { Wait, SaveWait, LoadWait, SaveWindow, LoadWindow, End, Num };
    using SaveDataEnum = CloudSaveComparison;
    enum class ButtonResult { Ok, No, Save, Load, Cancel, Num };
    enum ButtonId : uint32_t { Yes, No, Save, Load, Cancel, ButtonCount };
    enum class ArrowList { ArrowLeft, ArrowRight, Count };
    enum class CloudDataList { Left, Right, Count };

    void setupStartPopup(Action callbackCloseWindow);
    /// How the popup launcher opens it.
    void startIn(Action onClosed) override { setupStartPopup(std::move(onClosed)); }
    void callbackButtonClicked(uint32_t id, Ref<ButtonUIBase> button);
    /// Closes the window as Cancel does.
    void decideButton() { close(); }
    void forceEndAllButton();

    ButtonResult getButtonResult() const { return _buttonResult; }
    State getState() const { return _stateCtrl.getCurrentState(); }
    SaveDataEnum getSaveDataEnum() const { return _saveDataEnum; }
    bool isLoadData() const { return _isLoadData; }

    void describe(Fields& fields) override;

private:
    /// What a cloud operation in flight will do with its answer.
    enum class Operation { FirstRead, Upload, Download, ReRead };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateIn(int step);
    void stateSaveOrLoadStay(int step);
    void stateNotLoadStay(int step);
    void stateError(int step);
    void stateOut(int step);
    void stateEnd(int step);

    void startCommunication(Operation operation, std::shared_ptr<CloudSaveDataHandle> handle);
    void endCommunication();
    void pollCommunication();
    void applyOutcome(Operation operation, const CloudSaveDataHandle& handle);

    void layoutChoice();
    void layoutDecide(SaveOrLoadStayState window);
    void refreshPanels();
    void hideArrowsAndNotices();
    void showButtons(std::initializer_list<ButtonId> ids);
    Ref<ButtonUI> button(ButtonId id) const;
    void openMessage(const std::string& title, const std::string& message, Action onOk);
    void close();
    void onBackKey() { close(); }
    bool isClosing() const;

    SaveOrLoadStayState _preSaveOrLoadStayState = SaveOrLoadStayState::Num;
    FwStateController<State> _stateCtrl{State::Count};
    Action _callbackButtonDecided;
    std::array<Ref<ButtonUI>, ButtonCount> _buttonList;
    Ref<FwRichTextUI> _titleText;
    Ref<FwRichTextUI> _mainText;
    Ref<FwRichTextUI> _mainNotSaveText;
    std::array<Ref<FwRichTextUI>, 2> _attentionText;
    std::array<Ref<SceneObject>, toIndex(ArrowList::Count)> _arrowList;
    std::array<Ref<CloudDataWindow>, toIndex(CloudDataList::Count)> _cloudDataWindow;
    bool _isDecideWindow = false;
    bool _isLoadData = false;
    SaveDataEnum _saveDataEnum = SaveDataEnum::Num;
    ButtonResult _buttonResult = ButtonResult::Num;
    Action _callbackCloseWindow;
    std::optional<CloudSaveData> _nowSaveData;
    std::optional<CloudSaveData> _cloudSaveData;

    /// The back key of the screen underneath, given back when the window has closed.
    Action _preBackKey;
    std::shared_ptr<CloudSaveDataHandle> _handle;
    Operation _operation = Operation::FirstRead;
};

}  // namespace tide
