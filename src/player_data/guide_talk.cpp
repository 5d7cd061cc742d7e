/*
 * Plays a guide's talk by small steps, sending each line's localized words as a tutorial message.
 */
#include "player_data/guide_talk.h"

#include "data/text/data_table_text_manager.h"
#include "messages/tutorial/tutorial_messages.h"

namespace tide {

void showGuideLine(const GuideLine& line) {
    AppMobileTutorialUIMessage::sendMsg_MessageIn(line.window, localText(line.text));
}

bool GuideTalk::play(int small) const {
    if (small < first || small > end())
        return false;
    // Tested before the first line, so a talk without lines runs exit but not enter.
    if (small == end()) {
        if (exit)
            exit();
        return true;
    }
    if (small == first && enter)
        enter();
    showGuideLine(lines.begin()[small - first]);
    return true;
}

}  // namespace tide
