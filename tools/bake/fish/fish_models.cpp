/*
 * Builds the models of a fish from its Design: the textured animal, its single shadow and its
 * shoal shadow, and also the anchor that frames it on a book page. Each starts from makePieces(),
 * whose pieces are joined into one shape. For the animal, paintSkin() must run before the pieces
 * are joined, because it moves each piece's UVs to its own place on the texture. The animal and
 * the single shadow go through assemble(), which binds them to a rig; the shoal shadow hangs from
 * a plain node.
 */
#include "bake/fish/fish_models.h"

#include "bake/art/atlas.h"
#include "bake/fish/paint.h"
#include "bake/fish/rig.h"
#include "engine/serial/field_values.h"

namespace tide::bake::fish {
namespace {

constexpr float ShadowOpacity = 0.55f;
// No stage tints a gold or treasure fish, so its shadow keeps its own white, and in the gold glow under it a pale shape
// is all but lost. A shadow is drawn no lighter than this grey, which lies above every stage's own tint.
constexpr Color LightestShadow{0.32f, 0.32f, 0.32f, 1};
constexpr Vec2 ViewBoxSize{12.5f, 8};  // Between the caption and the info card of a fish's page, at 4:3 too.
constexpr Vec3 BookCameraAngles{0, 180, 0};

// Pieces are built in fractions of the animal's length; this factor brings them to the model's
// size.
float modelSizeOf(const Design& design) {
    return design.length / GameScale;
}

void paintSlot(Bitmap& texture, const AtlasSlot& slot, const Piece& piece, bool isGilded) {
    // Paints beyond the slot by the margin on every side, so that texture filtering at a piece's
    // edge does not pick up its neighbor. The packer has to leave that room.
    for (int y = -atlasMargin; y < slot.height + atlasMargin; ++y) {
        for (int x = -atlasMargin; x < slot.width + atlasMargin; ++x) {
            // Samples at the middle of a texel: in a slot 100 wide, x = 0 gives 0.005. Margin
            // texels fall outside 0 to 1, and the clamp below makes them repeat the border's
            // color.
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(slot.width, slot.height);
            const Color color = piece.colorAt(glm::clamp(uv, 0.001f, 0.99f));
            texture.at(slot.x + x, slot.y + y) = toTexel(isGilded ? gilded(color) : color);
        }
    }
}

/// Paints all pieces on one texture, and points their UVs at it.
Bitmap paintSkin(const Design& design, std::vector<Piece>& pieces) {
    std::vector<AtlasSlot> slots;
    for (const Piece& piece : pieces)
        slots.push_back({int(piece.texels.x), int(piece.texels.y)});
    // Fills in the slots' positions, which the loop below reads; slot i belongs to piece i
    // throughout.
    const AtlasPage page = packAtlas(slots).front();
    Bitmap texture(page.width, page.height,
                   toTexel(design.isGilded ? gilded(design.body.flankColor) : design.body.flankColor));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const AtlasSlot& slot = slots[i];
        // Eyes and gems keep their own colors on a gilded fish.
        const bool keepsItsColor = pieces[i].name == "eye" || pieces[i].name.starts_with("gem");
        paintSlot(texture, slot, pieces[i], design.isGilded && !keepsItsColor);
        // From the piece's own 0 to 1 to the page's: with a slot at x = 100, 50 wide, on a page of
        // 1000, a u of 0.5 becomes 125 / 1000 = 0.125.
        for (ShapeVertex& vertex : pieces[i].shape.vertices)
            vertex.uv =
                (Vec2(slot.x, slot.y) + vertex.uv * Vec2(slot.width, slot.height)) / Vec2(page.width, page.height);
    }
    return texture;
}

Shape joined(const std::vector<Piece>& pieces) {
    Shape whole;
    for (const Piece& piece : pieces)
        whole.append(piece.shape);
    return whole;
}

ModelWriter assemble(const Design& design, std::vector<Piece> pieces, ModelMaterial material) {
    ModelWriter model;
    const Rig rig(model, modelSizeOf(design), pieces);
    // Binding comes before joining, since joined() copies the shapes as they are then. The pieces
    // are still unscaled here, which is why the rig is given the model's size separately.
    for (Piece& piece : pieces)
        rig.bind(piece);
    model.addMesh("Body", {{joined(pieces).scale(Vec3(modelSizeOf(design))), model.addMaterial(std::move(material))}});
    return model;
}

ModelMaterial shadowMaterial(std::string name, Color color = {1, 1, 1, ShadowOpacity}) {
    return {.name = std::move(name),
            .shader = "silhouette",
            .color = color,
            .isTranslucent = true,
            .isDoubleSided = true,
            .lightest = LightestShadow,
            .hasFadeVariant = true};
}

/// Shadows are many and have no inner lines, so they get fewer rings and no eyes.
Design coarse(Design design, float detail) {
    // Multiplies, so a design's own setting still counts: a detail of 2 becomes 1.5 for a factor
    // of 0.75.
    design.detail *= detail;
    std::erase_if(design.parts, [](const auto& named) { return named.second.kind == PartKind::Eye; });
    return design;
}

}  // namespace

ModelWriter makeFishModel(const Design& design) {
    std::vector<Piece> pieces = makePieces(design);
    Bitmap texture = paintSkin(design, pieces);
    return assemble(design, std::move(pieces),
                    {.name = "skin",
                     .isDoubleSided = true,
                     .glossiness = design.isGilded ? 0.85f : design.gloss,
                     .rim = design.isGilded ? Color::rgb(0x70602c) : Color::rgb(0x24404a),
                     .texture = std::move(texture),
                     .hasFadeVariant = true});
}

ModelWriter makeShadowModel(const Design& design) {
    const Design shadow = coarse(design, 0.75f);
    // Only red, green and blue are taken from it; the opacity is the same for all shadows.
    const Color shade = design.shade;
    return assemble(shadow, makePieces(shadow), shadowMaterial("shadow", {shade.r, shade.g, shade.b, ShadowOpacity}));
}

ModelWriter makeShoalShadowModel(const Design& design) {
    const Design shadow = coarse(design, 0.35f);
    Shape shape = joined(makePieces(shadow));
    // Bends the body sideways, more and more towards the tail: z runs from 0 at the nose to about
    // -1, so the shift is 0.01 halfway along and 0.08 at the end.
    shape.deform([](Vec3 p) { return p + AxisRight * (0.08f * p.z * p.z * p.z); });

    ModelWriter model;
    const NodeId flipper = model.addNode("grp_fish_shoal01", Anchors(model, modelSizeOf(design)).mouth);
    model.addMesh("Body", {{shape, model.addMaterial(shadowMaterial("fish_shoal_01"))}}, flipper);
    model.addMaterial(shadowMaterial("fish_shoal_02", {1, 1, 1, 0.8f}));
    return model;
}

Value makeViewBox(const Design& design) {
    // Undoes the design's best camera angle and applies the book camera's, so that the book shows
    // the fish from that best side. The conjugate of a unit quaternion is its inverse.
    const Quat turn = fromEuler(BookCameraAngles) * glm::conjugate(fromEuler(design.view));
    // Starts with the bounds inside out, so that the first vertex sets both; this works for points
    // within 9 units, and the pieces are about 1 long.
    Vec3 low(9), high(-9);
    for (const ShapeVertex& vertex : joined(makePieces(design)).vertices) {
        low = glm::min(low, turn * vertex.position);
        high = glm::max(high, turn * vertex.position);
    }
    // The smaller ratio fits both ways: a fish that appears 1 wide and 0.4 high allows 12.5 and
    // 20, and gets 12.5.
    const float fit = std::min(ViewBoxSize.x / (high.x - low.x), ViewBoxSize.y / (high.y - low.y));
    // The position moves the middle of the bounds to the origin. They were measured on unscaled
    // pieces, while the finished model already has its size in it, so the scale divides by that
    // size.
    const Value anchor = Value::Members{{"name", "Anchor"},
                                        {"position", toValue(Vec3((low + high) * (-fit / 2)))},
                                        {"rotation", toValue(toEuler(turn))},
                                        {"scale", fit / modelSizeOf(design)}};
    const Value pose = Value::Members{{"name", "Anim_SwimA"}};
    return Value::Members{{"name", "Pf_FishViewPictureBook"}, {"children", Value::Array{anchor, pose}}};
}

}  // namespace tide::bake::fish
