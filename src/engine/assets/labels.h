#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace tide {

/// An asset, or the root of a template, with the name that its label gives it.
struct NamedObject {
    std::string name;
    Ref<Object> object;
};

/// Finds assets by the labels that their sources gave them.
namespace Labels {

/// The baked file that says what each label holds.
inline constexpr std::string_view IndexPath = "aa/Config/bundles.json";

/// Everything the label holds, in order of name. What cannot be loaded is left out, and recorded as a problem.
std::vector<NamedObject> load(std::string_view label);
/// As load, for a holder of what the label holds until it lets go of the label (Assets::hold).
std::vector<NamedObject> loadHeld(std::string_view label);
void letGo(std::string_view label);
/// Has the files of what the label holds and that is not loaded read ahead (Assets::readAhead), for a load of the
/// label that is to come in a frame or so. False while some wait for room to be read ahead.
bool readAhead(std::string_view label);

// Pacing. A screen asks for many labels at once, and each load is a few milliseconds of the game thread: a load that is
// due waits for a later frame while its files are still being parsed on the loader's threads (rather than waiting for
// them, or parsing them itself), and once the frame's loads have taken their share of it. A caller loads at least one
// label a frame, and waits only a few frames for any.
/// The game thread's time a frame that loads of labels take, beyond which the next waits for a later frame.
inline constexpr double LoadSecondsPerFrame = 0.006;
/// The most frames that a load waits, so that a file read ahead for nothing or a thread that lost its core holds
/// nothing up for long.
inline constexpr int MostFramesALoadWaits = 60;
/// Whether a load of the label that is due now had better come in a later frame; it asks for what waits for room to be
/// read ahead again. Never where each frame waits for the threads' work (Time::isLockstep): there, a load comes when
/// it is due, as it always did.
bool isLoadBetterLater(std::string_view label);
/// Counts the load that it lasts for in the frame's share.
class TimedLoad {
public:
    TimedLoad();
    ~TimedLoad();
    TimedLoad(const TimedLoad&) = delete;
    TimedLoad& operator=(const TimedLoad&) = delete;

private:
    std::chrono::steady_clock::time_point _start;
};
/// Loads an asset whose class is known only by name. "Template" and "Scene" give the template's root.
Ref<Object> loadAs(std::string_view typeName, std::string_view path);

using Loader = Ref<Asset> (*)(std::string_view path);
bool registerType(std::string_view typeName, Loader loader);

}  // namespace Labels

}  // namespace tide

/// Lets a label hold an asset class that has its own `load`. One that is only described needs just TIDE_TYPE.
#define TIDE_ASSET(Class)                                                                \
    [[maybe_unused]] static const bool isLoadable##Class = ::tide::Labels::registerType( \
        #Class, [](std::string_view path) -> ::tide::Ref<::tide::Asset> { return ::tide::Assets::load<Class>(path); })
