#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/core/value.h"

namespace tide {

/// Baked content that scene objects share: a sprite, a clip, a template, a set of settings.
///
/// A type with a format of its own has `static std::unique_ptr<T> load(std::string_view path)`, which records a problem
/// and answers null on failure. Any other type is read through its `describe` from "<path>.json".
class Asset : public Object {
public:
    /// Unless the asset says otherwise, the last piece of its path.
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Describes the name, as "name".
    void describe(Fields& fields) override;

private:
    std::string _name;
};

/// The baked files, and the assets made from them. An asset stays loaded until the game ends, so a type keeps what is
/// heavy (pixels, samples) out of memory until it is needed; only a model that nothing needs any more goes, with what
/// was made from it (letGoOfUnheld).
namespace Assets {

/// The folder of baked files.
void setRoot(std::filesystem::path folder);
const std::filesystem::path& root();

bool exists(std::string_view path);
/// Each of these records a problem that names the file when it fails.
std::optional<Bytes> read(std::string_view path);
std::optional<Value> readJson(std::string_view path);
/// Fills the asset from "<path>.json". A reference to an object in it names a template: "@path".
bool readDescribed(std::string_view path, Asset& asset);
/// The same, from what "<path>.json" holds, read already.
bool readDescribed(std::string_view path, const Value& value, Asset& asset);

/// Keeps an asset that was made in code, or written in place in a layout.
Ref<Asset> keep(std::unique_ptr<Asset> asset);
template <class T>
Ref<T> make() {
    return keep(std::make_unique<T>()).template as<T>();
}

/// Lets "<file>#<name>" mean one of the assets that a file with this extension holds, such as a model's clip.
using PartFinder = Ref<Asset> (*)(std::string_view file, const std::type_info& type, std::string_view name);
bool registerContainer(std::string_view extension, PartFinder finder);

// Holding. A screen's requests hold the files of what they load, from when it is loaded until they end. An asset is
// needed while code that loaded it itself may use it (for ever), while its file is held, or while an asset that is
// needed asked for it as it was loaded.
/// Counts a hold on a file; "<file>#<name>" holds the file.
void hold(std::string_view path);
void letGo(std::string_view path);
/// While one lives, what is loaded is asked for by a holder, not kept by the code that asks.
class HeldLoading {
public:
    HeldLoading();
    ~HeldLoading();
    HeldLoading(const HeldLoading&) = delete;
    HeldLoading& operator=(const HeldLoading&) = delete;
};
/// Destroys each asset of a container file (a model) that is no longer needed, with every asset whose loading asked
/// for it and what those wrote in place; asked for again, each is loaded anew. For the change of screens, when what the
/// screen gone showed has gone with it. Answers how many assets went, those written in place aside.
int letGoOfUnheld();

// Reading ahead. A file that a screen is about to load can be parsed on the loader thread in the meantime: the load
// then takes the parsed file instead of parsing it itself, and waits for the thread if it is not done. What is loaded,
// and when, stays as it was; only the work moves.
/// Parses the file's bytes as its kind of file; `file` names it for problems. Called on the loader thread.
using ReadAheadParser = std::any (*)(ByteView bytes, std::string_view file);
/// Lets files with this extension be read ahead; ".json" can be from the start.
bool registerReadAhead(std::string_view extension, ReadAheadParser parser);
/// Reads a file now and parses it on the loader thread, if its kind can be read ahead, it exists, it is not being read
/// ahead already and what is read ahead and not yet taken leaves room for it (a few megabytes of files). Nothing that
/// is not taken within a few seconds is kept. False when the file would be read ahead but for the room, which the
/// files read ahead free as they are taken: asked again later, it may be.
bool readAhead(std::string_view file);
/// Whether the file is read ahead and its parsing not yet done: taken now, it would be waited for, or parsed here.
bool isReadingAhead(std::string_view file);
/// For a layout read ahead and parsed: the file of the model that it starts from (its "template"), which its load
/// reads too, if that can be read ahead; empty otherwise.
std::string modelNamedAhead(std::string_view file);
/// What the loader thread made of the file, once: waits for it while the thread parses it, and parses it here if no
/// thread has begun it; nothing when the file was not read ahead (the caller then reads it as before). Either way it
/// is the file as it was when read ahead.
std::any takeReadAhead(std::string_view file);
/// Whether an asset of some type has been loaded from this path, and is still there.
bool isLoaded(std::string_view path);

Ref<Asset> findOrLoad(const std::type_info& type, std::string_view path,
                      std::unique_ptr<Asset> (*load)(std::string_view path));

/// The asset of this type at this path, loaded now if need be; null, with a problem, when there is none.
template <class T>
Ref<T> load(std::string_view path) {
    const auto loader = [](std::string_view from) -> std::unique_ptr<Asset> {
        if constexpr (requires { T::load(from); }) {
            return T::load(from);
        } else {
            auto asset = std::make_unique<T>();
            return readDescribed(from, *asset) ? std::move(asset) : nullptr;
        }
    };
    return findOrLoad(typeid(T), path, loader).template as<T>();
}

}  // namespace Assets

/// How a described `Ref<T>` finds or makes its asset.
template <class T>
struct AssetField {
    static Object* load(std::string_view path) { return Assets::load<T>(path).get(); }
    static Object* make() { return Assets::make<T>().get(); }
};

}  // namespace tide
