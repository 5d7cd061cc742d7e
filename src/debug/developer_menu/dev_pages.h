#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/app_def.h"
#include "debug/menu/fw_debug_page.h"
#include "framework/util/fw_timer.h"

namespace tide {

class CloudSaveDataHandle;
class DevPageUserDataDebug;
enum class AdResult;

// The pages of the developer menu. Their titles and labels are the developers' own words and are not translated.

/// The first page: the screens to jump to, and the pages of tests.
class DevPageTop final : public FwDeveloperPage {
public:
    enum class PageItem {
        Starting,
        ArcadeFishing,
        Title,
        Home,
        FishModelViewer,
        SoundTest,
        AdTest,
        UserDataDebug,
        SaveDataDebug,
        CatchFishViewer,
        AndroidAlert,
        Count
    };

    DevPageTop();

    /// Makes the save one of a player past the tutorial, called `playername`, goes home and saves.
    static void startPlayer(const std::string& playername);
    /// What goes on while the pages are closed: the wait for the cloud. Once a frame.
    void updateWork();

protected:
    void onItemDecided(int itemIndex) override;

private:
    void goHome();

    DevPageUserDataDebug* _userDataPage = nullptr;
};

/// A play of any home stage, or a lesson.
class DevPageArcadeFishing final : public FwDeveloperPage {
public:
    static constexpr int StageCount = 12;

    DevPageArcadeFishing();
    /// The stage or lesson of a value of "StageID".
    ArcadeStageId getStageId(int value) const;

protected:
    std::optional<std::string> createPageItemValueStr(int itemIndex, int itemValue) override;
    void onItemDecided(int itemIndex) override;

private:
    std::vector<AppDef::StageIdx> _stageList;
};

/// Plays any advert of the table.
class DevPageAdTest final : public FwDeveloperPage {
public:
    static constexpr int AdCount = 10;

    DevPageAdTest();

protected:
    std::optional<std::string> createPageItemValueStr(int itemIndex, int itemValue) override;
    void onItemDecided(int itemIndex) override;

private:
    void onAdEnded(AdResult result);
};

/// Waits for one operation of the cloud, asked once a frame, and gives up after a while.
class CloudOperationWait {
public:
    enum class Outcome { Waiting, Succeeded, Failed, TimedOut };
    static constexpr float TimeOutSeconds = 30;

    void start(std::shared_ptr<CloudSaveDataHandle> handle);
    bool isWaiting() const { return _handle != nullptr; }
    /// The operation's end, once; Waiting before it and after.
    Outcome poll();
    /// The operation that has just ended, while its outcome is read.
    const CloudSaveDataHandle* ended() const { return _ended.get(); }

private:
    std::shared_ptr<CloudSaveDataHandle> _handle;
    std::shared_ptr<CloudSaveDataHandle> _ended;
    FwTimer _timeOut;
};

/// The medals, and the cloud copy of the save.
class DevPageUserDataDebug final : public FwDeveloperPage {
public:
    enum class Item { LoadData, DeleteData, MedalAdd, MedalSetMedal, SaveCloadData, LoadCloadData };
    static constexpr std::array<std::string_view, 2> AddText{"200", "1000"};
    static constexpr std::array<int, 2> AddMedal{200, 1000};
    static constexpr std::array<std::string_view, 2> SetText{"Reset", "Max"};

    DevPageUserDataDebug();
    /// Once a frame, open or not.
    void updateCloudWait();

protected:
    std::optional<std::string> createPageItemValueStr(int itemIndex, int itemValue) override;
    void onItemDecided(int itemIndex) override;

private:
    void startCloud(Item item);

    CloudOperationWait _cloudWait;
    Item _cloudItem = Item::SaveCloadData;
};

/// Three items that do nothing.
class DevPageSaveDataDebug final : public FwDeveloperPage {
public:
    DevPageSaveDataDebug();

protected:
    void onItemDecided(int itemIndex) override;
};

/// The system's alerts that the sounds and movies could not be installed.
class DevPageAndroidAlert final : public FwDeveloperPage {
public:
    DevPageAndroidAlert();

protected:
    void onItemDecided(int itemIndex) override;
};

/// "PlayerMedal : 500", for the menu's information line.
std::string playerMedalText();

}  // namespace tide
