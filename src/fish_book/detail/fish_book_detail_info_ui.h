#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwTextUIBase;
class Slider;

/// The info panel beside a fish in its detail view: its class, how often it has been caught, and a gauge that fills
/// from the bronze crown through the silver to the gold. The crowns the fish has won are lit; the others stand dim.
class FishBookDetailInfoUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(TextType, int32_t, ClassName, Catch, CatchCount, Count);

    void setInit(const FishBookUIParam::FishBookFishData& fishData);
    /// The three crown thresholds, the crowns won and the gauge.
    void setBonusTypeData(const FishBookUIParam::FishBookFishData& fishData);
    void setOut();

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;
    void processInitialize() override;
    void setText(TextType type, std::string_view text);
    void setCrownsWon(int won);

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _detailInfoText;
    std::vector<Ref<FwTextUIBase>> _bonusNumTextList;
    Ref<Slider> _bonusSlider;
    /// The lit crowns, bronze, silver and gold, each over its dim outline: shown once won.
    std::vector<Ref<SceneObject>> _crownIconList;
};

/// Where the crown gauge stands for a catch count: 0 at the bronze threshold, 0.5 at the silver, 1 at the gold, in a
/// straight line between; below bronze it is negative. A half whose thresholds do not rise is full once the count
/// reaches its upper one.
float crownGaugeValue(int32_t catchCount, int32_t bronze, int32_t silver, int32_t gold);

}  // namespace tide
