/*
 * Runs the menu as a small state machine over a tree of text pages. The load steps fetch the
 * screen and keep its text fields; after that each update runs the current state. Download loads
 * the save and then waits for the archives, and Update lets the pages work and writes their title
 * and contents to the screen. The screen and its texts may be missing, so each use of them is
 * guarded and the menu runs on without them. Debug text messages replace the medal line that is
 * written at load.
 */
#include "debug/developer_menu/developer_menu_scene_controller.h"

#include <fmt/format.h>

#include <charconv>

#include "debug/debug_messages.h"
#include "debug/develop_menu_ui.h"
#include "debug/developer_menu/dev_pages.h"
#include "engine/assets/assets.h"
#include "engine/platform/application.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/platform_bridges.h"

namespace tide {

TIDE_TYPE(DeveloperMenuSceneController);

namespace {

using TextType = DevelopMenuUI::TextType;

/// The build's time as the bake wrote it, in seconds since 1970; none when it is missing or no number.
std::optional<int64_t> readBuildTime() {
    // An absent stamp and an empty one both give none, so the caller leaves out the time line and
    // shows the version alone.
    const std::optional<Bytes> stamp = Assets::read(BuildTimestampInfo::GetFilePath());
    if (!stamp || stamp->empty())
        return std::nullopt;
    // std::from_chars works on a range of char, so the bytes are copied into a string first.
    const std::string text(stamp->begin(), stamp->end());
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Parsing stops at the first character that is no digit, so "1700000000" with a line break
    // after it still gives 1700000000. Text that starts with a letter, or a number too large for
    // 64 bits, sets the error and gives none.
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return seconds;
}

}  // namespace

// The page tree is made here and not in the header, which only declares DevPageTop.
DeveloperMenuSceneController::DeveloperMenuSceneController() : _developerMenu(std::make_unique<DevPageTop>()) {}

// Defined here because the unique_ptr must see the whole DevPageTop to delete it.
DeveloperMenuSceneController::~DeveloperMenuSceneController() = default;

// The states are registered before processUpdate runs the first of them, Download. Listening also
// starts here, before the texts exist, which is why the callback checks for its text.
void DeveloperMenuSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    _stateCtrl.registerState(State::Download, {this, &DeveloperMenuSceneController::stateDownload});
    _stateCtrl.registerState(State::Update, {this, &DeveloperMenuSceneController::stateUpdate});
    _stateCtrl.registerState(State::End, {this, &DeveloperMenuSceneController::stateEnd});
    listen(&DeveloperMenuSceneController::callbackDebugTextMessage);
}

void DeveloperMenuSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    _assetRequestPack.setup(DevelopMenuUI::ResourceDatas());
}

bool DeveloperMenuSceneController::processPreLoadWait() {
    // processLoad makes the screen from this pack, so loading is held until the pack is done as
    // well as the base.
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone();
}

void DeveloperMenuSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    // Index 0 is the first entry of the resource list given to setup.
    _screen = _assetRequestPack.instantiateUI<DevelopMenuUI>(0, CanvasType::Main);
    if (_screen) {
        _menuTitleText = _screen->getText(TextType::Title);
        _menuContentText = _screen->getText(TextType::Content);
        _buildInfoText = _screen->getText(TextType::BuildInfo);
        _debugInfoText = _screen->getText(TextType::DebugInfo);
        _screen->setText(TextType::Guide, "");
    }
    // Must follow the lookup of the texts above: without _buildInfoText it writes nothing.
    setupBuildInfo();
    // Which purse the medals are in follows the tutorial's state, which the title sets up when this menu is not in its
    // place: without it a player past the tutorial would be shown the lessons' medals.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->initialize();
    if (_debugInfoText)
        _debugInfoText->setText(playerMedalText());
}

bool DeveloperMenuSceneController::processLoadWait() {
    // Without a screen there is no script to wait for; the test lets the scene go on instead of
    // waiting without end.
    return FwSceneControllerBase::processLoadWait() && (!_screen || _screen->isScriptReady());
}

void DeveloperMenuSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (const Ref<FwInputManager> input = FwInputManager::Instance()) {
        // Asked of a console's pads; they change nothing here.
        constexpr auto SupportedStyles = static_cast<FwInputDef::PadStyle>(30);
        input->setHoldType(FwInputDef::PadHoldType::Horizontal);
        input->setSupportedStyleSet(SupportedStyles);
    }
}

void DeveloperMenuSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
}

void DeveloperMenuSceneController::stateDownload() {
    constexpr int LoadSave = 0;
    constexpr int BindPak = 1;
    // One step runs per update, so the save is loaded in one frame and the archives are first
    // asked about two frames later. The default step is repeated until they are bound.
    switch (_stateCtrl.getStateStep()) {
        case LoadSave:
            AppSaveDataManager::LoadData();
            _stateCtrl.nextStep();
            break;
        case BindPak:
            // The archives were asked for at start-up; there is nothing more to bind.
            _stateCtrl.nextStep();
            break;
        default: {
            const Ref<FwAASFileLoader> loader = FwAASFileLoader::Instance();
            // With no loader there is nothing to wait for, and the menu opens at once.
            if (!loader || loader->isAllBinded())
                _stateCtrl.changeState(State::Update);
            break;
        }
    }
}

void DeveloperMenuSceneController::stateUpdate() {
    // The pages are updated before their texts are made, so the title and contents show what this
    // frame's update has left.
    _developerMenu->update();
    if (_menuTitleText)
        _menuTitleText->setText(fmt::format("[{0}]", _developerMenu->getPageTitle()));
    if (_menuContentText)
        _menuContentText->setText(_developerMenu->createPageContents());
    // Comes last, after this frame's texts are written.
    _developerMenu->updateWork();
}

void DeveloperMenuSceneController::setupBuildInfo() {
    if (!_buildInfoText)
        return;
    std::string info = "ver:" + Application::version();
    // The time goes on a second line, and that line is left out when the stamp cannot be read.
    if (const std::optional<int64_t> seconds = readBuildTime())
        info += "\ntime:" + BuildTimestampInfo::SecondsToString(*seconds);
    _buildInfoText->setText(info);
}

bool DeveloperMenuSceneController::callbackDebugTextMessage(DbgDeveloperMenuTextMessage& message) {
    // A message that comes before processLoad has found the text is dropped.
    if (_debugInfoText)
        _debugInfoText->setText(message.getText());
    return true;
}

}  // namespace tide
