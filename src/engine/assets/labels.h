#pragma once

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
/// label that is to come in a frame or so.
void readAhead(std::string_view label);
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
