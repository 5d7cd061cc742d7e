/*
 * Reads cue sheets and bus balances from JSON, and finds sheets and cues by name. addSheet() lists
 * an empty sheet at once and posts fillSheet(), which adds the cues later, so a sheet can be found
 * before it has any. A file that cannot be read or parsed is reported and becomes an empty value,
 * and the callers carry on with no entries.
 */
#include "engine/audio/cue_library.h"

#include "engine/assets/archive_set.h"
#include "engine/core/async.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/serial/json.h"

namespace tide {
namespace {

std::optional<Bytes> readFile(const std::string& path, const CueLibrary::Files& files) {
    if (files)
        return files->read(path);
    return Assets::exists(path) ? Assets::read(path) : std::nullopt;
}

Value readJsonFile(const std::string& path, const CueLibrary::Files& files) {
    std::string error = "the file is missing";
    const std::optional<Bytes> bytes = readFile(path, files);
    std::optional<Value> json = bytes ? parseJson(asText(*bytes), &error) : std::nullopt;
    if (!json)
        Problems::report("{}: {}", path, error);
    return std::move(json).value_or(Value());
}

void fillSheet(CueSheet& sheet, const std::string& path, bool isStreamed, const CueLibrary::Files& files) {
    const Value json = readJsonFile(path, files);
    for (const Value& entry : json["cues"].items()) {
        const std::string& file = entry["file"].asString();
        // The clip gets a way to read its bytes, not the bytes. The function holds copies of the
        // path and of the shared archive pointer, so it works after this call and keeps the
        // archive set alive.
        auto clip = std::make_unique<AudioClip>(
            file, [file, files] { return readFile(file, files); }, isStreamed);
        // Bus and category belong to the sheet, so its cues share them.
        sheet.cues.push_back({entry["name"].asString(), std::move(clip), entry["loop"].asBool(), json["bus"].asString(),
                              static_cast<int>(json["category"].asInteger())});
    }
    // Cleared after a failed read too, so a sheet does not seem to load for ever.
    sheet.isLoading = false;
}

}  // namespace

const Cue* CueSheet::findCue(std::string_view cueName) const {
    const auto found = std::ranges::find(cues, cueName, &Cue::name);
    return found == cues.end() ? nullptr : &*found;
}

CueLibrary& CueLibrary::get() {
    return global<CueLibrary>();
}

void CueLibrary::readSettings(const std::string& path, const Files& files) {
    const Value json = readJsonFile(path, files);
    _busSettings.clear();
    for (const auto& [name, buses] : json["busSettings"].members()) {
        Mixer::BusSetting& setting = _busSettings[name];
        for (const auto& [bus, volume] : buses.members())
            setting[bus] = volume.asFloat(1);
    }
}

void CueLibrary::attachBusSetting(const std::string& name) {
    // The mixer gets a copy, so reading the settings anew does not change the balance in use until
    // one is attached again.
    if (_busSettings.contains(name))
        Mixer::get().setBusSetting(_busSettings[name]);
    else
        Problems::report("the sound settings have no bus setting \"{}\"", name);
}

void CueLibrary::detachBusSetting() {
    Mixer::get().setBusSetting({});
}

void CueLibrary::addSheet(std::string name, std::string path, bool isStreamed, Files files) {
    // The vector holds pointers, so the sheet stays at its address when more are added before the
    // posted work runs.
    CueSheet* sheet = _sheets.emplace_back(std::make_unique<CueSheet>()).get();
    sheet->name = std::move(name);
    Async::post({sheet, [=] { fillSheet(*sheet, path, isStreamed, files); }});
}

void CueLibrary::removeSheet(std::string_view name) {
    std::erase_if(_sheets, [name](const auto& sheet) { return sheet->name == name; });
}

const CueSheet* CueLibrary::findSheet(std::string_view name) const {
    const auto found = std::ranges::find(_sheets, name, &CueSheet::name);
    return found == _sheets.end() ? nullptr : found->get();
}

}  // namespace tide
