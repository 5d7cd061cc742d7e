#pragma once

#include "data/catalogue.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/engine_test.h"

namespace tide {

/// An empty game with a save manager and a tutorial manager, and no tables until the test fills them.
class PlayerDataTest : public EngineTest {
protected:
    using Manager = AppSaveDataManager;

    PlayerDataTest() { addManagers(); }

    /// Quits without saving, and starts again on the same data folder.
    void relaunch() {
        restart();
        addManagers();
    }
    /// Lets the save be written, as the title screen does.
    static void acceptSave() { Manager::Instance()->SetIsLoadSuccess(true); }
    static void endTutorial() { openData().SetIsTutorialEnd(true); }

    /// Gives a table the rows of a JSON array's inside.
    template <class Table>
    static void fill(const std::string& rows) {
        Table::slot().initFromJson(R"({"records": [)" + rows + "]}");
    }

    static AppSaveData& graph() { return *Manager::getAppSaveData(); }
    static MobileComSaveData& player() { return *Manager::GetMobileComSaveData(); }
    static ArcadeComSaveData& arcade() { return *Manager::GetArcadeComSaveData(); }
    static AppGameOpenData& openData() { return *Manager::getAppGameOpenData(); }
    static TutorialManager& tutorial() { return *TutorialManager::Instance(); }

private:
    static void addManagers() {
        const Ref<SceneObject> root = SceneObject::create("Managers");
        root->addComponent<AppSaveDataManager>();
        root->addComponent<TutorialManager>();
    }
};

}  // namespace tide
