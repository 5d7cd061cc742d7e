#pragma once

#include <map>

#include "framework/media/render/fw_light.h"
#include "framework/scene/fw_connect_messages.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// Makes lights by name, takes over those of loaded scenes, and removes them all at a change of screen.
class FwLightManager final : public FwScriptSingletonBase<FwLightManager> {
public:
    /// The new light reaches no layer until it is given a culling mask. Null when the name is taken.
    Ref<FwLight> createLight(const std::string& name);
    bool removeLight(const std::string& name);
    Ref<FwLight> getCreatedLight(const std::string& name) const;

    void setLightEnable(const std::string& name, bool enable);
    void setAllCreatedLightEnable(bool enable);

    /// Destroys every light that is not resident, and forgets all names.
    void destroyAllCreatedLight();
    void resetLight() { destroyAllCreatedLight(); }

private:
    void processAwake() override;
    void callbackObjectConnectMessage(FwLightConnectMessage& message);

    std::map<std::string, Ref<FwLight>> _createdLightDict;
};

}  // namespace tide
