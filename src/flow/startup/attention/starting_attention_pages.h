#pragma once

#include <array>

#include "flow/startup/attention/starting_attention_ui.h"

// The six pages of the attention window, in the order in which they show.
namespace tide {

/// A page that says lines: once the root has read one out, the page takes its next step after a little wait, or at
/// once when the player hurried.
class StartingAttentionLinePageUI : public StartingAttentionContentUI {
protected:
    void callbackVoiceEnded(bool isSkip) override { waitAfterLine(isSkip); }
};

/// A page of one line, said as the page comes; the page goes a moment after the line has been read.
class StartingAttentionOneLinePageUI : public StartingAttentionLinePageUI {
public:
    void startIn() override;

protected:
    /// `line` is said over the window, `words` written on the page.
    StartingAttentionOneLinePageUI(TextGameStarting line, TextGameStarting words) : _line(line), _words(words) {}

private:
    void stateContent(int step) override;
    std::span<const TextGameStarting> textLabels() const override { return {&_words, 1}; }

    TextGameStarting _line;
    TextGameStarting _words;
};

/// Look after the screen: the page says its line after a moment and goes once it has been read.
class StartingAttentionContentScreenUI final : public StartingAttentionLinePageUI {
public:
    void startIn() override;

private:
    void stateContent(int step) override;
};

/// Hold the controller firmly.
class StartingAttentionContentHoldUI final : public StartingAttentionOneLinePageUI {
public:
    StartingAttentionContentHoldUI();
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
class StartingAttentionContentStrapUI final : public StartingAttentionLinePageUI {
public:
    enum class TextType { Strap, Attach0, Attach1, Count };
    enum class DispType { Strap, Attachment, Count };

    void startIn() override;
    void describe(Fields& fields) override;

private:
    void stateContent(int step) override;
    std::span<const TextGameStarting> textLabels() const override;
    void showTree(DispType type);

    std::array<Ref<SceneObject>, toIndex(DispType::Count)> _dispObjects;
};

/// Make room around you, in two lines.
class StartingAttentionContentAroundUI final : public StartingAttentionLinePageUI {
public:
    enum class TextType { Around0, Around1, Count };
    /// The line of each around picture.
    static const std::array<uint32_t, 2> AROUND_TEXT_IDS;

    void startIn() override;
    void describe(Fields& fields) override;

private:
    void stateContent(int step) override;
    std::span<const TextGameStarting> textLabels() const override;
    void showAround(int aroundType);

    std::array<Ref<SceneObject>, 2> _aroundObjects;
};

/// Take a rest now and then.
class StartingAttentionContentRestUI final : public StartingAttentionOneLinePageUI {
public:
    StartingAttentionContentRestUI();
};

}  // namespace tide
