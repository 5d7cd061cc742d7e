// Packs the files that were baked into "<name>.pak/" folders as ZIP archives, and lists those for the first start.

#include <fmt/ranges.h>
#include <zip.h>

#include <ctime>
#include <deque>
#include <set>

#include "bake/bake.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/archive/fw_android_app_bundle.h"
#include "framework/media/assets/fw_aas_bundle_catalog.h"

namespace tide::bake {

namespace {

/// The first of January 2000 as ZIP counts dates, so that the same files always make the same archive.
constexpr zip_uint16_t fixedDate = 20 << 9 | 1 << 5 | 1;

/// Stores without compressing: sounds and movies are compressed already.
class ZipWriter {
public:
    ZipWriter() {
        // Now and then a new memory source comes up unwritable ("read-only archive") and the archive does not open;
        // another source opens as it should, so a few are tried before the archive is given up.
        for (int attempt = 0; attempt < 8 && !_archive; ++attempt) {
            _buffer.reset(zip_source_buffer_create(nullptr, 0, 0, nullptr));
            if (_buffer)
                _archive = zip_open_from_source(_buffer.get(), ZIP_TRUNCATE, nullptr);
        }
        if (_archive)
            zip_source_keep(_buffer.get());
        _isSound = _archive != nullptr;
    }

    void add(const std::string& name, std::string data) {
        if (!_archive)
            return;
        const std::string& kept = _contents.emplace_back(std::move(data));
        const zip_int64_t index = zip_file_add(
            _archive, name.c_str(), zip_source_buffer(_archive, kept.data(), kept.size(), 0), ZIP_FL_ENC_UTF_8);
        _isSound &= index >= 0 && zip_set_file_compression(_archive, index, ZIP_CM_STORE, 0) == 0 &&
                    zip_file_set_dostime(_archive, index, 0, fixedDate, 0) == 0;
    }

    std::optional<std::string> finish() {
        zip_stat_t status;
        if (!_archive || zip_close(_archive) != 0 || zip_source_stat(_buffer.get(), &status) != 0 || !_isSound)
            return std::nullopt;
        std::string data(status.size, '\0');
        zip_source_open(_buffer.get());
        const bool isWhole = zip_source_read(_buffer.get(), data.data(), data.size()) == std::ssize(data);
        zip_source_close(_buffer.get());
        return isWhole ? std::optional(std::move(data)) : std::nullopt;
    }

private:
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> _buffer{nullptr, zip_source_free};
    zip_t* _archive = nullptr;
    std::deque<std::string> _contents;
    bool _isSound = true;
};

void packArchive(Job& job) {
    ZipWriter zip;
    // A ZIP file needs at least one entry.
    zip.add("about.txt", job.name() + ", an archive of Tidecast.\n");
    for (const std::string& path : job.findBaked(job.name(), ""))
        zip.add(path.substr(job.name().size() + 1), job.readBaked(path));
    if (const auto data = zip.finish())
        job.write(job.name(), *data);
    else
        job.error("the archive cannot be made");
}

void planArchives(Plan& plan) {
    // The game binds these whether or not anything is in them.
    std::set<std::string> archives = {"Sound/Sound.pak", "Movie/Movie.pak"};
    for (const std::string_view name : FwAASBundleCatalog::AddtionalPakNames)
        archives.insert(FwAASFileLoader::getPakPath(name));
    for (const std::string& path : plan.reader().findBaked("", "")) {
        if (const size_t end = path.find(".pak/"); end != path.npos)
            archives.insert(path.substr(0, end) + ".pak");
    }
    for (const std::string& archive : archives)
        plan.add(archive, packArchive);
}

/// Reading the archives makes the build stamp change whenever one of them does.
void listArchives(Job& job) {
    std::vector<std::string> lines;
    for (const std::string& archive : job.findBaked("", ".pak"))
        lines.push_back(fmt::format("{},{}", archive, (job.readBaked(archive).size() + 1023) / 1024));
    job.write(std::string(FwAndroidAppBundle::c_AssetPackFileList), fmt::format("{}", fmt::join(lines, "\n")));
    job.write(std::string(FwAndroidAppBundle::BuildStampPath), std::to_string(std::time(nullptr)));
}

const Step archives("archive", Stage::Pack, planArchives);
const Step install("install", Stage::Install, [](Plan& plan) { plan.add("list", listArchives); });

}  // namespace

}  // namespace tide::bake
