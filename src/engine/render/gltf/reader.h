#pragma once

#include <any>

#include "engine/render/model.h"

namespace tide::gltf {

/// Builds a model from a binary glTF file that needs no other file. On any fault it records one problem and answers
/// null.
std::unique_ptr<Model> readModel(ByteView bytes, std::string_view path);
/// The first half of readModel, which may run on any thread: the file parsed, for the second half.
std::any parseAhead(ByteView bytes, std::string_view path);
/// The second half, on the main thread.
std::unique_ptr<Model> readModel(const std::any& parsed, std::string_view path);

}  // namespace tide::gltf
