#pragma once

#include <memory>

namespace tide {

/// Something that lives in the graphics context. The device owns it.
struct GpuResource {
    virtual ~GpuResource() = default;
    bool isAbandoned = false;  ///< Its texture or mesh is gone: the device deletes it before the next frame.
};

/// Ties a texture or mesh to its copy in the graphics context, so that either may go first. A copy starts unsent.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) = delete;
    ~GpuSlot() { release(); }

    template <class T>
    T* get() const {
        return static_cast<T*>(_resource.lock().get());
    }
    void set(const std::shared_ptr<GpuResource>& resource) { _resource = resource; }
    void release() {
        if (auto resource = _resource.lock())
            resource->isAbandoned = true;
        _resource.reset();
    }

private:
    std::weak_ptr<GpuResource> _resource;
};

}  // namespace tide
