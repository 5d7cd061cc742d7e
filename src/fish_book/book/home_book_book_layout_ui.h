#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/home/home_book_messages.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

enum class FwUIButtonEvent : int32_t;
enum class TextGameMobile : uint32_t;
class ButtonUI;
class FwUIButton;
class FwPlayableAnimator;
class FwRichTextUI;
class HomeBookAddMedal;
class HomeBookBookUI;
class HomeBookDetailBgUI;
class HomeBookDetailLayoutUI;
class Sprite;
struct AppHalfFadeMessage;
struct FwTouchMessage;
struct AppTutorialWayBackMessage;

/// One stage's open book on the book tab. It frames the pages, turns them with the arrows and with flicks, pays the
/// medals of first catches (one fish by a tap, or the whole book with one button) and the bonus of each crown that
/// every fish of the book has reached, shows what the rewards are, and gives the home frame back when it closes.
class HomeBookBookLayoutUI final : public FwAnimUIBase {
public:
    enum class ButtonId { ArrowL, ArrowR, Back, GetAll, BG, Help, Count };
    enum class MedalId { Left, Right, Count };
    /// The fish classes whose first-catch medals the help lists, one line each.
    enum class ClassRewardType { Normal, Super, Gold, Grate, Monster, GoldMonster, Otakara, Shachihoko, Count };
    /// The class that fills a line of the help, and the line.
    struct ClassReward {
        FishClassId fishClass;
        TextGameMobile line;
    };
    /// The help's lines, by ClassRewardType.
    static const std::array<ClassReward, static_cast<size_t>(ClassRewardType::Count)>& classRewards();
    enum class EffectAnimId { loop };

    /// The fish that were paid by a collect-all, for its dialog.
    struct GetRewardResult {
        FishId _fishId = FishId::Invalid;
        int32_t _medal = 0;
    };

    void startIn(FishBookUIParam::FishBookStageData& book);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    bool movePage(int step);
    bool openDetail(FishId fishId);
    void getReward(const std::vector<AppHomeBookCtrlMessage::GetRewardData>& items);
    void startAllGetReward();
    void startGetBonusRewardCheck();
    void openBonusData();
    int getCurrentPage() const { return _currentPage; }

    /// The medals that wait on spreads [first, end), on the whole book, and in the payout under way.
    int getPageMedalNum(int first, int end) const;
    int getAllMedalNum() const;
    int getAllGetMedal() const;
    /// The bonus of the crown being granted.
    int getBonusMedal() const;
    /// Whether a fish of spreads [first, end) is new to the book.
    bool checkPageNew(int first, int end) const;

    void describe(Fields& fields) override;

private:
    enum class State {
        In,
        Stay,
        Out,
        End,
        GetReward,
        GetRewardAll,
        GetBonusCheck,
        GetBonusReward,
        GetBonusRewardPopup
    };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateIn();
    void stateStay();
    void stateOut();
    void stateGetReward();
    void stateGetRewardAll();
    void stateGetBonusReward();
    /// In the lesson, the Elder's words leave once the player looks on through the book.
    void putLessonWordsAside();
    /// In the lesson, the hand points at the collect button and medals still wait: the book's ways out wait too.
    bool isCollectLessonShown() const;

    void checkArrow();
    void updateGetAllButton();
    void setBackKey();
    void onBackKey();
    bool acceptsInput() const { return isStay() && !_isDetilOpen; }
    void payout(int step, bool isAll);
    /// Pays the items and marks their fish as paid in the save, in one step.
    void saveBookData();
    std::string rewardAllMessage() const;
    std::string bonusHelpMessage();

    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);
    void onPagesTouched(FwUIButtonEvent event, uint32_t id);
    void onBookMessage(AppHomeBookCtrlMessage& message);
    void onHalfFade(AppHalfFadeMessage& message);
    void onTouch(FwTouchMessage& message);
    void onWayBack(AppTutorialWayBackMessage& message);
    void onPopupClosed();
    void onRewardAllClosed();
    void onDetailMade(Ref<HomeBookDetailLayoutUI> detail);
    void onDetailBgMade(Ref<HomeBookDetailBgUI> background);
    void startDetail();
    void forgetDetail();

    Ref<HomeBookBookUI> _bookUI;
    std::array<Ref<ButtonUI>, static_cast<size_t>(ButtonId::Count)> _buttons;
    /// The book itself, under its fish. The background round it closes the book; a tap here is someone reading.
    Ref<FwUIButton> _pagesTouch;
    std::array<Ref<SceneObject>, static_cast<size_t>(MedalId::Count)> _medals;
    Ref<HomeBookAddMedal> _addMedalUI;
    std::array<Ref<FwPlayableAnimator>, static_cast<size_t>(MedalId::Count)> _animIcons;
    Ref<FwPlayableAnimator> _getAllEffect;
    std::array<Ref<FwRichTextUI>, 2> _getAllButtonTexts;
    /// The picture beside the list of the book's rewards.
    Ref<Sprite> _rewardsPicture;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FishBookUIParam::FishBookStageData* _bookData = nullptr;
    int _currentPage = 0;
    std::vector<AppHomeBookCtrlMessage::GetRewardData> _getRewardDatas;
    std::vector<GetRewardResult> _results;
    std::vector<FishId> _fishSaveList;
    FishBookUIParam::FishBookBonusType _bonusRewardSaveType = FishBookUIParam::FishBookBonusType::None;
    std::array<const DataRecordArcadeFishbookFish*, static_cast<size_t>(ClassRewardType::Count)> _fishBookFishList{};
    Ref<HomeBookDetailLayoutUI> _detailUI;
    Ref<HomeBookDetailBgUI> _detailBgUI;
    bool _isDetailRequested = false;
    bool _isDetailBgRequested = false;
    FishId _detailFishId = FishId::Invalid;
    FwTimer _fadeTimer;
    bool _isDetilOpen = false;
    bool _isGetReawrd = false;
    bool _isDispGuide = false;    ///< In the lesson, the hand has shown the way out of the book.
    bool _isGetAllGuide = false;  ///< In the lesson, the hand has shown the button that collects every reward.
};

}  // namespace tide
