/*
 * Lists a text material's outline and shadow settings as named fields, after those that Asset
 * lists for itself.
 */
#include "engine/ui/text_material.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(TextMaterial);

void TextMaterial::describe(Fields& fields) {
    Asset::describe(fields);
    fields("outline", outline)("outlineWidth", outlineWidth);
    fields("shadow", shadow)("shadowOffset", shadowOffset)("shadowSoftness", shadowSoftness);
}

}  // namespace tide
