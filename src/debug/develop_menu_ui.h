#pragma once

#include <span>
#include <string_view>

#include "framework/media/assets/fw_resource_load_data.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

class FwRichTextUI;

/// The developers' text screen: a title, the menu's lines, a guide to the keys, the build and a line of news, over an
/// opaque backdrop. The developer menu and the sound test write into it.
class DevelopMenuUI final : public FwUIBase {
public:
    enum class TextType { Title, Content, Guide, BuildInfo, DebugInfo, Count };

    /// The screen's template, for a controller to load: it is made with `pack.instantiateUI<DevelopMenuUI>(0, ...)`.
    static std::span<const FwResourceLoadData> ResourceDatas();

    /// The guide, the build and the news are hidden while they say nothing.
    void setText(TextType type, std::string_view text);
    Ref<FwRichTextUI> getText(TextType type) const;

    void describe(Fields& fields) override;

private:
    Ref<FwRichTextUI> _titleText;
    Ref<FwRichTextUI> _contentText;
    Ref<FwRichTextUI> _guideText;
    // What holds each of the last three: hidden while its text is empty.
    Ref<SceneObject> _guideFrame;
    Ref<SceneObject> _buildFrame;
    Ref<SceneObject> _newsFrame;
    Ref<FwRichTextUI> _buildInfoText;
    Ref<FwRichTextUI> _debugInfoText;
};

}  // namespace tide
