#include "engine/render/gl/side_thread.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <cstring>
#include <utility>

namespace tide::gl {

struct SideThread::Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext shared = EGL_NO_CONTEXT;   ///< The game's.
    EGLContext context = EGL_NO_CONTEXT;  ///< The thread's own, made by it.
};

namespace {

bool hasExtension(EGLDisplay display, const char* name) {
    const char* all = eglQueryString(display, EGL_EXTENSIONS);
    const size_t length = std::strlen(name);
    for (const char* at = all; at && (at = std::strstr(at, name)); at += length) {
        if ((at == all || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SideThread> SideThread::start() {
    // Only a context of EGL's can be made current on a thread without a surface of its own; a window's context of
    // another kind keeps all its work on the game thread.
    auto context = std::make_unique<Context>();
    context->display = eglGetCurrentDisplay();
    context->shared = eglGetCurrentContext();
    if (context->display == EGL_NO_DISPLAY || context->shared == EGL_NO_CONTEXT || eglQueryAPI() != EGL_OPENGL_ES_API ||
        !hasExtension(context->display, "EGL_KHR_surfaceless_context"))
        return nullptr;
    EGLint configId = 0;
    EGLint found = 0;
    eglQueryContext(context->display, context->shared, EGL_CONFIG_ID, &configId);
    const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(context->display, byId, &context->config, 1, &found) || found != 1)
        return nullptr;
    // The context itself is made by the thread, so that the game thread does not wait for it.
    return std::unique_ptr<SideThread>(new SideThread(std::move(context)));
}

SideThread::SideThread(std::unique_ptr<Context> context) : _context(std::move(context)) {
    _thread = std::thread([this] { work(); });
}

SideThread::~SideThread() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

bool SideThread::isReady() const {
    const std::lock_guard lock(_mutex);
    return _start == Start::Ready;
}

uint64_t SideThread::run(std::function<void()> work) {
    uint64_t ticket = 0;
    {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(work));
        ticket = ++_handed;
    }
    _changed.notify_all();
    return ticket;
}

void SideThread::waitFor(uint64_t ticket) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _done >= ticket || _start == Start::Failed; });
}

bool SideThread::isDone(uint64_t ticket) const {
    const std::lock_guard lock(_mutex);
    return _done >= ticket || _start == Start::Failed;
}

void SideThread::work() {
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    Context& made = *_context;
    if (eglBindAPI(EGL_OPENGL_ES_API))
        made.context = eglCreateContext(made.display, made.config, made.shared, version);
    const bool isCurrent =
        made.context != EGL_NO_CONTEXT && eglMakeCurrent(made.display, EGL_NO_SURFACE, EGL_NO_SURFACE, made.context);
    if (isCurrent)
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    {
        const std::lock_guard lock(_mutex);
        _start = isCurrent ? Start::Ready : Start::Failed;
    }
    _changed.notify_all();
    if (!isCurrent) {
        if (made.context != EGL_NO_CONTEXT)
            eglDestroyContext(made.display, made.context);
        eglReleaseThread();
        return;
    }
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] { return _isStopping || !_waiting.empty(); });
            if (_waiting.empty())
                break;
            next = std::move(_waiting.front());
            _waiting.pop_front();
        }
        next();
        // Done by the driver before the game's context is told, so that it may draw with what was made.
        glFinish();
        {
            const std::lock_guard lock(_mutex);
            ++_done;
        }
        _changed.notify_all();
    }
    eglMakeCurrent(made.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(made.display, made.context);
    eglReleaseThread();
}

}  // namespace tide::gl
