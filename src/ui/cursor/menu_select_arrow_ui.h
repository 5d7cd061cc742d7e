#pragma once

#include <array>
#include <vector>

#include "ui/cursor/menu_marks.h"

namespace tide {

class Image;
class Sprite;

enum class MenuSelectArrowUIState { Stay, End };

/// The pair of arrows that says a list or a value can move further, optionally with the shoulder buttons that move it
/// beside them. Clip 0 is their loop, clip 1 the little stop of a chosen arrow.
class MenuSelectArrowUI final : public MenuMarkUIBase<MenuSelectArrowUIState> {
public:
    using State = MenuSelectArrowUIState;
    enum class AnimId { Stay, Stop };
    enum class ArrowType { UpOrLeft, DownOrRight, Count };
    /// The buttons shown beside the two arrows.
    enum class ButtonSetType { None = -1, L_R, L_ZL, R_ZR, ZL_ZR };
    enum class ButtonType { L, R, ZL, ZR, Count };

    /// Shows both arrows in their plain look, with the buttons of `buttonSetType` beside them.
    void startIn(ButtonSetType buttonSetType = ButtonSetType::None);
    /// Gives that arrow its chosen look until the next startIn.
    void startSelect(ArrowType arrowType);
    /// Shows or hides one arrow, and its button when a set is shown.
    void setArrowDisp(int index, bool isActive);
    /// How far apart the arrows stand: the height of the rectangle when they point up and down, else its width.
    void setArrowWidth(float size);
    /// Does nothing when the layout gives the arrows no button pictures.
    void setupArrowButton(ButtonSetType buttonSetType);
    ButtonSetType getButtonSetType() const { return _buttonSetType; }

    /// The button beside each arrow, for each set of ButtonSetType.
    static constexpr std::array<std::array<ButtonType, 2>, 4> ARROW_BUTTON_TYPES{{{ButtonType::L, ButtonType::R},
                                                                                  {ButtonType::L, ButtonType::ZL},
                                                                                  {ButtonType::R, ButtonType::ZR},
                                                                                  {ButtonType::ZL, ButtonType::ZR}}};

    void describe(Fields& fields) override;

private:
    bool hasButtonImages() const { return !_arrowButtonImages.empty() && _arrowButtonImages.front(); }
    Ref<Image> buttonImage(size_t index) const;

    std::array<Ref<Image>, 2> _arrowImages;
    /// For arrow a, entry 2a is its plain look and 2a + 1 its chosen one.
    std::array<Ref<Sprite>, 4> _arrowSprite;
    std::vector<Ref<Image>> _arrowButtonImages;
    /// One for each ButtonType.
    std::array<Ref<Sprite>, 4> _arrowButtonSprite;
    bool _isUpDown = false;
    ButtonSetType _buttonSetType = ButtonSetType::None;
};

}  // namespace tide
