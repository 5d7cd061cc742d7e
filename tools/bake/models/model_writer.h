#pragma once

#include <optional>
#include <string>

#include "bake/models/shape.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"

namespace tide::bake {

/// A material of a model. Colours are as they appear on screen; vertex colours and the texture multiply `color`.
struct ModelMaterial {
    std::string name;
    std::string shader = "lit";
    Color color{};
    bool isTranslucent = false;
    bool isDoubleSided = false;
    float glossiness = 0.4f;
    Color emission{0, 0, 0};
    Color rim{0, 0, 0};
    float rimPower = 3;
    Color lightest{1, 1, 1, 1};  ///< For a silhouette: however it is tinted, no channel is drawn lighter than this.
    std::optional<Bitmap> texture{};
    std::optional<Bitmap> emissionMap{};
    bool hasFadeVariant = false;  ///< Also writes a translucent twin, for the game to fade the model with.

    std::string fadeVariantName() const { return name + "_fade"; }
};

/// Where a node stands in its parent.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

/// An animation of a model's nodes.
struct ModelClip {
    struct Key {
        float time;
        Pose pose;
    };
    struct Track {
        NodeId node;
        std::vector<Key> keys;
    };
    /// Delivered as the event `name`, with `text` and `number` as its arguments.
    struct Event {
        float time;
        std::string name;
        std::string text{};
        float number = 0;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks{};
    std::vector<Event> events{};

    /// Samples a node's movement from phase 0 to 1. Poses are relative to the node's rest: `Pose{}` leaves it there.
    ModelClip& animate(NodeId node, const std::function<Pose(float phase)>& poseAt, int steps = 16);
};

/// Gathers nodes, meshes, materials and clips, in the game's own space, and writes them as a binary glTF file.
class ModelWriter {
public:
    using MaterialId = int;
    struct Part {
        Shape shape;
        MaterialId material;
    };

    /// A bone, an attachment point or a group. Clips and the game find nodes by name: keep names unique.
    NodeId addNode(std::string name, NodeId parent = NoNode, const Pose& pose = {});
    /// Whether a node of that name has been added.
    bool hasNode(std::string_view name) const;
    /// The same, unturned, at a position in the model's space.
    NodeId addBone(std::string name, NodeId parent, Vec3 position);
    MaterialId addMaterial(ModelMaterial material);
    /// A node with a renderer and one material slot a part. If any vertex is bound to a bone the mesh is skinned: its
    /// shapes are then in the model's space, its first bone holds what is unbound, and it may use 256 bones.
    NodeId addMesh(std::string name, std::vector<Part> parts, NodeId parent = NoNode);
    /// Clips keep their order. A node that any clip moves is held at rest by the others.
    void addClip(ModelClip clip) { _clips.push_back(std::move(clip)); }

    const std::vector<ModelMaterial>& materials() const { return _materials; }
    const std::vector<ModelClip>& clips() const { return _clips; }
    /// From a node's space at rest to the model's.
    Mat4 restMatrix(NodeId node) const;

    Bytes toGlb() const;

private:
    class Encoder;

    struct Node {
        std::string name;
        NodeId parent;
        Pose pose;
        std::vector<Part> parts{};
    };

    std::vector<Node> _nodes;
    std::vector<ModelMaterial> _materials;
    std::vector<ModelClip> _clips;
};

}  // namespace tide::bake
