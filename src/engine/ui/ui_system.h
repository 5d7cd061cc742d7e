#pragma once

/// The UI's two places in the frame. Neither needs a picture; canvases are drawn by their cameras.
namespace tide::UISystem {

/// After input has arrived and before anything is updated.
void processInput();
/// After the late update: fits canvases to their cameras, settles layout groups and lays out texts.
void layout();

}  // namespace tide::UISystem
