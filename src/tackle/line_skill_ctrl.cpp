/*
 * Shows a textured strip between the rod and float ends for a skill or a directly chosen effect.
 * Starting one selects its material and width, then fits the strip to the stored ends;
 * setLinePosition refits it only while an effect is active. Each update then animates the texture,
 * by flipping pages or by scrolling. LineSkillType::Count means no effect, and currentMaterial()
 * returns null for it, which the other methods rely on before they index Looks.
 */
#include "tackle/line_skill_ctrl.h"

#include "engine/core/problems.h"
#include "engine/core/types.h"
#include "framework/media/assets/fw_asset_request.h"
#include "tackle/curve_math.h"

namespace tide {

namespace {
// The entries must stay in the order of LineSkillType, since the enum value is the index both here
// and in _matList.
struct Look {
    std::string_view material;
    float width;
};

/// By LineSkillType.
constexpr Look Looks[]{{"Mat_spark_line_00", 48}, {"Mat_spark_line_01", 48}, {"Mat_spark_line_U_00", 16},
                       {"Mat_spark_line_10", 16}, {"Mat_spark_line_12", 25}, {"Mat_spark_line_20", 48},
                       {"Mat_spark_line_21", 16}, {"Mat_spark_line_22", 16}, {"Mat_spark_line_30", 16},
                       {"Mat_spark_line_31", 25}, {"Mat_spark_line_32", 25}, {"Mat_fire_line_00", 25}};

constexpr float ScrollSpeed = 0.02f;
constexpr float TextureLength = 5;
constexpr float PageWidth = 0.25f;
constexpr int FramesPerPage = 3;
}  // namespace

TIDE_TYPE(LineSkillCtrl);

void LineSkillCtrl::loadAssetPack(const FwAssetRequest& request) {
    loadMaterials([&](std::string_view name) { return request.getAsset<Material>(name); });
}

void LineSkillCtrl::loadMaterials(const std::function<Ref<Material>(std::string_view name)>& find) {
    for (size_t type = 0; type < _matList.size(); ++type) {
        // Slots already filled are kept, so a repeated load only tries the missing ones again.
        // Each slot owns a clone, because the animation writes texture scale and offset into it.
        if (_matList[type])
            continue;
        if (const Ref<Material> material = find(Looks[type].material))
            _matList[type] = material->clone();
        else
            Problems::report("The fishing line has no material {}", Looks[type].material);
    }
}

void LineSkillCtrl::processInitialize() {
    FwModelBase::processInitialize();
    _lineRend = object().getComponentInChildren<Renderer>(true);
    setSceneObjectActive(false);
}

// Relies on the order of SkillType: everything below Critical is Normal, and everything above it
// up to UltraCritical is Ultra. Other types except SPTime give Count, which shows nothing.
LineSkillCtrl::LineSkillType LineSkillCtrl::getSkillType2LineSkillType(AppDef::SkillType type) {
    using Skill = AppDef::SkillType;
    if (type < Skill::Critical)
        return LineSkillType::Normal;
    if (type == Skill::Critical)
        return LineSkillType::Critical;
    if (type <= Skill::UltraCritical)
        return LineSkillType::Ultra;
    return type == Skill::SPTime ? LineSkillType::SPTime : LineSkillType::Count;
}

void LineSkillCtrl::startSkill(AppDef::SkillType type) {
    if (type >= NoSkill || type == _skillType)
        return;
    _skillType = type;
    startLineEffect(getSkillType2LineSkillType(type));
}

void LineSkillCtrl::startLineEffect(LineSkillType type) {
    if (type > LineSkillType::Count || type == _LSType)
        return;
    _LSType = type;
    _activeFlag = true;
    // An effect whose material is missing is not shown, rather than worn in another effect's colours.
    setSceneObjectActive(currentMaterial() != nullptr);
    // Must come before calcLine, which uses the width set here.
    changeMat();
    calcLine();
}

void LineSkillCtrl::stopSkill() {
    if (!std::exchange(_activeFlag, false))
        return;
    // Both are cleared so that the same skill can be started again; otherwise the equality checks
    // would turn it away.
    _skillType = NoSkill;
    _LSType = LineSkillType::Count;
    setSceneObjectActive(false);
}

void LineSkillCtrl::setLinePosition(Vec3 floatEnd, Vec3 rodEnd) {
    _floatEnd = floatEnd + AxisUp * _offY;
    _rodEnd = rodEnd + AxisUp * _offY;
    if (_activeFlag)
        calcLine();
}

// Centres the strip between the ends, stretches it along z and turns it about the vertical axis.
// From rod (0, 0, 0) to float (3, 0, 4) it gets length 5, a heading of about 37° and its middle at
// (1.5, 0, 2). Ends that meet have no heading, so the last pose stays.
void LineSkillCtrl::calcLine() {
    const Vec3 span = _floatEnd - _rodEnd;
    if (math::isZero(span))
        return;
    setLocalScale(_width, _width, glm::length(span));
    setLocalRotationByEuler(0, math::yawOf(span), 0);
    setLocalPosition(_rodEnd + span * 0.5f);
}

Material* LineSkillCtrl::currentMaterial() const {
    return _LSType < LineSkillType::Count ? _matList[size_t(_LSType)].get() : nullptr;
}

void LineSkillCtrl::changeMat() {
    Material* material = currentMaterial();
    if (!material || !_lineRend)
        return;
    _lineRend->sharedMaterials = {material};
    _width = Looks[size_t(_LSType)].width;
    if (isSparkType())
        material->setMainTextureOffset(Vec2(0));
}

void LineSkillCtrl::processUpdate() {
    FwModelBase::processUpdate();
    Material* material = currentMaterial();
    // The material check also keeps out Count, for which isSparkType() would be true.
    if (!_activeFlag || !material)
        return;
    if (isSparkType())
        flipPage(*material);
    else
        scroll(*material);
}

void LineSkillCtrl::flipPage(Material& material) {
    material.setTextureScale(Property::MainTex, {PageWidth, 1});
    // The page moves on at every third update, so the four pages take 12 updates.
    _pageFrames = (_pageFrames + 1) % FramesPerPage;
    if (_pageFrames == 0)
        material.setMainTextureOffset(material.mainTextureOffset() + Vec2(PageWidth, 0));
}

void LineSkillCtrl::scroll(Material& material) {
    const float length = std::max(glm::distance(_floatEnd, _rodEnd), 0.1f) / TextureLength;
    material.setTextureScale(Property::MainTex, {material.getTextureScale(Property::MainTex).x, length});
    // The change in repeats is added to the steady scroll. If the line grows from 10 to 12 units,
    // the repeats go from 2 to 2.4 and the step is 0.42.
    const float step = ScrollSpeed + (length - std::exchange(_oldLen, length));
    material.setMainTextureOffset(material.mainTextureOffset() + Vec2(0, checkScrollRev() ? -step : step));
}

}  // namespace tide
