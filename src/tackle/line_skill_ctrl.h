#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "data/app_def.h"
#include "framework/media/render/fw_model_base.h"

namespace tide {

class FwAssetRequest;

/// Stands for "no skill" where one of a seat's own skills is expected.
inline constexpr auto NoSkill = static_cast<AppDef::SkillType>(AppDef::SkillTypeCount);

/// The glowing strip along the line while a skill is in force. Its mesh is one unit long, along z.
class LineSkillCtrl final : public FwModelBase {
public:
    enum class LineSkillType {
        Normal,
        Critical,
        Ultra,
        Battle,
        BattlePower,
        SPTime,
        StoryPlayer,
        StoryEnemy,
        StoryRampage,
        StoryPlayerSpark,
        StoryEnemySpark,
        StoryRampageSpark,
        Count
    };

    /// Copies the effects' materials. A missing one is a problem, and leaves only its own effect unseen.
    void loadAssetPack(const FwAssetRequest& request);
    /// The same, from whatever finds a material by its name.
    void loadMaterials(const std::function<Ref<Material>(std::string_view name)>& find);

    /// Starting what is already shown changes nothing.
    void startSkill(AppDef::SkillType type);
    void startLineEffect(LineSkillType type);
    void stopSkill();
    void setLinePosition(Vec3 floatEnd, Vec3 rodEnd);
    void setOffsetY(float offset) { _offY = offset; }

    bool isActive() const { return _activeFlag; }
    LineSkillType getLineSkillType() const { return _LSType; }
    static LineSkillType getSkillType2LineSkillType(AppDef::SkillType type);
    /// Its texture is a flip-book of four frames, where the others scroll.
    bool isSparkType() const {
        return _LSType == LineSkillType::BattlePower || _LSType >= LineSkillType::StoryPlayerSpark;
    }
    bool checkScrollRev() const { return _LSType == LineSkillType::Battle || _LSType == LineSkillType::BattlePower; }

private:
    void processInitialize() override;
    void processUpdate() override;

    Material* currentMaterial() const;
    void changeMat();
    void calcLine();
    void flipPage(Material& material);
    void scroll(Material& material);

    Ref<Renderer> _lineRend;
    std::array<std::unique_ptr<Material>, size_t(LineSkillType::Count)> _matList;
    bool _activeFlag = false;
    AppDef::SkillType _skillType = NoSkill;
    LineSkillType _LSType = LineSkillType::Count;
    Vec3 _rodEnd{0};
    Vec3 _floatEnd{0};
    float _offY = 0.5f;
    float _width = 16;
    int _pageFrames = 0;
    float _oldLen = 0;
};

}  // namespace tide
