/*
 * Describes the width and height of a texture template, from which FwMovieRenderTexture takes its
 * size.
 */
#include "framework/media/movie/fw_movie_render_texture.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(RenderTextureTemplate);

void RenderTextureTemplate::describe(Fields& fields) {
    Asset::describe(fields);
    fields("width", width)("height", height);
}

}  // namespace tide
