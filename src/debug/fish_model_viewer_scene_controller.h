#pragma once

#include "debug/fish_viewer_scene_controller_base.h"

namespace tide {

/// The developers' fish model viewer (`--screen FishModelViewer`): every fish of the fish table in its view box, in
/// front of a camera that looks at it from the side, with its label, motion, shadow and class and the animation that
/// plays.
class FishModelViewerSceneController final : public FishViewerSceneControllerBase {
public:
    enum class TextList { Title, Pram, Name, Page, Label, Motion, Shadow, Anime, Class };

    static constexpr std::string_view TITLE = "ModelViewer ver. 1.2.0";

private:
    std::string_view panelLabel() const override;
    std::vector<std::string_view> textNames() const override;
    bool isCatchScene() const override { return false; }
    int nameText() const override { return static_cast<int>(TextList::Name); }
    void setUpCamera(FwCamera& camera) override;
    void writeDataTexts(bool hasData) override;
    void playAnime() override;
    void resetPlacement() override;
    void onAnimeChanged() override;

    void setText(TextList which, std::string text) {
        FishViewerSceneControllerBase::setText(static_cast<int>(which), std::move(text));
    }
    void writeAnimeName();
};

}  // namespace tide
