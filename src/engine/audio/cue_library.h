#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace tide {

class ArchiveSet;

/// A named sound of a cue sheet, and how it is mixed.
struct Cue {
    std::string name;
    std::unique_ptr<AudioClip> clip;
    bool loops = false;
    std::string bus;
    int category = 0;
};

struct CueSheet : Object {
    std::string name;
    bool isLoading = true;
    std::vector<Cue> cues;

    const Cue* findCue(std::string_view cueName) const;
};

/// The cue sheets that are loaded, and the sound project's settings. Both are JSON: see docs/sound_and_movies.md.
class CueLibrary {
public:
    /// Files are read through it; without one, from the baked folder.
    using Files = std::shared_ptr<const ArchiveSet>;

    static CueLibrary& get();

    // The project's settings.
    void readSettings(const std::string& path, const Files& files);
    void attachBusSetting(const std::string& name);
    void detachBusSetting();

    // Sheets.
    /// Loads the sheet between frames. One that cannot be read records a problem, and ends up without cues.
    void addSheet(std::string name, std::string path, bool isStreamed, Files files);
    /// Whatever plays from it stops.
    void removeSheet(std::string_view name);
    const std::vector<std::unique_ptr<CueSheet>>& sheets() const { return _sheets; }
    const CueSheet* findSheet(std::string_view name) const;

private:
    std::vector<std::unique_ptr<CueSheet>> _sheets;
    std::map<std::string, Mixer::BusSetting> _busSettings;
};

}  // namespace tide
