/*
 * Lets animation clips trigger sounds and tutorial messages. Each receiver checks the event's call
 * name and turns its text into an enum value; an event that fails either test is ignored, so
 * several receivers can share one object.
 */
#include "ui/panels/animation_events.h"

#include "data/sound/sound_acc.h"
#include "engine/scene/scene_object.h"
#include "messages/menus/menu_messages.h"

namespace tide {

TIDE_TYPE(PlaySeAnimationEvent);
TIDE_TYPE(PlayVoiceAnimationEvent);
TIDE_TYPE(StopSeAnimationEvent);
TIDE_TYPE(PlayUIAnimationEvent);

void PlaySeAnimationEvent::onAnimationEvent(const AnimationEvent& event) {
    if (const auto cue = parseEnum<SoundSe>(event.text); cue && event.call == "playSE")
        SoundAcc::playSE(*cue);
}

void PlayVoiceAnimationEvent::onAnimationEvent(const AnimationEvent& event) {
    if (const auto cue = parseEnum<SoundVoice>(event.text); cue && event.call == "playVoice")
        SoundAcc::playVoice(*cue);
}

void StopSeAnimationEvent::describe(Fields& fields) {
    Component::describe(fields);
    fields("fadeTime", _fadeTime);
}

void StopSeAnimationEvent::onAnimationEvent(const AnimationEvent& event) {
    if (const auto cue = parseEnum<SoundSe>(event.text); cue && event.call == "stopSE")
        SoundAcc::stopSE(*cue, _fadeTime);
}

void PlayUIAnimationEvent::onAnimationEvent(const AnimationEvent& event) {
    using MsgType = AppPlayUIAnimationEventMessage::MsgType;
    if (event.call != "sendMessage")
        return;
    // A text that names a type wins, and the object's name is then not looked at. Count is only
    // the end marker and is never sent.
    if (const auto named = parseEnum<MsgType>(event.text); named && *named != MsgType::Count) {
        FwMessage::sendMessage(AppPlayUIAnimationEventMessage(*named));
        return;
    }
    for (const auto& [name, value] : enumInfo<MsgType>().members()) {
        const auto type = static_cast<MsgType>(value);
        // Matches any part of the object's name, so a name that contains two of the type names
        // sends two messages.
        if (type != MsgType::Count && contains(object().getObjectName(), name))
            FwMessage::sendMessage(AppPlayUIAnimationEventMessage(type));
    }
}

}  // namespace tide
