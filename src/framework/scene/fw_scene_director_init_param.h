#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "framework/system/fw_sys_def.h"

namespace tide {

/// The framework's own screens. The game numbers its screens from 3.
TIDE_ENUM(SysSceneDirectorType, int32_t, None = -1, Dummy, Sample, LocalizationTest);

/// Names a screen: a member of SysSceneDirectorType, or of the game's own enumeration.
class FwSceneDirectorType {
public:
    constexpr FwSceneDirectorType() = default;
    template <NamedEnum Type>
    constexpr FwSceneDirectorType(Type type) : _number(static_cast<int32_t>(type)) {}

    constexpr int32_t number() const { return _number; }
    constexpr bool operator==(const FwSceneDirectorType&) const = default;

private:
    int32_t _number = toUnderlying(SysSceneDirectorType::None);
};

/// Which screen comes next and how the change to it looks. A screen that must be told more derives its own.
class FwSceneDirectorInitParam {
public:
    using Ptr = std::shared_ptr<FwSceneDirectorInitParam>;

    explicit FwSceneDirectorInitParam(FwSceneDirectorType type) : _sceneDirectorType(type) {}
    FwSceneDirectorInitParam(const FwSceneDirectorInitParam&) = default;
    virtual ~FwSceneDirectorInitParam() = default;

    FwSceneDirectorType getSceneDirectorType() const { return _sceneDirectorType; }
    FwSceneDirectorType getPrevSceneDirectorType() const { return _prevSceneDirectorType; }
    void setPrevSceneDirectorType(FwSceneDirectorType type) { _prevSceneDirectorType = type; }

    // Parameters that take the place of these when the change starts.
    void setTransferSceneDirector(Ptr param) { _transferSceneDirector = std::move(param); }
    const Ptr& getTransferSceneDirector() const { return _transferSceneDirector; }
    bool existTransferSceneDirector() const { return _transferSceneDirector != nullptr; }

    // The mask. A forced one also replaces a mask that is still moving.
    void setSceneMask(FwSysDef::SceneMask mask) { _sceneMask = mask; }
    FwSysDef::SceneMask getSceneMask() const { return _sceneMask; }
    void setForceMaskChange(bool force) { _forceMaskChange = force; }
    bool getForceMaskChange() const { return _forceMaskChange; }

    // Assets whose labels contain one of these stay loaded through the change.
    void setTempDontDestroyPathList(std::vector<std::string> paths) {
        _tempDontDestroyObjectPathList = std::move(paths);
    }
    const std::vector<std::string>& getTempDontDestroyPathList() const { return _tempDontDestroyObjectPathList; }

private:
    FwSceneDirectorType _sceneDirectorType;
    FwSceneDirectorType _prevSceneDirectorType;
    Ptr _transferSceneDirector;
    FwSysDef::SceneMask _sceneMask = FwSysDef::SceneMask::Loading;
    std::vector<std::string> _tempDontDestroyObjectPathList;
    bool _forceMaskChange = false;
};

}  // namespace tide
