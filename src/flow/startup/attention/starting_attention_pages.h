#pragma once

#include <array>

#include "flow/startup/attention/starting_attention_ui.h"

// The six pages of the attention window, in the order in which they show.
namespace tide {

/// Look after the screen: the page says its line after a moment and goes once it has been read.
class StartingAttentionContentScreenUI final : public StartingAttentionContentUI {
public:
    void startIn() override;

private:
    void stateContent(int step) override;
    void callbackVoiceEnded(bool isSkip) override;
};

/// Hold the controller firmly.
class StartingAttentionContentHoldUI final : public StartingAttentionContentUI {
public:
    void startIn() override;

private:
    void stateContent(int step) override;
    void callbackVoiceEnded(bool isSkip) override;
    std::span<const TextGameStarting> textLabels() const override;
};

/// The controls, one picture after another: left hand, a missed cast, right hand, handheld. It says no line of its
/// own; each picture stays five seconds, or until a decide press.
class StartingAttentionContentControlUI final : public StartingAttentionContentUI {
public:
    enum class TextType { ControlLeft, ControlRight, CastMissTitle, CastMissNote, HandheldTitle, HandheldNote, Count };
    enum class ControlType { Left, Right, CastMiss, Handheld, Count };

    void startIn() override;
    ControlType getShownControl() const { return _shown; }
    void describe(Fields& fields) override;

private:
    void stateContent(int step) override;
    std::span<const TextGameStarting> textLabels() const override;
    void showControl(ControlType type);

    std::array<Ref<SceneObject>, toIndex(ControlType::Count)> _controlObjects;
    ControlType _shown = ControlType::Left;
};

/// Put the strap on, then the attachment.
class StartingAttentionContentStrapUI final : public StartingAttentionContentUI {
public:
    enum class TextType { Strap, Attach0, Attach1, Count };
    enum class DispType { Strap, Attachment, Count };

    void startIn() override;
    void describe(Fields& fields) override;

private:
    void stateContent(int step) override;
    void callbackVoiceEnded(bool isSkip) override;
    std::span<const TextGameStarting> textLabels() const override;
    void showTree(DispType type);

    std::array<Ref<SceneObject>, toIndex(DispType::Count)> _dispObjects;
};

/// Make room around you, in two lines.
class StartingAttentionContentAroundUI final : public StartingAttentionContentUI {
public:
    enum class TextType { Around0, Around1, Count };
    /// The line of each around picture.
    static const std::array<uint32_t, 2> AROUND_TEXT_IDS;

    void startIn() override;
    void describe(Fields& fields) override;

private:
    void stateContent(int step) override;
    void callbackVoiceEnded(bool isSkip) override;
    std::span<const TextGameStarting> textLabels() const override;
    void showAround(int aroundType);

    std::array<Ref<SceneObject>, 2> _aroundObjects;
};

/// Take a rest now and then.
class StartingAttentionContentRestUI final : public StartingAttentionContentUI {
public:
    void startIn() override;

private:
    void stateContent(int step) override;
    void callbackVoiceEnded(bool isSkip) override;
    std::span<const TextGameStarting> textLabels() const override;
};

}  // namespace tide
