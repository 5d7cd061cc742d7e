/*
 * Boots the whole game and checks what the application does around its screens: saving on the way
 * to the background or on quitting, telling the player about save trouble, switching languages and
 * keeping resident content. SetUp boots the game before each test body, an Inbox then records the
 * messages sent from its making on, and changes go through the live option save data. Work that
 * spans frames is run to its end before its result is read.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "app/resident_content.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/platform/failure_switches.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/scene/fw_localization_test_scene.h"
#include "framework/ui/fw_ui_manager.h"
#include "framework/util/fw_file.h"
#include "messages/popup/popup_messages.h"
#include "messages/system/application_messages.h"
#include "player_data/packs/option_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

using FwLang::Lang;
using testing::ElementsAre;

/// Keeps every message of one class.
template <class Message>
struct Inbox : Object, std::vector<Message> {
    Inbox() {
        // Listening starts at construction, so a test makes its inbox before the step whose
        // messages it counts. Each message is copied in, in order of arrival, and can be read
        // after the sender is done.
        FwMessagingSystemManager::attachListener<Message>(
            {this, [this](Message& message) { this->push_back(message); }});
    }
};

class AppManagerTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        // As the title screen does, once it has accepted the save.
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    }

    static OptionComSaveData& options() { return *AppSaveDataManager::GetOptionComSaveData(); }

    // Both languages must be in the options before applyLangSetting is called. The switch finishes
    // over later frames, so a true result means it has ended and texts can be compared.
    bool switchTo(Lang text, Lang voice) {
        options().setLang(text);
        options().setVoiceLang(voice);
        root().applyLangSetting();
        return runUntil([] { return root().isFinishApplyLang(); });
    }
};

TEST_F(AppManagerTest, GoingToTheBackgroundSavesOnceAndComingBackDoesNot) {
    using Message = AppMobileApplicationStateMessage;
    Inbox<Message> heard;
    send(LifeCycleEvent::Background);
    // Removing the file here makes the later check meaningful: a save found after Foreground could
    // only have been written by coming back.
    EXPECT_TRUE(FwFile::deleteFile("savedata"));
    send(LifeCycleEvent::Foreground);
    EXPECT_FALSE(FwFile::existFile("savedata"));

    const auto is = [](Message::MsgType kind) { return testing::Field(&Message::msgType, kind); };
    using enum Message::MsgType;
    // ElementsAre wants exactly these three in this order, so a message sent twice fails the test
    // as well.
    EXPECT_THAT(heard, ElementsAre(is(StartSleep), is(QuitApplication), is(RecoverySleep)));
}

TEST_F(AppManagerTest, QuittingSavesAndTheNextStartAppliesTheStoredOptions) {
    options().setBGMVolume(25);
    options().setLang(Lang::Korean);
    // No save is asked for here: the two options reach the next start only if quitting stores
    // them. The volume is stored in percent, so 25 comes back as 0.25.
    restart();
    startGame();
    ASSERT_TRUE(bootInto());
    EXPECT_EQ(FwMwAudioManager::Instance()->getCategoryVolume(FwMwDef::SoundCategory::JINGLE), 0.25f);
    EXPECT_EQ(FwLang::getCurrentLang(), Lang::Korean);
}

TEST_F(AppManagerTest, ThePlayerIsToldWhenTheSaveCannotBeWritten) {
    Inbox<AppMobileCommonPopupUICtrlMessage> popups;
    platform().failures().set(Service::Storage, true);
    send(LifeCycleEvent::Background);
    // The switch goes back before the assertions, because a failing ASSERT_EQ leaves the test at
    // once and would skip it.
    platform().failures().set(Service::Storage, false);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0].popupParam.isSystemMode());
    EXPECT_NE(popups[0].popupParam.msgText, "");
}

TEST_F(AppManagerTest, ThePlayerHearsWhyTheSaveFailedAndWhereAnUnreadableOneWent) {
    Inbox<AppMobileCommonPopupUICtrlMessage> popups;
    FwFile::reportWriteFailure(Storage::Fault::NoRoom);
    FwFile::reportWriteFailure(Storage::Fault::ReadOnly);
    FwFile::reportWriteFailure(Storage::Fault::NotAFile);
    // onUnreadableKept hands back the callback, and the second pair of parentheses calls it with
    // the path the popup must mention.
    FwSaveDataManager::onUnreadableKept()("/data/savedata.unreadable-20270101-120000");
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_EQ(popups[0].popupParam.msgText, localText(TextGameMobile::Mobile_LackStorage_Text));
    EXPECT_EQ(popups[1].popupParam.msgText, localText("Ui_Save_ReadOnly_Text"));
    EXPECT_EQ(popups[2].popupParam.msgText, localText("Ui_Save_NotAFile_Text"));
    EXPECT_THAT(popups[3].popupParam.msgText, testing::HasSubstr("/data/savedata.unreadable-20270101-120000"));
    EXPECT_EQ(popups[3].popupParam.titleText, localText("Ui_Save_Unreadable_Title"));
}

TEST_F(AppManagerTest, EveryChangeOfLanguageReloadsTheTextsAndIsAnnounced) {
    Inbox<AppChangeLangMessage> changes;
    std::set<std::string> wordings;
    // Korean and Chinese have no archives of their own.
    for (const Lang lang : {Lang::AmericanEnglish, Lang::Korean, Lang::SimplifiedChinese, Lang::Japanese}) {
        ASSERT_TRUE(switchTo(lang, FwLang::convLang2VoiceLang(lang)));
        wordings.insert(localText(TextGameMobile::Mobile_LackStorage_Text));
    }
    // A set drops duplicates, so a language that kept the wording of another would leave fewer
    // than four entries.
    EXPECT_EQ(wordings.size(), 4u);
    // Four rounds give three announcements: the languages all differ, so only the first round can
    // ask for the one already in force, and that one stays silent.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(AppManagerTest, ResidentContentOutlivesScreensAndIsMadeAgainInANewLanguage) {
    Ref<FwLocalizationTestUI> panel;
    // Each setup() runs this again and points panel at the newest copy, which is why the first one
    // is kept apart in english.
    const auto setUp = [&](const FwAssetRequestPack& pack) {
        panel = pack.instantiateUI<FwLocalizationTestUI>(0, CanvasType::System);
        panel->setDontDestroyScript(true);
        return panel->getSceneObject();
    };
    ResidentContent residents({{{{"download/_res_/ui/LocalizationTest/Prefabs/Pf_LocalizationTest"}}, setUp}});
    residents.load();
    FwSceneDirectorInitParam next(SysSceneDirectorType::Sample);
    next.setSceneMask(FwSysDef::SceneMask::Black);
    ASSERT_TRUE(changeScreen(next) && residents.isLoaded());
    residents.setup();
    const Ref<FwLocalizationTestUI> english = panel;
    // The name is copied now because the panel itself is gone by the time the two are compared.
    const std::string englishName = english->getSceneObjectName();

    residents.unload();
    ASSERT_TRUE(switchTo(Lang::Japanese, Lang::AmericanEnglish));
    residents.load();
    ASSERT_TRUE(runUntil([&] { return residents.isLoaded(); }));
    residents.setup();
    // A Ref turns false once its object is destroyed, so this shows that unload removed the old
    // panel rather than leaving it beside the new one.
    EXPECT_FALSE(english);
    EXPECT_NE(panel->getSceneObjectName(), englishName);
}

}  // namespace
}  // namespace tide
