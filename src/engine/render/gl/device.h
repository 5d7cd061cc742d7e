#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/programs.h"
#include "engine/render/gpu_slot.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"

namespace tide::gl {

/// A surface to draw into that is not the screen: colour and depth, with one or several samples a pixel.
class Framebuffer {
public:
    /// Draws into `colorTexture`, or with none into storage of its own.
    Framebuffer(int width, int height, int samples, GLuint colorTexture = 0);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    GLuint id() const { return _id; }

private:
    void attachStorage(GLenum attachment, GLenum format, int width, int height, int samples);

    GLuint _id = 0;
    std::vector<GLuint> _storage;
};

/// A corner of a mesh's silhouette drawn with others: where it lies in its mesh, or where its bones put it, and which
/// of the draw's casters it belongs to.
struct ShadowVertex {
    Vec3 position;
    float caster = 0;  ///< Its mesh's place in the draw's table of ShadowCaster, which a float holds exactly.
};

/// What all the corners of one mesh's silhouette share, sent once for the mesh: what places it in the world (nothing
/// more for a skinned one), the one depth of the mesh and its colour. Laid out as the shader's table reads it.
struct ShadowCaster {
    Mat4 localToWorld{1};
    Vec4 color{1};
    Vec4 flatDepth{0};  ///< In x.
};
static_assert(sizeof(ShadowCaster) == 6 * sizeof(Vec4), "the shader's table packs its entries this tight");

/// Owns all that lives in the graphics context, and sends textures and meshes to it as they are first used.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Frees the copies of textures and meshes that are gone, starts the count of work afresh, and sends pictures that
    /// are coming back, unless the frame has worked long already: `secondsWorked` is the game thread's time on the
    /// cores in the frame before its drawing, 0 when not known.
    void beginFrame(double secondsWorked = 0);
    Graphics::Statistics statistics() const { return _statistics; }
    /// Lets go of the copies of pictures from files that the two frames after the next one do not draw: see Graphics.
    void releaseUnseenPictures();
    /// Begins decoding the pictures let go of that were sent just after this screen last came, and sends them as
    /// they are ready.
    void prepareScreen(const void* screen);
    /// Begins decoding a picture from a file that is not in the graphics memory, and sends it as it is ready, as one
    /// coming back with its screen.
    void sendAhead(const Texture& texture);
    /// For a picture that a cover hides now and that is seen when it lifts: one in the graphics memory counts as drawn,
    /// and one from a file that is not is sent ahead; one whose pixels are made as it is drawn, as a movie's, has them
    /// made and is sent, the first time.
    void keepAhead(const Texture& texture);
    bool isSendingAhead() const;
    int64_t framesBegun() const { return _frame; }
    bool isSent(const Texture& texture) const;
    size_t pictureMemory() const { return *_pictureSize; }

    const Program& useProgram(unsigned features);
    /// How a draw reads its picture, from the dearest to the cheapest for the CPU to draw.
    enum class Reading {
        AsItIs,         ///< Through the picture's smaller copies, if it is from a file.
        OneCopy,        ///< From one of its smaller copies alone, the one given: see copyReadAlone.
        LargestCopy,    ///< From its largest copy alone: see readsOnlyLargestCopy.
        TexelForPixel,  ///< One texel for each pixel, at its centre: see readsTexelForPixel.
    };
    /// `copy` is the smaller copy read by Reading::OneCopy, 1 for the first.
    void bindTexture(GLuint unit, const Texture& texture, bool repeats, Reading reading = Reading::AsItIs,
                     int copy = 0);
    /// How many smaller copies a picture from a file has in the graphics memory.
    static int smallerCopiesOf(const Texture& texture);
    GLuint framebufferOf(const Texture& target);
    static void setBlend(BlendMode mode);

    void drawBatch(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);

    /// Geometry gathered to be drawn in one call.
    struct Batch {
        BatchState state;
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        /// Boxes round the pixels of what each call gave, which geometry gathered after must not touch to join it.
        std::vector<Rect> boxes;
        bool isUnbounded = false;  ///< Part of it lies behind the eye, so it may touch anything.
        /// Some of it shrinks its picture enough to be read through the smaller copies.
        bool readsSmallerCopies = false;
    };
    /// Where painters gather their batches, kept from one painter to the next so that a frame need not allocate.
    struct BatchStorage {
        std::vector<Batch> batches;  ///< Those waiting to be drawn come first, in order.
        std::vector<ShadowVertex> shadowVertices;
        std::vector<uint32_t> shadowIndices;
        std::vector<ShadowCaster> shadowCasters;
        /// For the corners of the silhouette being gathered: where each lies on the screen, in pixels, and its place
        /// among shadowVertices, if it has one yet.
        std::vector<Vec2> cornersOnScreen;
        std::vector<uint32_t> cornerPlaces;
    };
    BatchStorage spareBatchStorage;
    void drawMeshPart(const Mesh& mesh, size_t part, std::span<const PosedVertex> pose);
    /// Silhouettes of up to ShadowCastersPerDraw meshes in one call.
    void drawShadows(std::span<const ShadowVertex> vertices, std::span<const uint32_t> indices,
                     std::span<const ShadowCaster> casters);

private:
    struct GpuTexture;
    struct GpuMesh;

    GpuTexture& send(const Texture& texture);
    /// Sends a movie's planes (Texture::Format::Planes): the brightness to the texture bound now, the colour to its
    /// own.
    void sendPlanes(GpuTexture& sent, const Texture& texture, const uint8_t* planes);
    GpuMesh& send(const Mesh& mesh);
    void letGoOfPicturesUnseenSince(int64_t since);
    void forgetGoneComingBack();
    void prepareComingBack();
    void sendComingBack(double secondsWorked);
    /// Makes the storage of a large picture coming back, for its rows to follow in bands; false when it is not decoded.
    bool beginBands(const std::shared_ptr<GpuTexture>& coming);
    /// Sends the next rows of the picture sent in bands, `rows` of them at most, or all that are left; once all are
    /// there, the copy is awake.
    void sendBand(int rows);
    void drawElements(size_t firstIndex, size_t count);
    /// Compiles one of the programs wanted soon, unless the frame has worked long already.
    void makeProgramAhead(double secondsWorked);

    Programs _programs;
    std::vector<std::shared_ptr<GpuResource>> _resources;
    GLuint _samplers[2][2] = {};      ///< By whether there are mipmaps, then by whether it repeats.
    GLuint _nearestSamplers[2] = {};  ///< By whether it repeats.
    /// Each reads one smaller copy alone, the first first, then by whether it repeats.
    GLuint _copySamplers[3][2] = {};
    std::unique_ptr<GpuMesh> _batchBuffers;
    std::unique_ptr<GpuMesh> _shadowBuffers;
    GLuint _poseBuffer = 0;
    GLuint _casterBuffer = 0;
    Graphics::Statistics _statistics;
    int64_t _frame = 0;
    /// What the pictures from files take in the graphics memory, their smaller copies with them.
    std::shared_ptr<size_t> _pictureSize = std::make_shared<size_t>(0);
    struct UnseenCheck {
        int64_t since = 0;  ///< Copies last drawn in this frame or before it are let go of...
        int64_t at = 0;     ///< ...as this frame begins.
    };
    std::vector<UnseenCheck> _unseenChecks;
    std::vector<const void*> _came;                        ///< The screens that came last, all in one frame...
    int64_t _cameAt = -1;                                  ///< ...this one.
    std::vector<std::shared_ptr<GpuTexture>> _comingBack;  ///< Being decoded, to be sent before they are drawn.
    struct Bands;
    std::unique_ptr<Bands> _bands;   ///< A large picture coming back that is being sent over several frames.
    int _framesHeldBack = 0;         ///< Frames in a row that worked too long to send them.
    int _framesStorageHeldBack = 0;  ///< Frames in a row that had worked too long to make an atlas's storage.
    /// Programs not yet wanted that are likely to be soon, to be compiled ahead in a light frame.
    std::vector<unsigned> _programsAhead;
};

}  // namespace tide::gl
