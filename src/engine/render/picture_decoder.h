#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/bitmap.h"

namespace tide {

/// Decodes pictures from files on threads of their own, so that the frame which first draws a picture finds its
/// pixels ready instead of decoding them itself.
class PictureDecoder {
public:
    /// A picture made ready to send: colour times alpha, top row first.
    struct Picture {
        Bitmap::Decoded decoded;
        bool isOpaque = false;
    };

    /// One picture on its way. Its owner may let go of it at any moment, decoded or not.
    class Job {
    public:
        /// Whether a picture is being decoded or held for its taker; not once it has been let go of.
        bool isBegun() const;
        bool isDone() const;
        /// The picture, once: waits for it while a thread decodes it, and decodes it here if none has begun.
        /// Nothing when the file is not a picture.
        std::optional<Picture> take();

    private:
        friend class PictureDecoder;
        struct Work;
        std::shared_ptr<Work> _work;
    };

    /// The one of the running game. Main thread only.
    static PictureDecoder& get();
    /// Decodes a picture, or only a block of it, and makes it ready, on the calling thread.
    static std::optional<Picture> decodeNow(ByteView file, std::optional<Bitmap::Block> block = std::nullopt);

    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    /// Waits for the pictures being decoded; those not begun are left to be decoded by whoever takes them.
    ~PictureDecoder();

    /// Queues a file: the oldest is decoded first. The job keeps the file. `size` is that of its pixels, in bytes.
    /// With a `block`, only that block of the picture is decoded and held.
    Job decode(std::shared_ptr<const Bytes> file, size_t size = 0, std::optional<Bitmap::Block> block = std::nullopt);
    /// Queues a large picture only just loaded, ahead of its first drawing, if the pictures decoded and not yet taken
    /// leave room for it within `roomAhead`; else nothing is begun.
    Job decodeIfRoom(std::shared_ptr<const Bytes> file, size_t size);
    /// The pixels of the pictures queued or decoded and not yet taken, in bytes.
    size_t heldSize();
    /// Counts a frame drawn; pictures decoded that nobody took within two seconds or so are let go of, and decoded
    /// again by whoever takes them.
    void endFrame();

    /// What pictures decoded ahead of their first drawing may hold, in bytes: set by the graphics device, none while
    /// nothing is drawn.
    static void setRoomAhead(size_t size);
    static size_t roomAhead();

private:
    struct Held {
        std::weak_ptr<Job::Work> work;
        int64_t since = 0;  ///< The frame in which it was queued.
    };

    void run();

    std::vector<Held> _held;
    int64_t _frame = 0;
    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<std::weak_ptr<Job::Work>> _queue;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace tide
