/*
 * Turns gathered nodes, meshes, materials and clips into the bytes of one GLB. ModelWriter keeps
 * them in the game's space; toGlb hands it to a short-lived Encoder, which mirrors the geometry
 * and makes colours linear. The Encoder's constructor fills a JSON document while the binary data
 * piles up in one shared buffer, and finish wraps both in chunks. Lists refer to each other by
 * index, so node and material ids must equal their positions in the written lists.
 */
#include "bake/models/model_writer.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/value.h"
#include "engine/render/gltf/space.h"
#include "engine/serial/json.h"

namespace tide::bake {
namespace {

using Members = Value::Members;

// The numbers of the glTF standard.
enum class Scalar { UnsignedByte = 5121, UnsignedInt = 5125, Float = 5126 };
// None is never written: addView leaves the view's target out for it, as images, key times and
// bind poses are no vertex or index data.
enum class Target { None = 0, Vertices = 34962, Indices = 34963 };
constexpr uint32_t GlbMagic = 0x46546C67;
constexpr uint32_t GlbVersion = 2;
constexpr uint32_t JsonChunk = 0x4E4F534A;
constexpr uint32_t BinaryChunk = 0x004E4942;
constexpr const char* UnlitExtension = "KHR_materials_unlit";

template <int N>
Value numbers(const glm::vec<N, float>& vector) {
    Value list;
    for (int i = 0; i < N; ++i)
        list.push(vector[i]);
    return list;
}

// Normalized because glTF asks for unit quaternions and a product of rotations can drift from
// that. The parts are read by name, so the result is in glTF's order, x y z w, however Quat stores
// them.
Vec4 gltfRotation(Quat rotation) {
    const Quat q = glm::normalize(gltf::mirrored(rotation));
    return {q.x, q.y, q.z, q.w};
}

// std::invoke lets `convert` be a lambda or a pointer to a member, such as &ShapeVertex::uv. The
// decay makes the results values, where a member pointer would yield references.
template <class Item, class Convert>
auto mapped(const std::vector<Item>& items, Convert convert) {
    std::vector<std::decay_t<std::invoke_result_t<Convert, const Item&>>> results;
    for (const Item& item : items)
        results.push_back(std::invoke(convert, item));
    return results;
}

// Writes the low 32 bits, lowest byte first, whatever the machine's own order: 12 becomes 0C 00 00
// 00.
void appendWord(Bytes& out, size_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(word >> shift));
}

// Rounds the size up to a multiple of four: 5 bytes become 8, while 8 and 0 stay as they are.
void padToWord(Bytes& bytes, uint8_t filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

/// A vertex's skinning as a file holds it.
struct Influence {
    std::array<uint8_t, 4> joints{};
    Vec4 weights{0};
};

// Merges a vertex's bones into distinct joints, a joint being a bone's position in `bones`, which
// must be sorted for the binary search. With bones {2, 5, 9}, a vertex bound to 5, 9 and 5 by 0.2,
// 0.5 and 0.1 sums to 0.3 for joint 1 and 0.5 for joint 2. Divided by the total of 0.8, that gives
// joints {2, 1, 0, 0} and weights {0.625, 0.375, 0, 0}.
Influence influencesOf(const ShapeVertex& vertex, const std::vector<NodeId>& bones) {
    // The weight of each distinct bone, heaviest first.
    std::vector<std::pair<uint8_t, float>> sums;
    for (size_t i = 0; i < vertex.bones.size(); ++i) {
        const auto found = std::ranges::lower_bound(bones, vertex.bones[i]);
        // Skips unused slots: NoNode is not among the bones, so the search ends on another bone or
        // at the end.
        if (vertex.weights[int(i)] <= 0 || found == bones.end() || *found != vertex.bones[i])
            continue;
        // The joint is held in a byte, which is what limits a mesh to 256 bones.
        const auto joint = uint8_t(found - bones.begin());
        const auto same = std::ranges::find(sums, joint, &std::pair<uint8_t, float>::first);
        if (same == sums.end())
            sums.emplace_back(joint, vertex.weights[int(i)]);
        else
            same->second += vertex.weights[int(i)];
    }
    std::ranges::stable_sort(sums, std::greater<>(), &std::pair<uint8_t, float>::second);
    // An unbound vertex follows the first bone entirely. This also keeps the total above zero for
    // the division below.
    if (sums.empty())
        sums.emplace_back(0, 1.f);
    float total = 0;
    for (const auto& [joint, weight] : sums)
        total += weight;
    Influence influence;
    size_t slot = 0;
    for (const auto& [joint, weight] : sums) {
        influence.joints[slot] = joint;
        influence.weights[int(slot)] = weight / total;
        ++slot;
    }
    return influence;  // The empty slots name joint 0 with no weight.
}

// The set yields distinct bones in ascending order. That order is the joint numbering that
// influencesOf and addSkin share, so both must be given this same list. An empty result means that
// the mesh is not skinned.
std::vector<NodeId> bonesOf(const std::vector<ModelWriter::Part>& parts) {
    std::set<NodeId> bones;
    for (const auto& part : parts)
        for (const ShapeVertex& vertex : part.shape.vertices)
            bones.insert(vertex.bones.begin(), vertex.bones.end());
    bones.erase(NoNode);
    return {bones.begin(), bones.end()};
}

}  // namespace

/// Builds the JSON document and the binary buffer of one file.
class ModelWriter::Encoder {
public:
    explicit Encoder(const ModelWriter& model) : _model(model) {
        _document.set("asset", Members{{"version", "2.0"}, {"generator", "tidecast-bake"}});
        addMaterials();
        // Written in id order, so that a node's index in the file is its NodeId; children, joints
        // and channels all rely on this.
        for (NodeId node = 0; node < NodeId(model._nodes.size()); ++node)
            addNode(node);
        add("scenes", Members{{"nodes", childrenOf(NoNode)}});
        _document.set("scene", 0);
        for (const ModelClip& clip : model._clips)
            addClip(clip);
    }

    Bytes finish() {
        // Padded before its size is recorded, so that byteLength and the chunk's length agree. If
        // there is no binary data, both the buffer entry and the chunk are left out.
        padToWord(_buffer, 0);
        if (!_buffer.empty())
            add("buffers", Members{{"byteLength", _buffer.size()}});
        const std::string text = writeJson(_document);
        Bytes json(text.begin(), text.end());
        // Padded with spaces, which a JSON parser skips; zero bytes would be invalid there.
        padToWord(json, ' ');

        Bytes chunks;
        for (const auto& [kind, data] : {std::pair(JsonChunk, &json), std::pair(BinaryChunk, &_buffer)}) {
            if (data->empty())
                continue;
            appendWord(chunks, data->size());
            appendWord(chunks, kind);
            chunks.insert(chunks.end(), data->begin(), data->end());
        }
        Bytes file;
        appendWord(file, GlbMagic);
        appendWord(file, GlbVersion);
        // The file's header is three words, and `chunks` already counts the two words before each
        // chunk's data. With 100 bytes of JSON and 40 of binary data the length is 12 + 108 + 48 =
        // 168.
        appendWord(file, 3 * sizeof(uint32_t) + chunks.size());
        file.insert(file.end(), chunks.begin(), chunks.end());
        return file;
    }

private:
    /// Appends to one of the document's lists, and answers the index.
    size_t add(std::string_view listName, Value item) {
        // A list is created on its first item, so an unused one is absent from the file; glTF does
        // not allow empty lists.
        if (!_document.find(listName))
            _document.set(listName, Value::Array{});
        Value::Array& list = _document.find(listName)->editItems();
        list.push_back(std::move(item));
        return list.size() - 1;
    }

    // Copies the items' memory as it lies, so T must be tightly packed and laid out just as the
    // file should hold it.
    template <class T>
    size_t addView(const std::vector<T>& items, Target target) {
        // Accessors of floats and 32-bit integers must start on a multiple of four. After a PNG of
        // 7 bytes the next view starts at 8, so the offset may be read only after this.
        padToWord(_buffer, 0);
        const size_t size = items.size() * sizeof(T);
        Value view = Members{{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", size}};
        if (target != Target::None)
            view.set("target", int(target));
        const auto* first = reinterpret_cast<const uint8_t*>(items.data());
        _buffer.insert(_buffer.end(), first, first + size);
        return add("bufferViews", std::move(view));
    }

    // `accessor` may come with members already set, such as a range. The count is in items, not
    // bytes or numbers: 24 positions count as 24 and take 288 bytes.
    template <class T>
    size_t addAccessor(const std::vector<T>& items, const char* type, Target target, Scalar scalar = Scalar::Float,
                       Value accessor = {}) {
        accessor.set("bufferView", addView(items, target));
        accessor.set("componentType", int(scalar));
        accessor.set("count", items.size());
        accessor.set("type", type);
        return add("accessors", std::move(accessor));
    }

    // For positions and key times, whose least and greatest values glTF requires. The items must
    // not be empty, since the range starts from the first one.
    template <int N>
    size_t addAccessorWithRange(const std::vector<glm::vec<N, float>>& items, const char* type, Target target) {
        auto low = items.front();
        auto high = low;
        for (const auto& item : items) {
            low = glm::min(low, item);
            high = glm::max(high, item);
        }
        return addAccessor(items, type, target, Scalar::Float, Members{{"min", numbers(low)}, {"max", numbers(high)}});
    }

    // Chains buffer view, image and texture, and answers the reference that a material holds. Each
    // call encodes the bitmap anew, even if another material has the same one.
    Value addTexture(const Bitmap& bitmap) {
        const size_t view = addView(bitmap.encodePng(), Target::None);
        const size_t image = add("images", Members{{"bufferView", view}, {"mimeType", "image/png"}});
        return Members{{"index", add("textures", Members{{"source", image}})}};
    }

    Value encodeMaterial(const ModelMaterial& material) {
        // Glossiness is the opposite of roughness: the default 0.4 is written as 0.6.
        Value surface = Members{{"baseColorFactor", numbers(gltf::toLinear(material.color))},
                                {"metallicFactor", 0},
                                {"roughnessFactor", 1 - material.glossiness}};
        if (material.texture)
            surface.set("baseColorTexture", addTexture(*material.texture));
        Value json = Members{{"name", material.name},
                             {"pbrMetallicRoughness", surface},
                             {"emissiveFactor", numbers(Vec3(gltf::toLinear(material.emission)))},
                             {"alphaMode", material.isTranslucent ? "BLEND" : "OPAQUE"},
                             {"doubleSided", material.isDoubleSided}};
        if (material.emissionMap)
            json.set("emissiveTexture", addTexture(*material.emissionMap));

        // What glTF has no word for goes into the extras, in the form of a material file.
        if (material.shader == "lit") {
            const Value rim = Members{{"_RimColor", numbers(material.rim.toVec4())}, {"_RimPower", material.rimPower}};
            json.set("extras", Members{{"properties", rim}});
            return json;
        }
        // Every shader but "lit" is marked unlit, so that a standard reader shows plain colours. A
        // shader other than "unlit" is also named in the extras.
        json.set("extensions", Members{{UnlitExtension, Members{}}});
        _document.set("extensionsUsed", Value::Array{UnlitExtension});
        if (material.shader == "silhouette")
            json.set("extras", Members{{"shader", material.shader},
                                       {"properties", Members{{"_Lightest", numbers(material.lightest.toVec4())}}}});
        else if (material.shader != "unlit")
            json.set("extras", Members{{"shader", material.shader}});
        return json;
    }

    // The fade twins follow all the regular materials, because parts use a MaterialId directly as
    // the index. If only the first of two materials has a twin, the order is first, second,
    // first's twin; a twin written at once would take index 1 from the second.
    void addMaterials() {
        Value::Array variants;
        for (const ModelMaterial& material : _model._materials) {
            Value json = encodeMaterial(material);
            add("materials", json);
            if (!material.hasFadeVariant)
                continue;
            // The twin starts as a copy of the finished JSON, so it refers to the same textures
            // and no image is stored twice.
            json.set("name", material.fadeVariantName());
            json.set("alphaMode", "BLEND");
            variants.push_back(std::move(json));
        }
        for (Value& variant : variants)
            add("materials", std::move(variant));
    }

    Value::Array childrenOf(NodeId parent) const {
        Value::Array children;
        for (size_t i = 0; i < _model._nodes.size(); ++i)
            if (_model._nodes[i].parent == parent)
                children.emplace_back(i);
        return children;
    }

    void addNode(NodeId id) {
        const Node& node = _model._nodes[size_t(id)];
        Value json = Members{{"name", node.name},
                             {"translation", numbers(gltf::mirrored(node.pose.position))},
                             {"rotation", numbers(gltfRotation(node.pose.rotation))},
                             {"scale", numbers(node.pose.scale)}};
        if (Value::Array children = childrenOf(id); !children.empty())
            json.set("children", std::move(children));
        if (!node.parts.empty()) {
            // Collected over all parts of the node, since its primitives share one skin and
            // therefore one joint numbering.
            const std::vector<NodeId> bones = bonesOf(node.parts);
            const Value::Array primitives =
                mapped(node.parts, [&](const Part& part) { return encodePart(part, bones); });
            json.set("mesh", add("meshes", Members{{"name", node.name}, {"primitives", primitives}}));
            if (!bones.empty())
                json.set("skin", addSkin(bones));
        }
        add("nodes", std::move(json));
    }

    Value encodePart(const Part& part, const std::vector<NodeId>& bones) {
        const std::vector<ShapeVertex>& vertices = part.shape.vertices;
        Value attributes;
        const auto attribute = [&](const char* name, const char* type, auto valueOf, Scalar scalar = Scalar::Float) {
            attributes.set(name, addAccessor(mapped(vertices, valueOf), type, Target::Vertices, scalar));
        };
        // Kept apart from the other attributes because POSITION needs its range.
        const auto positions = mapped(vertices, [](const ShapeVertex& v) { return gltf::mirrored(v.position); });
        attributes.set("POSITION", addAccessorWithRange(positions, "VEC3", Target::Vertices));
        attribute("NORMAL", "VEC3", [](const ShapeVertex& v) { return gltf::mirrored(v.normal); });
        attribute("TEXCOORD_0", "VEC2", &ShapeVertex::uv);
        attribute("COLOR_0", "VEC4", [](const ShapeVertex& v) { return gltf::toLinear(v.color); });
        // Here every vertex gets joints and weights, bound or not, as all attributes of a
        // primitive must have the same count.
        if (!bones.empty()) {
            // Standard readers want each vertex's weights to sum to one over distinct joints.
            const auto influences = mapped(vertices, [&](const ShapeVertex& v) { return influencesOf(v, bones); });
            attributes.set("JOINTS_0", addAccessor(mapped(influences, &Influence::joints), "VEC4", Target::Vertices,
                                                   Scalar::UnsignedByte));
            attributes.set("WEIGHTS_0", addAccessor(mapped(influences, &Influence::weights), "VEC4", Target::Vertices));
        }
        return Members{{"attributes", attributes},
                       {"indices", addAccessor(part.shape.indices, "SCALAR", Target::Indices, Scalar::UnsignedInt)},
                       {"material", part.material}};
    }

    // An inverse bind matrix takes a vertex from the model's space into the bone's space at rest.
    // The matrices and joints must keep the order of `bones`, which the vertices' joint numbers
    // point into.
    size_t addSkin(const std::vector<NodeId>& bones) {
        const auto bindPoses = mapped(bones, [&](NodeId bone) {
            Mat4 inverse = gltf::mirrored(glm::inverse(_model.restMatrix(bone)));
            // An affine matrix's last row is exact, however the inverse rounded it.
            inverse = glm::row(inverse, 3, Vec4(0, 0, 0, 1));
            return inverse;
        });
        return add("skins", Members{{"joints", Value::Array(bones.begin(), bones.end())},
                                    {"inverseBindMatrices", addAccessor(bindPoses, "MAT4", Target::None)}});
    }

    /// Whether any clip changes this member of the node's pose.
    template <class T>
    bool isAnimated(NodeId node, T Pose::*member) const {
        const auto moves = [&](const ModelClip::Key& key) { return key.pose.*member != Pose{}.*member; };
        for (const ModelClip& clip : _model._clips)
            for (const ModelClip::Track& track : clip.tracks)
                if (track.node == node && std::ranges::any_of(track.keys, moves))
                    return true;
        return false;
    }

    /// Channels with the same key times share them, which halves what a reader has to parse.
    size_t timesAccessor(const std::vector<float>& times) {
        // The new entry is a placeholder until the accessor exists. Times match only if all of
        // them are exactly equal.
        const auto [entry, isNew] = _timesAccessors.try_emplace(times);
        if (isNew) {
            const auto scalars = mapped(times, [](float time) { return glm::vec1(time); });
            entry->second = addAccessorWithRange(scalars, "SCALAR", Target::None);
        }
        return entry->second;
    }

    void addChannels(const ModelClip& clip, NodeId node, bool isForced, Value& animation) {
        // The first track that names the node supplies its keys, so a clip must describe a node's
        // whole movement in one track.
        const auto track = std::ranges::find(clip.tracks, node, &ModelClip::Track::node);
        const bool isHeld = track == clip.tracks.end() || track->keys.empty();
        // A node without keys is held at rest by two neutral keys, at the start and the end of the
        // clip.
        const auto keys = isHeld ? std::vector<ModelClip::Key>{{0, {}}, {clip.length, {}}} : track->keys;
        const auto channel = [&](const char* path, const char* type, auto valueOf) {
            const auto values = mapped(keys, [&](const ModelClip::Key& key) { return valueOf(key.pose); });
            // The channel is pushed before its sampler, so the current number of samplers is the
            // index the new one will get. Swapping the two steps would put every reference off by
            // one.
            animation.find("channels")
                ->push(Members{{"sampler", animation["samplers"].items().size()},
                               {"target", Members{{"node", node}, {"path", path}}}});
            animation.find("samplers")
                ->push(Members{{"input", timesAccessor(mapped(keys, &ModelClip::Key::time))},
                               {"output", addAccessor(values, type, Target::None)}});
        };
        // Keys are relative to the rest pose, while glTF channels replace the node's transform, so
        // the two are combined here. Offsets are added, turns happen within the rest orientation,
        // and scales multiply: a rest height of 1 and a key of 0.5 give 1.5.
        const Pose& rest = _model._nodes[size_t(node)].pose;
        if (isForced || isAnimated(node, &Pose::position))
            channel("translation", "VEC3", [&](const Pose& p) { return gltf::mirrored(rest.position + p.position); });
        if (isAnimated(node, &Pose::rotation))
            channel("rotation", "VEC4", [&](const Pose& p) { return gltfRotation(rest.rotation * p.rotation); });
        if (isAnimated(node, &Pose::scale))
            channel("scale", "VEC3", [&](const Pose& p) { return rest.scale * p.scale; });
    }

    void addClip(const ModelClip& clip) {
        const Value::Array events = mapped(clip.events, [](const ModelClip::Event& event) {
            return Value(
                Members{{"time", event.time}, {"name", event.name}, {"text", event.text}, {"number", event.number}});
        });
        Value animation =
            Members{{"name", clip.name},
                    {"channels", Value::Array{}},
                    {"samplers", Value::Array{}},
                    {"extras", Members{{"length", clip.length}, {"loop", clip.loops}, {"events", events}}}};
        for (NodeId node = 0; node < NodeId(_model._nodes.size()); ++node)
            addChannels(clip, node, false, animation);
        // glTF allows no animation without a channel.
        if (animation["channels"].items().empty() && !_model._nodes.empty())
            addChannels(clip, 0, true, animation);
        add("animations", std::move(animation));
    }

    // Only referred to, so the writer must outlive the Encoder; toGlb uses both within one
    // expression.
    const ModelWriter& _model;
    Value _document;
    Bytes _buffer;
    std::map<std::vector<float>, size_t> _timesAccessors;
};

// Takes steps + 1 samples, both ends included: a length of 2 and 4 steps give keys at 0, 0.5, 1,
// 1.5 and 2. Set `length` first, because the times are worked out here, and keep `steps` at 1 or
// more, as it is the divisor.
ModelClip& ModelClip::animate(NodeId node, const std::function<Pose(float)>& poseAt, int steps) {
    Track& track = tracks.emplace_back(Track{node, {}});
    for (int step = 0; step <= steps; ++step) {
        const float phase = float(step) / float(steps);
        track.keys.push_back({phase * length, poseAt(phase)});
    }
    return *this;
}

NodeId ModelWriter::addNode(std::string name, NodeId parent, const Pose& pose) {
    _nodes.push_back({std::move(name), parent, pose});
    return NodeId(_nodes.size()) - 1;
}

bool ModelWriter::hasNode(std::string_view name) const {
    return std::ranges::any_of(_nodes, [&](const Node& node) { return node.name == name; });
}

NodeId ModelWriter::addBone(std::string name, NodeId parent, Vec3 position) {
    // Brings the position into the parent's space: under an unturned, unscaled parent at (0, 2,
    // 0), a bone at (0, 3, 1) gets the local position (0, 1, 1). The parent must therefore have
    // been added already.
    return addNode(std::move(name), parent, {glm::inverse(restMatrix(parent)) * Vec4(position, 1)});
}

ModelWriter::MaterialId ModelWriter::addMaterial(ModelMaterial material) {
    _materials.push_back(std::move(material));
    return MaterialId(_materials.size()) - 1;
}

NodeId ModelWriter::addMesh(std::string name, std::vector<Part> parts, NodeId parent) {
    // An empty part would give accessors without items, which glTF forbids and
    // addAccessorWithRange cannot handle. The remaining parts keep their order but move up a slot.
    std::erase_if(parts, [](const Part& part) { return part.shape.indices.empty(); });
    const NodeId node = addNode(std::move(name), parent);
    _nodes.back().parts = std::move(parts);
    return node;
}

// Multiplies the local matrices from the root down to the node by recursion, so every chain of
// parents must end in NoNode.
Mat4 ModelWriter::restMatrix(NodeId id) const {
    if (id == NoNode)
        return Mat4(1);
    const Node& node = _nodes[size_t(id)];
    return restMatrix(node.parent) * composeMatrix(node.pose.position, node.pose.rotation, node.pose.scale);
}

Bytes ModelWriter::toGlb() const {
    return Encoder(*this).finish();
}

}  // namespace tide::bake
