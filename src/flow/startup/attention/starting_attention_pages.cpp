/*
 * Drives the attention pages as small step counters. A page shows its picture and asks for a line
 * by message; the root's answer raises the step and sets a wait, and stateContent acts once that
 * wait is over. A page may also raise its own step, so the step numbers count both kinds. The
 * controls page says no line and goes by its own waits.
 */
#include "flow/startup/attention/starting_attention_pages.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_starting.h"
#include "engine/scene/scene_object.h"
#include "flow/startup/attention_messages.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(StartingAttentionContentScreenUI);
TIDE_TYPE(StartingAttentionContentHoldUI);
TIDE_TYPE(StartingAttentionContentControlUI);
TIDE_TYPE(StartingAttentionContentStrapUI);
TIDE_TYPE(StartingAttentionContentAroundUI);
TIDE_TYPE(StartingAttentionContentRestUI);

using enum TextGameStarting;

namespace {

constexpr float ScreenLineDelay = 0.5f;

void sayLine(TextGameStarting line) {
    AppAttentionUICtrlMessage::sendMsg_setupAttentionTextChange(toUnderlying(line));
}

// An index past the end hides every object, and empty slots are passed over.
void showOnly(std::span<const Ref<SceneObject>> objects, size_t shown) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i])
            objects[i]->setActive(i == shown);
    }
}

}  // namespace

// The pages of lines.

void StartingAttentionOneLinePageUI::startIn() {
    StartingAttentionLinePageUI::startIn();
    sayLine(_line);
}

// Step 0 has no branch because the line is still being read. The root's answer makes it step 1,
// and the page ends when the wait set with it is over.
void StartingAttentionOneLinePageUI::stateContent(int step) {
    if (step == 1 && isWaitOver())
        endContent();
}

// The screen.

void StartingAttentionContentScreenUI::startIn() {
    StartingAttentionLinePageUI::startIn();
    setWait(ScreenLineDelay);
}

// Step 0 is the delay set in startIn, after which the page asks for its line and moves to step 1
// itself. The answer makes it step 2, where the page ends after its wait.
void StartingAttentionContentScreenUI::stateContent(int step) {
    if (step == 0 && isWaitOver()) {
        sayLine(StartingAttentionScreen000);
        nextStep();
    } else if (step == 2 && isWaitOver()) {
        endContent();
    }
}

// Holding the controller.

StartingAttentionContentHoldUI::StartingAttentionContentHoldUI()
    : StartingAttentionOneLinePageUI(StartingAttentionHold000, StartingAttentionWindow_Hold000) {}

// The controls.

void StartingAttentionContentControlUI::describe(Fields& fields) {
    StartingAttentionContentUI::describe(fields);
    fields.required("_controlObjects", _controlObjects);
}

std::span<const TextGameStarting> StartingAttentionContentControlUI::textLabels() const {
    // The labels pair with the text slots by index, so their order must follow TextType. The table
    // is static because the returned span only points to it.
    static constexpr TextGameStarting Labels[] = {
        StartingAttentionWindow_Control000,       StartingAttentionWindow_Control001,
        StartingAttentionWindow_Control002,       StartingAttentionWindow_Control003,
        StartingAttentionWindow_HandHeldMode_000, StartingAttentionWindow_HandHeldMode_001};
    return Labels;
}

void StartingAttentionContentControlUI::startIn() {
    StartingAttentionContentUI::startIn();
    showControl(ControlType::Left);
}

// The type's number picks both the picture and the clip, so _controlObjects must follow the order
// of ControlType, which is not the order of showing.
void StartingAttentionContentControlUI::showControl(ControlType type) {
    _shown = type;
    showOnly(_controlObjects, toIndex(type));
    playAnimation(type);
    setWait(DEFAULT_WAITLONG_SEC);
}

void StartingAttentionContentControlUI::stateContent(int step) {
    if (!isWaitOver())
        return;
    // Left, a missed cast, right, handheld.
    static constexpr ControlType Next[] = {ControlType::CastMiss, ControlType::Right, ControlType::Handheld};
    // startIn has shown Left, so step 0 brings CastMiss, step 1 Right and step 2 Handheld; step 3
    // ends the page after the fourth wait.
    if (step < 3) {
        showControl(Next[step]);
        nextStep();
    } else {
        endContent();
    }
}

// The strap.

void StartingAttentionContentStrapUI::describe(Fields& fields) {
    StartingAttentionLinePageUI::describe(fields);
    fields.required("_dispObjects", _dispObjects);
}

std::span<const TextGameStarting> StartingAttentionContentStrapUI::textLabels() const {
    static constexpr TextGameStarting Labels[] = {
        StartingAttentionWindow_Strap000, StartingAttentionWindow_Attachment001, StartingAttentionWindow_Attachment002};
    return Labels;
}

void StartingAttentionContentStrapUI::showTree(DispType type) {
    showOnly(_dispObjects, toIndex(type));
}

void StartingAttentionContentStrapUI::startIn() {
    StartingAttentionLinePageUI::startIn();
    sayLine(StartingAttentionStrap000);
    showTree(DispType::Strap);
}

void StartingAttentionContentStrapUI::stateContent(int step) {
    // Step 1 comes from the root's answer to the strap line. The attachment has no line of its
    // own, so the page sets the wait and raises the step here.
    if (step == 1 && isWaitOver()) {
        showTree(DispType::Attachment);
        playAnimation(0);
        setWait(DEFAULT_WAITLONG_SEC);
        nextStep();
    } else if (step == 2 && isWaitOver()) {
        endContent();
    }
}

// The room around.

const std::array<uint32_t, 2> StartingAttentionContentAroundUI::AROUND_TEXT_IDS{
    toUnderlying(StartingAttentionAround000), toUnderlying(StartingAttentionAround001)};

void StartingAttentionContentAroundUI::describe(Fields& fields) {
    StartingAttentionLinePageUI::describe(fields);
    fields.required("_aroundObjects", _aroundObjects);
}

std::span<const TextGameStarting> StartingAttentionContentAroundUI::textLabels() const {
    static constexpr TextGameStarting Labels[] = {StartingAttentionWindow_Around000, StartingAttentionWindow_Around001};
    return Labels;
}

// aroundType indexes the pictures and the line ids alike and must be 0 or 1.
void StartingAttentionContentAroundUI::showAround(int aroundType) {
    showOnly(_aroundObjects, aroundType);
    AppAttentionUICtrlMessage::sendMsg_setupAttentionTextChange(AROUND_TEXT_IDS[aroundType]);
}

void StartingAttentionContentAroundUI::startIn() {
    StartingAttentionLinePageUI::startIn();
    playAnimation(0);
    showAround(0);
}

void StartingAttentionContentAroundUI::stateContent(int step) {
    if (step == 1 && isWaitOver()) {
        showAround(1);
        nextStep();
    } else if (step == 3 && isWaitOver()) {
        endContent();
    }
}

// Rest.

StartingAttentionContentRestUI::StartingAttentionContentRestUI()
    : StartingAttentionOneLinePageUI(StartingAttentionRest000, StartingAttentionWindow_Rest000) {}

}  // namespace tide
