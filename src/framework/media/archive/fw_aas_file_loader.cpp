/*
 * Binds pak archives, finds which of them holds a file, and reads files from them within limits on
 * number and size. Paks for the current languages are bound at load, and others when a bundle in
 * them is first asked for. A file request waits in a list until the update finds its binder ready
 * and room under the limits; deliver then frees that room and hands over the bytes. Where there is
 * no binder, files are read through Assets instead.
 */
#include "framework/media/archive/fw_aas_file_loader.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/problems.h"
#include "framework/media/assets/fw_aas_bundle_catalog.h"
#include "framework/media/assets/fw_aas_def.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/system/fw_lang.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

namespace {

// Both underscores count: for the code en, a_en_1 matches, but a_open_1 and a_en do not.
bool hasMarker(std::string_view pakName, std::string_view languageCode) {
    return contains(pakName, fmt::format("_{}_", languageCode));
}

bool hasAnyMarker(std::string_view pakName) {
    for (int lang = 0; lang < toUnderlying(FwLang::Lang::Count); ++lang) {
        if (hasMarker(pakName, FwLang::getLangLowerString(static_cast<FwLang::Lang>(lang))))
            return true;
    }
    return false;
}

// A pak without a language marker, or with fonts, belongs to every language. Of the rest, a name
// with sound past its start, such as a_sound_en_1, is compared with the voice language, while
// sound_en_1 is compared with the text language.
bool isForOtherLanguage(std::string_view pakName) {
    if (!hasAnyMarker(pakName) || contains(pakName, "_font_"))
        return false;
    const bool isVoice = contains(pakName, "sound") && !pakName.starts_with("sound");
    return !hasMarker(pakName,
                      isVoice ? FwLang::getCurrentVoiceLangLowerString() : FwLang::getCurrentLangLowerString());
}

std::string downloadPakPath(std::string_view pakName) {
    return fmt::format("aa/Download_Pak/{}.pak", pakName);
}

}  // namespace

bool FwAASFileLoader::processPreLoadWait() {
    _bundleCatalog = FwAASManager::Instance()->getBundleCatalog();
    return existPak();
}

void FwAASFileLoader::processLoad() {
    bindNeeded();
}

void FwAASFileLoader::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
}

void FwAASFileLoader::processUpdate() {
    // The list is swapped out first, because tryStart can call onLoaded on the spot, and that may
    // queue a new request while this loop runs. A request that cannot start does not hold up those
    // behind it, so a small file may overtake a large one.
    for (FileRequest& request : std::exchange(_watingRequestList, {})) {
        if (!tryStart(request))
            _watingRequestList.push_back(std::move(request));
    }
}

void FwAASFileLoader::processOnDestroy() {
    unbindIf([](const std::string&) { return true; });
    _bundleCatalog.reset();
}

std::vector<std::string> FwAASFileLoader::getNeedsBindPakNames() const {
    std::vector<std::string> names = existPak() ? _bundleCatalog->getAllPakNames() : std::vector<std::string>();
    std::erase_if(names, std::not_fn(isPakNeeded));
    return names;
}

bool FwAASFileLoader::isPakNeeded(std::string_view pakName) {
    return !isForOtherLanguage(pakName) && !contains(pakName, FwAASDef::LanguageFolderKey);
}

std::string FwAASFileLoader::getPakPath(std::string_view pakName) {
    return contains(pakName, FwAASDef::DownloadKey) ? downloadPakPath(pakName) : fmt::format("aa/Pak/{}.pak", pakName);
}

// For a_12.pak the part after the last underscore, 12, is what gets parsed.
std::optional<int64_t> FwAASFileLoader::getVerName(std::string_view pakFileName) {
    const std::string stem = replaceAll(pakFileName, ".pak", "");
    return parseInteger(split(stem, '_').back());
}

// A pak has at most one binder: a second call for the same name adds its request to the binder
// already there.
FwAASFileLoader::Binder FwAASFileLoader::bind(const std::string& pakName, const std::string& path, int priority) {
    if (!existPak())
        return nullptr;
    Binder binder = findBinder(pakName);
    if (!binder)
        binder = _binderDict.emplace_back(pakName, std::make_shared<FwMwBinder>()).binder;
    binder->rquestBind(FwSysDef::getMwSteamingAssetsFilePath(path), FwMwBinder::BindType::Pak, priority);
    return binder;
}

void FwAASFileLoader::bindDownload(std::span<const std::string> pakNames) {
    for (const std::string& name : pakNames)
        bind(name, downloadPakPath(name));
}

void FwAASFileLoader::unbindDownloadPAK() {
    unbindIf([](const std::string& name) { return contains(name, FwAASDef::DownloadKey); });
}

bool FwAASFileLoader::reBindLocalize() {
    // The result is stored first so that bindNeeded runs in any case; with the operands of the
    // return swapped, a successful unbind would skip it. The new language must be set before this
    // call, since both steps read the current one.
    const bool hasUnbound = unbindIf(isForOtherLanguage);
    return bindNeeded() || hasUnbound;
}

// Answers whether a binder was added; paks that already had one do not count.
bool FwAASFileLoader::bindNeeded() {
    const size_t before = _binderDict.size();
    for (const std::string& name : getNeedsBindPakNames())
        bind(name, getPakPath(name));
    return _binderDict.size() != before;
}

// Binders are shared, and a waiting request may still hold one, so each is disposed explicitly and
// not left to the erase. The predicate is asked twice for each name and must answer the same both
// times.
bool FwAASFileLoader::unbindIf(const std::function<bool(const std::string&)>& isUnwanted) {
    for (const auto& [name, binder] : _binderDict) {
        if (isUnwanted(name)) {
            FwSysDef::LogFormat("UnBind: {}", name);
            binder->disposeBinder();
        }
    }
    return std::erase_if(_binderDict, [&](const NamedBinder& entry) { return isUnwanted(entry.pakName); }) > 0;
}

int FwAASFileLoader::getBindingCount() const {
    int count = 0;
    for (const NamedBinder& entry : _binderDict)
        count += entry.binder->getBindingCount();
    return count;
}

bool FwAASFileLoader::isBinding() const {
    return std::ranges::any_of(_binderDict, &FwMwBinder::isBinding, &NamedBinder::binder);
}

FwAASFileLoader::Binder FwAASFileLoader::findBinder(std::string_view pakName) const {
    const auto found = std::ranges::find(_binderDict, pakName, &NamedBinder::pakName);
    return found == _binderDict.end() ? nullptr : found->binder;
}

// When several paks hold the path, the one bound earliest wins.
FwAASFileLoader::Binder FwAASFileLoader::getBinderExistsContent(std::string_view path) const {
    const auto found = std::ranges::find_if(
        _binderDict, [path](const NamedBinder& entry) { return entry.binder->existsContent(path); });
    return found == _binderDict.end() ? nullptr : found->binder;
}

// The given binder is preferred over the search through all paks. Works without a loader instance
// too, and then looks only in that binder.
std::shared_ptr<const ArchiveSet> FwAASFileLoader::findFilesHolding(std::string_view path, const FwMwBinder* first) {
    if (first && first->existsContent(path))
        return first->getFsBinder();
    const Binder binder = checkInstance() ? Instance()->getBinderExistsContent(path) : nullptr;
    return binder ? binder->getFsBinder() : nullptr;
}

// Goes from bundle to group to pak name, and binds the pak if it has no binder yet. The binder
// returned may still be at work, which is why tryStart checks it again.
FwAASFileLoader::Binder FwAASFileLoader::getMwBinder(std::string_view bundle) {
    if (!existPak())
        return nullptr;
    const std::string name = FwAASBundleCatalog::getPakNameFromGroupName(_bundleCatalog->getGroupName(bundle));
    const Binder bound = findBinder(name);
    return bound ? bound : bind(name, getPakPath(name));
}

// Asking can start the binding of the bundle's pak, as the binder is fetched on demand.
bool FwAASFileLoader::existsContent(const std::string& path, std::string_view bundle) {
    const Binder binder = getMwBinder(bundle);
    return binder ? binder->existsContent(path) : Assets::exists(path);
}

std::string FwAASFileLoader::getBundleName(std::string_view label) const {
    return existPak() ? _bundleCatalog->getBundle(label) : std::string();
}

// The file is only queued here; reading starts from processUpdate.
void FwAASFileLoader::loadFileRequest(const std::string& path, std::string_view bundle,
                                      Callback<void(const Bytes&)> onLoaded) {
    _watingRequestList.push_back({path, getMwBinder(bundle), std::move(onLoaded)});
    FwAASManager::Instance()->startLoadFromBundle(bundle, false);
}

// False means the request has to wait and be tried again; true means it is finished with here,
// even if the read failed.
bool FwAASFileLoader::tryStart(FileRequest& request) {
    if (_loadingCount >= _maxLoadingCount || (request.binder && !request.binder->isAllBinded()))
        return false;
    // A negative size counts as 0, so it cannot lower the running total.
    request.size = request.binder ? std::max<int64_t>(request.binder->getFileSize(request.path), 0) : 0;
    // With nothing else loading, the size limit is not applied; otherwise a file larger than the
    // limit would wait for ever.
    if (_loadingCount > 0 && _loadingFileSize + request.size >= DefaultMaxLoadingFileSize)
        return false;

    // Raised before the read, because deliver may run within this call and lowers both again.
    ++_loadingCount;
    _loadingFileSize += request.size;
    // The request is copied with its size already set, so deliver subtracts exactly what was
    // added. The copy also keeps the binder alive until the read is done.
    const auto onRead = [this, request](const std::optional<Bytes>& bytes) { deliver(request, bytes); };
    if (!request.binder)
        onRead(Assets::read(request.path));
    else if (!request.binder->loadFile(request.path, {this, onRead}))
        onRead(std::nullopt);
    return true;
}

// Runs once for each started request, also when the binder refuses the load, so the counters
// return to where they were. The requester is called only when there are bytes; a failure is
// reported instead.
void FwAASFileLoader::deliver(const FileRequest& request, const std::optional<Bytes>& bytes) {
    --_loadingCount;
    _loadingFileSize -= request.size;
    if (bytes)
        request.onLoaded(*bytes);
    else
        Problems::report("{}: cannot be read from its archive", request.path);
}

}  // namespace tide
