#pragma once

// What the arcade menus take as "back": B on any pad, or the back key (Escape on a desktop). The screen that holds
// the menus hears the key and calls pressBack; it calls startFrame once a frame, before the menus update.
namespace tide::ArcadeMenuInput {

void pressBack();
void startFrame();
/// Back in this frame.
bool isCancel();
/// The same, with the cancel sound.
bool isCancelAndSE();

}  // namespace tide::ArcadeMenuInput
