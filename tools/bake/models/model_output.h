#pragma once

#include "bake/bake.h"
#include "bake/models/model_writer.h"

namespace tide::bake {

/// Writes a model to `path` ("models/cod.glb"). With a label, the model's materials and clips are listed under it by
/// their own names, and its tree as `templateName` if that is given. A label that holds several ends in "_abpack".
void writeModel(Job& job, const std::string& path, const ModelWriter& model, const std::string& label = {},
                const std::string& templateName = {});

}  // namespace tide::bake
