#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "messages/home/home_book_messages.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class FwRichTextUI;
class HomeBookBookLayoutUI;
class HomeMonsterCollectUI;
class HomeBookTopAchievementUI;
class HomeBookTopStageBooksUI;

/// The book tab of home: a shelf with a book for each stage and the count of every fish in the books. Tapping a book
/// opens it over the tab; in Japanese, books completed since the last visit are announced first. A button opens the
/// monster collection, to look.
class HomeBookTopUI final : public HomeScreenBaseUI {
public:
    enum class TextType { Announce, Count };

    HomeBookTopUI() : HomeScreenBaseUI(HomeScreenType::Book) {}

    void startIn() override;
    void startOut() override;
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const override;

    FishBookUIParam::FishBookStageData* getStageData(ArcadeStageId stage);
    void openBook(ArcadeStageId stage);
    bool checkCompleteBook();
    /// Announces the completed books, and answers whether the news page follows.
    bool openCompleteDialog();
    /// The page that celebrates the first complete book, and all seven.
    void openNews();
    void openMonsterCollect();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End, TopStay, BookIn, BookStay, StayDetail, ShowComplete, ShowNews };
    enum class AnimId { In, Out };
    enum class CompleteAnimId { Loop };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void changeState(State state);
    void stateIn();
    void stateBookIn();
    void stateShowComplete();
    void stateShowNews();
    void startBookLayout();
    void onBookMessage(AppHomeBookCtrlMessage& message);
    void onBookLayoutMade(Ref<HomeBookBookLayoutUI> layout);
    void onCompleteOk();
    void onNewsClosed();
    void onMonsterButton(uint32_t id, Ref<ButtonUIBase> button);
    void onMonsterCollectMade(Ref<HomeMonsterCollectUI> collection);
    void onMonsterCollectClosed();

    Ref<HomeBookTopAchievementUI> _achievementUI;
    Ref<HomeBookTopStageBooksUI> _booksUI;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<ButtonUI> _openMonsterCollectButton;
    Ref<FwPlayableAnimator> _completeInfoAnimator;
    Ref<SceneObject> _completeInfoEffect;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FishBookUIParam _fishBookUIParam;
    std::vector<FishBookUIParam::FishBookStageData> _fishBookStageDataArray;
    ArcadeStageId _openStage = ArcadeStageId::Invalid;
    Ref<HomeBookBookLayoutUI> _bookLayoutUI;
    bool _isBookRequested = false;
    std::vector<AppDef::StageIdx> _completeStages;
    Ref<HomeMonsterCollectUI> _monsterCollectUI;
    bool _isMonsterCollectRequested = false;
};

}  // namespace tide
