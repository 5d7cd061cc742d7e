#pragma once

#include "engine/render/model.h"

namespace tide::gltf {

/// Builds a model from a binary glTF file that needs no other file. On any fault it records one problem and answers
/// null.
std::unique_ptr<Model> readModel(ByteView bytes, std::string_view path);

}  // namespace tide::gltf
