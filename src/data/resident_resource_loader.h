#pragma once

/// Resources that stay loaded from screen to screen. Each group is started at most once, and one that has not been
/// started counts as loaded.
namespace tide::ResidentResourceLoader {

void startLoadCommon();
void startLoadArcade();
void startLoadFishAnimation();

bool isLoadEndCommon();
bool isLoadEndArcade();
bool isLoadEndFishAnimation();

}  // namespace tide::ResidentResourceLoader
