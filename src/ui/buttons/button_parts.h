#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/color_gradient.h"
#include "ui/panels/app_panel_ui.h"

namespace tide {

class ButtonUIBase;
class Sprite;
class TextMaterial;

TIDE_ENUM(ButtonType, int32_t, Positive, Negative, Inactive, Home, Payment, SubPositive, SubNegative, Count, None = -1);

/// The look of one type of button.
struct ButtonTypeSetting {
    Ref<Sprite> _sprite;
    ColorGradient _color;
    Ref<TextMaterial> _textEdgeMaterial;

    void describe(Fields& fields);
};

/// The looks that all standard buttons share.
class ButtonTypeSettingAssets final : public Asset {
public:
    /// Null for what is not one of the seven types.
    const ButtonTypeSetting* find(ButtonType type) const;

    void describe(Fields& fields) override;

private:
    std::array<ButtonTypeSetting, toIndex(ButtonType::Count)> _buttonSettings;
};

/// The looping highlight of a button.
class ButtonScrollEffUI final : public FwAnimUIBase {
public:
    void startScrollEff() { playAnimation(0); }
    void stopScrollEff() { stopAnimation(); }

private:
    void processInitialize() override;
};

/// A frame around a button that plays its ways in (clip 0) and out (clip 1). The button shows and hides it.
class ButtonParentUI : public FwAnimUIBase {
public:
    void setButtonUI(ButtonUIBase& button);
    void startIn() { show(AnimId::In); }
    void startOut() { show(AnimId::Out); }

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void show(AnimId clip);

    Ref<SceneObject> _buttonPosObj;
};

/// A looping ornament that can be hung on a button.
class ButtonAttachmentUI final : public AppBadgeUI {};

}  // namespace tide
