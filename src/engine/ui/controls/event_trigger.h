#pragma once

#include <map>

#include "engine/core/callback.h"
#include "engine/ui/pointer_handler.h"

namespace tide {

/// Hands pointer events to callbacks, one for each type.
class EventTrigger final : public PointerHandler {
public:
    using Entry = Callback<void(const PointerEvent&)>;

    /// Does nothing when the type has an entry already.
    void addEntry(PointerEventType type, Entry entry) { _entries.try_emplace(type, std::move(entry)); }

    bool handles(PointerEventType type) const override;
    void onPointer(const PointerEvent& event) override;

private:
    std::map<PointerEventType, Entry> _entries;
};

}  // namespace tide
