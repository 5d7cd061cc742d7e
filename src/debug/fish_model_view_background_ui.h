#pragma once

#include <vector>

#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"

namespace tide {

class RawImage;
class Texture;

/// The picture behind a fish viewer's model. Each press shows the next of its pictures; an empty entry shows none.
class FishModelViewBackgroundUI final : public FwAnimUIBase {
public:
    void nextBackground();
    /// An index outside the list is ignored.
    void changeBackground(int index);
    int getBackgroundIndex() const { return _bgIndex.getIndex(); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void show();

    Ref<RawImage> _bgRawImage;
    std::vector<Ref<Texture>> _bgTextures;
    FwIndex _bgIndex{0, true};
};

}  // namespace tide
