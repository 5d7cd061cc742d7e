#pragma once

#include "bake/fish/pieces.h"
#include "bake/models/model_writer.h"

namespace tide::bake::fish {

/// The game draws fish models at 16 times their size.
inline constexpr float GameScale = 16;
/// How far behind the mouth a fish has its middle, about which it turns.
inline constexpr float MiddleOfFish = 0.45f;

/// The nodes that the game looks for. They are never rolled, so the effects that it hangs on them lie flat.
struct Anchors {
    /// Everything below them is one unit long and `size` scales it: so one set of clips suits animals of any size.
    Anchors(ModelWriter& model, float size);

    NodeId mouth;
};

/// The skeleton that every animal has. Only the places of the limbs differ.
class Rig {
public:
    static constexpr int SpineLength = 5;

    /// A fin, wing, flipper or leg on one side.
    struct Side {
        NodeId shoulder;
        NodeId tip;
    };
    using Pair = std::array<Side, 2>;  ///< Right, then left.

    Rig(ModelWriter& model, float size, std::span<const Piece> pieces);

    void bind(Piece& piece) const;

    NodeId root;
    NodeId head;
    std::array<NodeId, SpineLength> spine;
    Pair fins;
    Pair legs;

private:
    Pair addLimbs(ModelWriter& model, const std::string& name, Limb limb, std::span<const Piece> pieces) const;
    std::vector<Shape::Joint> spineJoints() const;
    NodeId spineBoneAt(float z) const;

    float _size;
};

}  // namespace tide::bake::fish
