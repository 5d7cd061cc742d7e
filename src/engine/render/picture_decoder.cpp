#include "engine/render/picture_decoder.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace tide {
namespace {

// A few, so that a screen's several atlases are ready together while the drawing threads still have cores.
constexpr int ThreadCount = 2;
/// Smaller pictures are quick to decode where they are drawn; decoded ahead as well, they raised the launch's peak by
/// some megabytes.
constexpr size_t SmallestAhead = 4 << 20;
/// A decoded picture not taken within this many frames is let go of, lest a picture loaded and never drawn keep it.
constexpr int64_t FramesHeld = 60;

size_t roomNow = 0;

}  // namespace

struct PictureDecoder::Job::Work {
    enum class State { Queued, Decoding, Done, Taken };

    Work(std::shared_ptr<const Bytes> file, size_t size, std::optional<Bitmap::Block> block)
        : file(std::move(file)), size(size), block(block) {}

    /// Decodes unless another thread has begun; the picture is then left for `take`.
    void decodeUnlessBegun() {
        {
            const std::scoped_lock lock(mutex);
            if (state != State::Queued)
                return;
            state = State::Decoding;
        }
        std::optional<Picture> decoded = decodeNow(*file, block);
        {
            const std::scoped_lock lock(mutex);
            picture = std::move(decoded);
            state = State::Done;
        }
        done.notify_all();
    }

    /// The pixels still held or to be held, for the room ahead.
    size_t heldSize() {
        const std::scoped_lock lock(mutex);
        return state == State::Taken || isLetGo ? 0 : size;
    }

    /// A picture decoded but not taken goes; whoever takes it decodes it then.
    void letGoIfDone() {
        const std::scoped_lock lock(mutex);
        if (state != State::Done)
            return;
        picture.reset();
        state = State::Queued;
        isLetGo = true;
    }

    const std::shared_ptr<const Bytes> file;
    const size_t size;
    const std::optional<Bitmap::Block> block;
    bool isLetGo = false;
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    std::optional<Picture> picture;
};

bool PictureDecoder::Job::isBegun() const {
    if (!_work)
        return false;
    const std::scoped_lock lock(_work->mutex);
    return !_work->isLetGo;
}

bool PictureDecoder::Job::isDone() const {
    if (!_work)
        return false;
    const std::scoped_lock lock(_work->mutex);
    return _work->state == Work::State::Done;
}

std::optional<PictureDecoder::Picture> PictureDecoder::Job::take() {
    if (!_work)
        return std::nullopt;
    const std::shared_ptr<Work> work = std::move(_work);
    std::unique_lock lock(work->mutex);
    if (work->state == Work::State::Queued) {
        work->state = Work::State::Taken;
        lock.unlock();
        return decodeNow(*work->file, work->block);
    }
    work->done.wait(lock, [&] { return work->state != Work::State::Decoding; });
    work->state = Work::State::Taken;
    return std::move(work->picture);
}

PictureDecoder& PictureDecoder::get() {
    return global<PictureDecoder>();
}

std::optional<PictureDecoder::Picture> PictureDecoder::decodeNow(ByteView file, std::optional<Bitmap::Block> block) {
    std::optional<Bitmap::Decoded> decoded = block ? Bitmap::decodeBlock(file, *block) : Bitmap::decodeInPlace(file);
    if (!decoded)
        return std::nullopt;
    const std::span<Rgba8> pixels = decoded->pixels();
    const bool isOpaque = std::ranges::all_of(pixels, [](Rgba8 pixel) { return pixel.a == UINT8_MAX; });
    premultiply(pixels);
    return Picture{std::move(*decoded), isOpaque};
}

PictureDecoder::PictureDecoder() {
    for (int thread = 0; thread < ThreadCount; ++thread)
        _threads.emplace_back([this] { run(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _queued.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

PictureDecoder::Job PictureDecoder::decode(std::shared_ptr<const Bytes> file, size_t size,
                                           std::optional<Bitmap::Block> block) {
    Job job;
    job._work = std::make_shared<Job::Work>(std::move(file), size, block);
    _held.push_back({job._work, _frame});
    if (Time::isLockstep()) {
        // Done before the frame goes on, as no thread can be counted on to be.
        job._work->decodeUnlessBegun();
        return job;
    }
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(job._work);
    }
    _queued.notify_one();
    return job;
}

PictureDecoder::Job PictureDecoder::decodeIfRoom(std::shared_ptr<const Bytes> file, size_t size) {
    if (!file || size < SmallestAhead || heldSize() + size > roomNow)
        return {};
    return decode(std::move(file), size);
}

size_t PictureDecoder::heldSize() {
    size_t size = 0;
    std::erase_if(_held, [&](const Held& held) {
        const std::shared_ptr<Job::Work> work = held.work.lock();
        if (work)
            size += work->heldSize();
        return !work;
    });
    return size;
}

void PictureDecoder::endFrame() {
    ++_frame;
    std::erase_if(_held, [&](const Held& held) {
        const std::shared_ptr<Job::Work> work = held.work.lock();
        if (work && held.since + FramesHeld <= _frame)
            work->letGoIfDone();
        return !work;
    });
}

void PictureDecoder::setRoomAhead(size_t size) {
    roomNow = size;
}

size_t PictureDecoder::roomAhead() {
    return roomNow;
}

void PictureDecoder::run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _queued.wait(lock, [&] { return _isStopping || !_queue.empty(); });
        if (_isStopping)
            return;
        // A job whose owner has let go of it is passed over.
        std::shared_ptr<Job::Work> work = _queue.front().lock();
        _queue.pop_front();
        lock.unlock();
        if (work)
            work->decodeUnlessBegun();
        work.reset();
        lock.lock();
    }
}

}  // namespace tide
