#pragma once

#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// The start-up gate of sound and movies: it is ready once their archives are in place and sound can be played.
class FwMiddlewareManager final : public FwScriptSingletonBase<FwMiddlewareManager> {
private:
    void processAwake() override;
    bool processLoadWait() override;
};

}  // namespace tide
