/*
 * Turns the bytes of a binary glTF file into a Model in two halves. The first, parse, loads the
 * file and has a Decoder work out vertices, bind poses and keys into a Decoded; the second, build,
 * gives both to a Reader, which makes the objects, materials, meshes and clips. Decoder and Reader
 * share Accessors, whose lookups check indices and byte ranges and note a fault as text rather
 * than throw. A fault met in decoding is stored beside its piece and raised again when the Reader
 * comes to that piece. The Reader moves data out of the Decoded, so one parse serves one build.
 */
#include "engine/render/gltf/reader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

#include "engine/animation/animation_clip.h"
#include "engine/core/problems.h"
#include "engine/render/gltf/space.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/serial/field_values.h"

namespace tide::gltf {
namespace {

// Converts a file's "extras" by recursion. The scalar kinds return at once; an array has no keys
// and an object no elements, so at most one of the two loops below runs, and a null comes out as
// an empty Value.
Value toValue(const tinygltf::Value& source) {
    if (source.IsBool())
        return source.Get<bool>();
    if (source.IsInt())
        return source.GetNumberAsInt();
    if (source.IsReal())
        return source.GetNumberAsDouble();
    if (source.IsString())
        return source.Get<std::string>();
    Value value;
    for (size_t i = 0; i < source.ArrayLen(); ++i)
        value.push(toValue(source.Get(int(i))));
    for (const std::string& key : source.Keys())
        value.set(key, toValue(source.Get(key)));
    return value;
}

// `vector` comes in holding the defaults, and only as many components as the file gives are
// replaced: an emissive factor of (0.5, 0, 0) over (0, 0, 0, 1) gives (0.5, 0, 0, 1). An empty
// list leaves the defaults, and numbers past the fourth are ignored.
Vec4 toVec4(const std::vector<double>& numbers, Vec4 vector) {
    for (int i = 0; i < std::min(int(numbers.size()), vector.length()); ++i)
        vector[i] = float(numbers[size_t(i)]);
    return vector;
}

// glTF stores a quaternion as x, y, z, w, while Quat's constructor takes w first. The mirroring
// turns the sense of rotations about y and z: (0, 0.707, 0, 0.707) becomes (0, -0.707, 0, 0.707),
// still in x, y, z, w order.
Quat toRotation(Vec4 xyzw) {
    return glm::normalize(mirrored(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z)));
}

template <class T>
float readScalar(const uint8_t* data, bool isNormalised) {
    T value;
    // Copied rather than read through a cast pointer, as the bytes in the buffer need not be
    // aligned for T.
    std::memcpy(&value, data, sizeof value);
    // A normalised integer is a fraction of its type's largest value: for uint8_t, 255 gives 1 and
    // 51 gives 0.2.
    return isNormalised ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

// Chooses the C++ type by the accessor's component type. The normalised flag counts for the 8 and
// 16 bit integers alone; the other cases pass false and give the number as stored.
float readScalar(const uint8_t* data, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return readScalar<int8_t>(data, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readScalar<uint8_t>(data, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return readScalar<int16_t>(data, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readScalar<uint16_t>(data, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readScalar<uint32_t>(data, false);
        default: return readScalar<float>(data, false);
    }
}

/// Leaves a picture encoded, as a Texture wants it.
bool keepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const uint8_t* bytes, int size,
                   void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

/// Reads what a parsed file's accessors hold, and keeps the first fault met.
class Accessors {
public:
    // Keeps a reference, so the parsed file must outlive the Decoder or Reader made on it.
    explicit Accessors(const tinygltf::Model& file) : _file(file) {}

protected:
    // The first fault wins, so faults that merely follow from it, such as an empty result failing
    // a later size check, do not replace the text that names the cause.
    void fail(std::string fault) {
        if (_fault.empty())
            _fault = std::move(fault);
    }

    // Looks up an index taken from the file; out of range, it notes a fault and answers null. A
    // negative index is a fault too, so callers for which -1 means "none", such as textureAt and
    // materialAt, test for it first. The pointer goes into `list` and lasts until that list
    // reallocates.
    template <class T>
    const T* at(const std::vector<T>& list, int index, std::string_view what) {
        if (index >= 0 && size_t(index) < list.size())
            return &list[size_t(index)];
        fail(fmt::format("there is no {} {}", what, index));
        return nullptr;
    }

    /// An accessor's elements, padded with (0, 0, 0, 1); a matrix gives its four columns.
    std::vector<Vec4> readVectors(int index) {
        // Each lookup runs only if the one before it succeeded, so a broken chain from accessor to
        // view to buffer notes a single fault.
        const auto* accessor = at(_file.accessors, index, "accessor");
        const auto* view = accessor ? at(_file.bufferViews, accessor->bufferView, "buffer view") : nullptr;
        const auto* buffer = view ? at(_file.buffers, view->buffer, "buffer") : nullptr;
        // An accessor of no elements gives an empty list without a fault. This must come before
        // the range check below, where count - 1 would wrap round at 0.
        if (!buffer || accessor->count == 0)
            return {};
        const int scalarSize = tinygltf::GetComponentSizeInBytes(uint32_t(accessor->componentType));
        const int scalars = tinygltf::GetNumComponentsInType(uint32_t(accessor->type));
        const int stride = accessor->ByteStride(*view);
        const size_t size = buffer->data.size();
        const size_t start = view->byteOffset + accessor->byteOffset;
        // The offsets and the count are each held to the buffer's size first, so that huge values
        // cannot wrap the sum after them back into range. The last element needs only its own
        // bytes, not a whole stride: three elements of 12 bytes at a stride of 16 need 2 * 16 + 12
        // = 44 bytes from `start`. Sparse accessors are refused.
        if (accessor->sparse.isSparse || stride <= 0 || scalarSize <= 0 ||
            std::max({view->byteOffset, accessor->byteOffset, accessor->count}) > size ||
            start + (accessor->count - 1) * size_t(stride) + size_t(scalars * scalarSize) > size) {
            fail(fmt::format("accessor {} does not lie plainly in its buffer", index));
            return {};
        }

        std::vector<Vec4> vectors;
        for (size_t element = 0; element < accessor->count; ++element) {
            const uint8_t* data = &buffer->data[start + element * size_t(stride)];
            for (int i = 0; i < scalars; ++i) {
                // A new vector begins at every fourth scalar, so a 4x4 matrix gives four vectors
                // per element and its scalar 5 lands in column 1, row 1. A list of matrices is
                // thus four times as long as the accessor's count.
                if (i % 4 == 0)
                    vectors.emplace_back(0, 0, 0, 1);
                vectors.back()[i % 4] = readScalar(data + i * scalarSize, *accessor);
            }
        }
        return vectors;
    }

    const tinygltf::Model& _file;
    std::string _fault;
};

/// What a file's meshes, skins and clips hold, worked out from the file alone, so that it can be on the loader thread:
/// vertices, triangles, bind poses and keys. Each keeps the fault that working it out met, for the model's reading to
/// meet where it would have met it itself.
struct Decoded {
    struct Geometry {
        Mesh::Geometry geometry;
        std::vector<std::string> faults;  ///< By primitive.
        int users = 0;                    ///< The nodes that draw it; the last takes the geometry, the others a copy.
    };
    /// By mesh, and the bones of the skin it is drawn with.
    std::map<std::pair<int, size_t>, Geometry> meshes;
    struct Poses {
        std::vector<Mat4> poses;
        std::string fault;
    };
    // By the skin's index in the file; decode makes an entry for each skin, whether or not a node
    // uses it.
    std::map<int, Poses> skins;
    struct Keys {
        std::vector<AnimationTrack::Key> keys;
        std::string fault;
    };
    /// By clip and channel.
    using Tracks = std::map<std::pair<size_t, size_t>, Keys>;
    // A channel that animates "weights", or whose sampler does not exist, has no entry here, so a
    // lookup must allow for none.
    Tracks tracks;
};

/// The bones of the skin that a node's mesh is drawn with, as the model's reading takes them.
size_t boneCountOf(const tinygltf::Model& file, const tinygltf::Node& node) {
    // Decoder and Reader both build their key into Decoded::meshes with this count, so the two
    // must go on agreeing: addRenderer looks the key up with at(), which throws if it is missing.
    // A skin index that is out of range counts as no skin.
    return node.skin >= 0 && size_t(node.skin) < file.skins.size() ? file.skins[size_t(node.skin)].joints.size() : 0;
}

// Uses the inherited _fault as scratch: it is cleared before each primitive, skin and channel,
// then moved into that piece's entry, so a fault in one piece does not mark another.
class Decoder : Accessors {
public:
    using Accessors::Accessors;

    Decoded decode() {
        Decoded decoded;
        // Goes through all the nodes of the file, in the scene or not. A fault in a mesh that only
        // nodes outside the scene draw is stored but not raised by the Reader.
        for (const tinygltf::Node& node : _file.nodes) {
            if (node.mesh < 0 || size_t(node.mesh) >= _file.meshes.size())
                continue;
            const size_t bones = boneCountOf(_file, node);
            // The bone count is part of the key because it decides what readVertices reads and
            // checks: at 0 it skips weights and joints, otherwise joints must lie below it. Two
            // nodes with the same mesh and equally large skins share one decoding.
            const auto [place, isNew] = decoded.meshes.try_emplace({node.mesh, bones});
            ++place->second.users;
            // A repeated pair only adds a user. With too many bones the entry stays empty;
            // addRenderer refuses such a skin before it looks at the geometry.
            if (!isNew || bones > Mesh::MaxBones)
                continue;
            for (const tinygltf::Primitive& primitive : _file.meshes[size_t(node.mesh)].primitives) {
                _fault.clear();
                addPart(primitive, bones, place->second.geometry);
                place->second.faults.push_back(std::move(_fault));
            }
        }
        for (size_t skin = 0; skin < _file.skins.size(); ++skin) {
            _fault.clear();
            std::vector<Mat4> poses = bindPoses(_file.skins[skin]);
            decoded.skins[int(skin)] = {std::move(poses), std::move(_fault)};
        }
        for (size_t clip = 0; clip < _file.animations.size(); ++clip) {
            const tinygltf::Animation& animation = _file.animations[clip];
            for (size_t channel = 0; channel < animation.channels.size(); ++channel) {
                const tinygltf::AnimationChannel& source = animation.channels[channel];
                // Skipped without a fault here: readClip looks the sampler up again and raises the
                // fault for a missing one, and addTrack passes over "weights".
                if (source.sampler < 0 || size_t(source.sampler) >= animation.samplers.size() ||
                    source.target_path == "weights")
                    continue;
                _fault.clear();
                std::vector<AnimationTrack::Key> keys =
                    readKeys(source, animation.samplers[size_t(source.sampler)], animation.name);
                decoded.tracks[{clip, channel}] = {std::move(keys), std::move(_fault)};
            }
        }
        return decoded;
    }

private:
    // Reads the attributes one by one into a common list of vertices. An attribute that the
    // primitive lacks leaves its field as MeshVertex sets it up.
    std::vector<MeshVertex> readVertices(const tinygltf::Primitive& primitive, size_t boneCount) {
        std::vector<MeshVertex> vertices;
        const auto read = [&](const char* name, auto store) {
            const auto attribute = primitive.attributes.find(name);
            if (attribute == primitive.attributes.end())
                return;
            const std::vector<Vec4> values = readVectors(attribute->second);
            // The first attribute that holds values sets the number of vertices, and those read
            // after it must match it.
            if (vertices.empty())
                vertices.resize(values.size());
            if (values.size() != vertices.size())
                return fail(fmt::format("{} does not have one value for each vertex", name));
            for (size_t i = 0; i < values.size(); ++i)
                store(vertices[i], values[i]);
        };
        read("POSITION", [](MeshVertex& vertex, Vec4 value) { vertex.position = mirrored(Vec3(value)); });
        read("NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.normal = mirrored(Vec3(value)); });
        read("TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.uv = value; });
        // A colour of three components has alpha 1, from the padding that readVectors gives.
        read("COLOR_0", [](MeshVertex& vertex, Vec4 value) { vertex.color = toRgba8(fromLinear(value)); });
        if (boneCount == 0)
            return vertices;
        read("WEIGHTS_0", [](MeshVertex& vertex, Vec4 value) { vertex.weights = value; });
        read("JOINTS_0", [&](MeshVertex& vertex, Vec4 value) {
            for (int i = 0; i < value.length(); ++i) {
                // Written as a negated "in range" so that NaN, possible in a float accessor, fails
                // as well. All four joints are checked, even those whose weight is 0. The return
                // leaves only this vertex's store; reading goes on with the fault noted.
                if (!(value[i] >= 0 && value[i] < float(boneCount)))
                    return fail("a vertex names a bone that its skin lacks");
                // The cast comes after the range check, and decode lets no bone count above
                // Mesh::MaxBones get this far.
                vertex.bones[size_t(i)] = uint8_t(value[i]);
            }
        });
        return vertices;
    }

    // Appends one primitive to the geometry shared by its whole mesh. Each good primitive becomes
    // one part, in file order, which is also the order in which addRenderer lists the materials.
    void addPart(const tinygltf::Primitive& primitive, size_t boneCount, Mesh::Geometry& geometry) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            return fail("a mesh is not made of triangles");
        const std::vector<MeshVertex> vertices = readVertices(primitive, boneCount);
        // Taken before the vertices are appended, since a primitive's indices count from its own
        // first vertex. If earlier primitives brought 24 vertices, index 3 of this one becomes 27.
        const auto firstVertex = uint32_t(geometry.vertices.size());
        const size_t firstIndex = geometry.indices.size();
        geometry.vertices.insert(geometry.vertices.end(), vertices.begin(), vertices.end());
        // Without indices, each three vertices in a row are a triangle, so the indices simply
        // count up.
        if (primitive.indices < 0) {
            for (uint32_t i = 0; i < vertices.size(); ++i)
                geometry.indices.push_back(firstVertex + i);
        } else {
            for (const Vec4& index : readVectors(primitive.indices)) {
                // Checked against this primitive's own vertices, not the whole mesh, so that no
                // triangle reaches into another part.
                if (!(index.x >= 0 && index.x < float(vertices.size())))
                    return fail("a triangle names a vertex that its mesh lacks");
                geometry.indices.push_back(firstVertex + uint32_t(index.x));
            }
        }
        geometry.parts.push_back({firstIndex, geometry.indices.size() - firstIndex});
    }

    std::vector<Mat4> bindPoses(const tinygltf::Skin& skin) {
        // A skin that gives no matrices keeps the identity for each bone.
        std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<Vec4> columns = readVectors(skin.inverseBindMatrices);
            // Four columns make one matrix: two bones need 8, and bone 1 takes columns 4 to 7.
            // Columns beyond those needed are ignored.
            if (columns.size() < 4 * poses.size()) {
                fail("a skin has fewer bind matrices than bones");
                return {};
            }
            for (size_t i = 0; i < poses.size(); ++i)
                poses[i] = mirrored(Mat4(columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]));
        }
        return poses;
    }

    // Turns one channel into keys in the game's space. Rotations and positions are mirrored; other
    // values, such as scales, are taken as they are.
    std::vector<AnimationTrack::Key> readKeys(const tinygltf::AnimationChannel& channel,
                                              const tinygltf::AnimationSampler& sampler, const std::string& clip) {
        const std::string field = channel.target_path == "translation" ? "position" : channel.target_path;
        const bool isQuaternion = field == "rotation";
        // A spline has a tangent on either side of each value; its keys are joined by straight lines here.
        const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> times = readVectors(sampler.input);
        const std::vector<Vec4> values = readVectors(sampler.output);
        // Also catches a failed read of either accessor, which gives an empty list; the text noted
        // by that read is kept. Past this check, the indexing below stays within `values`.
        if (times.empty() || values.size() != times.size() * valuesPerKey) {
            fail(fmt::format("a track of \"{}\" does not have a value for each time", clip));
            return {};
        }
        std::vector<AnimationTrack::Key> keys;
        keys.reserve(times.size());
        for (size_t key = 0; key < times.size(); ++key) {
            // Picks the value itself from a spline's three entries of in-tangent, value and
            // out-tangent: key 2 reads 2 * 3 + 1 = 7. With one entry per key, 1 / 2 is 0 and key 2
            // reads entry 2.
            Vec4 value = values[key * valuesPerKey + valuesPerKey / 2];
            if (isQuaternion) {
                const Quat rotation = toRotation(value);
                value = {rotation.x, rotation.y, rotation.z, rotation.w};
            } else {
                value = Vec4(field == "position" ? mirrored(Vec3(value)) : Vec3(value), 0);
            }
            // Only "STEP" holds a value until the next key; both linear and spline samplers become
            // Linear.
            keys.push_back({times[key].x, value, sampler.interpolation == "STEP" ? Ease::Step : Ease::Linear});
        }
        return keys;
    }
};

/// Turns a parsed file into a Model. After a fault it reads on harmlessly, and the result is thrown away.
class Reader : Accessors {
public:
    Reader(const tinygltf::Model& file, Decoded& decoded, std::string_view path)
        : Accessors(file), _decoded(decoded), _path(path) {}

    // The order matters: materials look up _images, renderers look up _materials, and bones and
    // clips look up _objects, so each list is filled before the step that reads it.
    std::unique_ptr<Model> read() {
        for (const tinygltf::Image& image : _file.images)
            _images.push_back(readImage(image));
        for (const tinygltf::Material& material : _file.materials)
            _materials.push_back(readMaterial(material));

        auto root = std::make_unique<SceneObject>(std::filesystem::path(_path).stem());
        // Sized before addNodes runs, which holds references into the list while it recurses. An
        // entry still null afterwards is a node outside the scene.
        _objects.resize(_file.nodes.size());
        // The parser leaves defaultScene at -1 when the file names none; the first scene is then
        // used. A file with no scene at all is a fault.
        if (const auto* scene = at(_file.scenes, std::max(_file.defaultScene, 0), "scene"))
            addNodes(scene->nodes, *root);
        // A pass of its own after the whole tree stands, because a skin may name joints that come
        // later than the node it is on.
        for (size_t node = 0; node < _objects.size(); ++node)
            if (_objects[node] && _file.nodes[node].mesh >= 0)
                addRenderer(_file.nodes[node], *_objects[node]);
        for (size_t clip = 0; clip < _file.animations.size(); ++clip)
            readClip(clip);

        // The one place where a fault is reported, so a file gives at most one problem however
        // many were met. On a fault, the tree and the parts made so far are destroyed with their
        // owners.
        if (_fault.empty())
            return std::make_unique<Model>(std::move(root), std::move(_parts));
        Problems::report("{}: {}", _path, _fault);
        return nullptr;
    }

private:
    template <class T>
    Ref<T> keep(std::unique_ptr<T> part, const std::string& name) {
        // The reference is taken before the pointer is moved into _parts; the part itself stays
        // where it is, so the reference holds.
        const Ref<T> kept = part.get();
        part->setName(name);
        _parts.push_back(std::move(part));
        return kept;
    }

    Ref<Texture> readImage(const tinygltf::Image& image) {
        if (auto texture = Texture::fromFile(image.image))
            return keep(std::move(texture), image.name);
        // The image is added to _images only after this returns, so the list's size is this
        // image's index. The null answer is added too, which keeps later images at their own
        // indices.
        fail(fmt::format("image {} is not a picture held in the file", _images.size()));
        return nullptr;
    }

    // Goes from texture to image in two steps, as materials name textures and textures name
    // images. A negative index means that the material has no such texture, which is no fault.
    Ref<Texture> textureAt(int index) {
        const auto* texture = index < 0 ? nullptr : at(_file.textures, index, "texture");
        const auto* image = texture ? at(_images, texture->source, "image") : nullptr;
        return image ? *image : nullptr;
    }

    Ref<Material> readMaterial(const tinygltf::Material& source) {
        const bool isLit = !source.extensions.contains("KHR_materials_unlit");
        const Value extras = toValue(source.extras);
        const auto material = keep(std::make_unique<Material>(isLit ? Shader::lit() : Shader::unlit()), source.name);
        const auto& surface = source.pbrMetallicRoughness;
        // The game sets "_BaseColor" to tint and fade, so the model's own colour goes into "_Color".
        material->setColor(fromLinear(toVec4(surface.baseColorFactor, Vec4(1))));
        material->setMainTexture(textureAt(surface.baseColorTexture.index));
        // Glossiness is the opposite of roughness: a roughness of 0.25 gives 0.75.
        material->setFloat(Property::Glossiness, 1 - float(surface.roughnessFactor));
        material->setColor(Property::EmissionColor, fromLinear(toVec4(source.emissiveFactor, {0, 0, 0, 1})));
        material->setTexture(Property::EmissionMap, textureAt(source.emissiveTexture.index));
        material->setInt(Property::Cull, toUnderlying(source.doubleSided ? CullMode::Off : CullMode::Back));
        material->setFloat(Property::Cutoff, float(source.alphaCutoff));
        // A material whose extras name a shader gets no rendering mode from alphaMode here.
        if (!extras.find("shader")) {
            const RenderingMode unblended = source.alphaMode == "MASK" ? RenderingMode::Cutout : RenderingMode::Opaque;
            material->setRenderingMode(source.alphaMode == "BLEND" ? RenderingMode::Fade : unblended);
        }
        // Comes last, so that fields given in the extras override what was set from the standard
        // glTF properties above. Keys that are unknown are let through, but a value that cannot be
        // read fails the model with the first error.
        if (extras.isObject()) {
            FieldReader reader(fmt::format("material \"{}\"", source.name));
            reader.allowsUnknownKeys = true;
            if (!reader.readObject(extras, *material))
                fail(reader.errors().front());
        }
        return material;
    }

    // Each primitive without a material gets a new default one of its own, not a shared one.
    Ref<Material> materialAt(int index) {
        if (index < 0)
            return keep(std::make_unique<Material>(Shader::lit()), "default");
        const auto* material = at(_materials, index, "material");
        return material ? *material : nullptr;
    }

    void addNodes(const std::vector<int>& indices, SceneObject& parent) {
        for (int index : indices) {
            const tinygltf::Node* node = at(_file.nodes, index, "node");
            if (!node)
                return;
            Ref<SceneObject>& object = _objects[size_t(index)];
            // An object already made here means a second parent or a cycle. As the entry is filled
            // before the children are visited, a node listed as its own child is caught here
            // instead of recursing without end.
            if (object)
                return fail(fmt::format("node {} has two parents", index));
            const std::string name = node->name.empty() ? fmt::format("Node{}", index) : node->name;
            object = parent.adopt(std::make_unique<SceneObject>(name));
            setPose(*node, *object);
            addNodes(node->children, *object);
        }
    }

    static void setPose(const tinygltf::Node& node, SceneObject& object) {
        Vec3 position = toVec4(node.translation, Vec4(0));
        Quat rotation = toRotation(toVec4(node.rotation, {0, 0, 0, 1}));
        Vec3 scale = toVec4(node.scale, Vec4(1));
        // A matrix replaces the separate translation, rotation and scale. The rotation read from
        // it is still in glTF's space and is mirrored here, whereas toRotation above has mirrored
        // already; the position is mirrored once for both, below.
        if (node.matrix.size() == 16) {
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(Mat4(glm::make_mat4(node.matrix.data())), scale, rotation, position, skew, perspective);
            rotation = mirrored(rotation);
        }
        object.setLocalPosition(mirrored(position));
        object.setLocalRotation(rotation);
        object.setLocalScale(scale);
    }

    void addRenderer(const tinygltf::Node& node, SceneObject& object) {
        const auto* source = at(_file.meshes, node.mesh, "mesh");
        const auto* skin = node.skin < 0 ? nullptr : at(_file.skins, node.skin, "skin");
        if (!source)
            return;
        // Must come before the geometry is looked up, since decode leaves it empty for a skin with
        // too many bones.
        if (skin && (skin->joints.empty() || skin->joints.size() > Mesh::MaxBones))
            return fail(fmt::format("the skin of \"{}\" must have 1 to {} bones", node.name, Mesh::MaxBones));

        const Ref<MeshRenderer> renderer =
            skin ? Ref<MeshRenderer>(object.addComponent<SkinnedMeshRenderer>()) : object.addComponent<MeshRenderer>();
        Decoded::Geometry& decoded = _decoded.meshes.at({node.mesh, boneCountOf(_file, node)});
        for (size_t primitive = 0; primitive < source->primitives.size(); ++primitive) {
            if (primitive < decoded.faults.size() && !decoded.faults[primitive].empty())
                fail(decoded.faults[primitive]);
            renderer->sharedMaterials.push_back(materialAt(source->primitives[primitive].material));
        }
        // Each node gets a Mesh of its own, since bind stores the skin's poses in it. With three
        // users the count goes 2, 1, 0: two copies, then a move. Nodes outside the scene were
        // counted too, so where there are some the last drawn node also copies.
        Mesh::Geometry geometry = --decoded.users > 0 ? decoded.geometry : std::move(decoded.geometry);
        renderer->sharedMesh = keep(std::make_unique<Mesh>(std::move(geometry)), source->name);
        if (skin)
            bind(node.skin, *skin, *renderer.as<SkinnedMeshRenderer>());
    }

    // Needs the renderer's sharedMesh to be set already, as the bounds come from it and the poses
    // go into it.
    void bind(int index, const tinygltf::Skin& skin, SkinnedMeshRenderer& renderer) {
        const Decoded::Poses& decoded = _decoded.skins.at(index);
        if (!decoded.fault.empty())
            return fail(decoded.fault);
        std::vector<Mat4> poses = decoded.poses;
        for (int joint : skin.joints)
            if (const auto* bone = at(_objects, joint, "node"))
                renderer.bones.push_back(*bone);
        // Stops on any fault so far, also one from elsewhere in the file, since the bones or the
        // mesh may then be incomplete. Past this there is at least one bone and one pose, which
        // front() needs: addRenderer refused empty skins.
        if (!_fault.empty())
            return;
        renderer.rootBone = renderer.bones.front();
        // The first pose takes the mesh's space to that of the first bone, which is the root bone,
        // so the bounds are given relative to it.
        renderer.localBounds = renderer.sharedMesh->bounds().transformed(poses.front());
        renderer.sharedMesh->setBindPoses(std::move(poses));
    }

    void addTrack(const tinygltf::AnimationChannel& channel, Decoded::Tracks::iterator decoded, AnimationClip& clip) {
        const auto* target = at(_objects, channel.target_node, "node");
        // A target index that does not exist is a fault, but a node outside the scene has a null
        // object and its channel is dropped quietly.
        if (!target || !*target || channel.target_path == "weights" || decoded == _decoded.tracks.end())
            return;
        if (!decoded->second.fault.empty())
            return fail(decoded->second.fault);
        AnimationTrack track;
        track.path = (*target)->getObjectName();
        // The same renaming as in readKeys, which mirrored the keys according to this field; the
        // two must be changed together.
        track.field = channel.target_path == "translation" ? "position" : channel.target_path;
        track.isQuaternion = track.field == "rotation";
        track.keys = std::move(decoded->second.keys);
        clip.addTrack(std::move(track));
    }

    void readClip(size_t index) {
        const tinygltf::Animation& animation = _file.animations[index];
        const Ref<AnimationClip> clip = keep(std::make_unique<AnimationClip>(), animation.name);
        const Value extras = toValue(animation.extras);
        clip->setLength(extras["length"].asFloat());
        clip->setLooping(extras["loop"].asBool());
        for (const Value& event : extras["events"].items())
            clip->addEvent({event["time"].asFloat(), event["name"].asString(), event["text"].asString(),
                            event["number"].asFloat()});
        for (size_t channel = 0; channel < animation.channels.size(); ++channel)
            if (at(animation.samplers, animation.channels[channel].sampler, "sampler"))
                addTrack(animation.channels[channel], _decoded.tracks.find({index, channel}), *clip);
    }

    Decoded& _decoded;
    std::string_view _path;
    std::vector<std::unique_ptr<Asset>> _parts;
    // By their index in the file.
    std::vector<Ref<Texture>> _images;
    std::vector<Ref<Material>> _materials;
    std::vector<Ref<SceneObject>> _objects;
};

/// A file parsed and what it holds worked out, or why it is not one.
struct Parsed {
    // Shared pointers make a Parsed copyable, as std::any requires, without copying the model.
    // Copies share one Decoded, so building from one of them uses up the others as well.
    std::shared_ptr<const tinygltf::Model> file;
    /// Taken by the model made of it: its geometry moves into the meshes.
    std::shared_ptr<Decoded> decoded;
    // The parser's message, set only when `file` is null. Faults in the contents are kept in
    // `decoded` instead.
    std::string error;
};

Parsed parse(ByteView bytes) {
    tinygltf::TinyGLTF parser;
    // Set before loading, as the parser hands over each image during the load. The encoded bytes
    // that it keeps are what readImage gives to Texture::fromFile.
    parser.SetImageLoader(keepImageFile, nullptr);
    parser.SetFsCallbacks({});
    auto file = std::make_shared<tinygltf::Model>();
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(file.get(), &error, &warning, bytes.data(), unsigned(bytes.size())))
        return {nullptr, nullptr, std::move(error)};
    auto decoded = std::make_shared<Decoded>(Decoder(*file).decode());
    return {std::move(file), std::move(decoded), {}};
}

// Reports a file that did not parse here rather than in parse, so that the first half only carries
// its error along and leaves reporting to the second.
std::unique_ptr<Model> build(const Parsed& parsed, std::string_view path) {
    if (!parsed.file) {
        Problems::report("{}: not a binary glTF model: {}", path, trim(parsed.error));
        return nullptr;
    }
    return Reader(*parsed.file, *parsed.decoded, path).read();
}

}  // namespace

std::unique_ptr<Model> readModel(ByteView bytes, std::string_view path) {
    return build(parse(bytes), path);
}

// The path is not needed yet: it serves for naming the model and for reporting problems, both done
// in the second half.
std::any parseAhead(ByteView bytes, std::string_view) {
    return parse(bytes);
}

// Takes only what parseAhead returned; an any that holds another type makes the cast throw
// std::bad_any_cast.
std::unique_ptr<Model> readModel(const std::any& parsed, std::string_view path) {
    return build(std::any_cast<const Parsed&>(parsed), path);
}

}  // namespace tide::gltf
