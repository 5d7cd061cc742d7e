#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "fish_book/model/picturebook_model.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "ui/lists/button_ui_scroll.h"

namespace tide {

class FishBookUI;
class MenuSelectArrowUI;

/// The arcade menu's fish book: the book of every stage in a list before the 3D book, each with how many of its fish
/// are caught, whether the stage is open or not. Choosing a book with pages opens it, by pad or by tap.
class FishBookUIController final : public FwAnimUIBase {
public:
    enum class PrefabType { FishBook, Arrow, Count };
    enum class PosObjType { FishBook, Arrow, Count };

    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// The book of each stage, as the list shows them.
    const std::vector<FishBookUIParam::FishBookStageData>& getStageBooks() const { return _fishBookStageDataArray; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Select, Open, Stay, Close, Out, End };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void callbackButtonSelect(Ref<ButtonUIBase> button, int index);
    void callbackButtonClicked(Ref<ButtonUIBase> button, int index);
    void callbackButtonUpdate(Ref<ButtonUIBase> button, int index);
    void callbackScrollEvent(ButtonUIScroll::ScrollEvent event);
    void rebuildSnapshot();
    void decideStage();
    void startOpen();
    void startClose();
    void showListParts(bool isShown);

    void stateIn();
    void stateSelect();
    void stateOpen();
    void stateStay();
    void stateClose();
    void stateOut();

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    Ref<ButtonUIScroll> _buttonScroll;
    std::vector<Ref<SceneObject>> _listDispObjects;  ///< The list's title and guide, hidden while a book is open.
    Ref<FishBookUI> _fishBookUI;
    Ref<MenuSelectArrowUI> _selectArrowUI;
    PicturebookModelLoader _pictureBookLoader;
    FishBookUIParam _fishBookUIParam;
    std::vector<FishBookUIParam::FishBookStageData> _fishBookStageDataArray;
    Ref<PicturebookModel> _pictureBookModel;
    int _selectIndex = 0;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
