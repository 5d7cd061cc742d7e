#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/home/home_book_messages.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

class FwRichTextUI;
class HomeBookCrownCompleteUI;
class HomeBookCrownIconUI;
class HomeBookSpreadContentUI;
class HomeBookSpreadInfoUI;

/// The open book: two pages that turn, their page numbers, the book's three crowns, and the fish, whose taps it
/// routes to a reward or to their detail page. It also hosts the celebration of a crown.
class HomeBookBookUI final : public FwAnimUIBase {
public:
    enum class TextType { PageNumLeft, PageSlashLeft, PageMaxLeft, PageNumRight, PageSlashRight, PageMaxRight, Count };
    enum class PageType { None, Next, Back };

    void startIn(FishBookUIParam::FishBookStageData& book, int spread, PageType pageType);
    void startOut();
    /// Writes the fish captions of the spread again from the book.
    void refreshTexts();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void pushFish(FishId fishId);
    bool addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list);
    void startCrownEffect(bool isActive, FishBookUIParam::FishBookBonusType crown);
    bool isEndCrownEffect(FishBookUIParam::FishBookBonusType crown) const;
    void startCompleteUI(int medals, FishBookUIParam::FishBookBonusType crown);
    bool isCompleteEffect() const;
    void deleteCompleteEffect();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { Next, Back };

    void processAwake() override;
    bool processLoadWait() override;
    void processUpdate() override;
    void processInitialize() override;
    void stateOut();
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);
    void setText(TextType type, const std::string& text);

    Ref<HomeBookSpreadContentUI> _contentUI;
    Ref<HomeBookSpreadInfoUI> _infoUI;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    std::array<Ref<HomeBookCrownIconUI>, 3> _crownIconList;
    Ref<SceneObject> _completePrefab;
    FishBookUIParam::FishBookStageData* _stageData = nullptr;
    int _pageNum = 0;
    Ref<HomeBookCrownCompleteUI> _completeUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
