/*
 * Gives the sequencer tests a small game of their own: a temporary data directory with three
 * scenes, a Phaser prefab and a remote configuration, plus helpers that play through it. Each
 * module start is recorded in static maps keyed by build index, and the helpers read these to
 * learn which level was launched and when the next lobby begins. A test boots first, then passes a
 * lobby or enters the game scene and wins or loses there. Waiting is done by stepping frames up to
 * a limit, never by real time.
 */
#include "tests/framework/phaser/PhaserFixture.h"

#include <fstream>

#include "engine/core/Objects.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"
#include "framework/debug/DebugTypes.h"
#include "framework/phaser/PhaserTypes.h"
#include "framework/phaser/states/NormalMode.h"
#include "framework/screens/ScreensTypes.h"
#include "game/GameTypes.h"
#include "game/services/SceneTransfer.h"

namespace phasertest {

namespace fs = std::filesystem;

namespace {

// Replaces a file that already exists, which lets SetLevelsIndex be called again over the default
// written by the constructor.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The "%s" is a plain marker that ModuleScene replaces as text, not a format passed to printf, so
// the braces and quotes need no escaping.
constexpr const char* kModuleScene =
    R"({ "name": "%s", "objects": [{ "name": "Module", "components": [{ "type": "phasertest::TestModule" }] }] })";

std::string ModuleScene(const std::string& name) {
    std::string s = kModuleScene;
    s.replace(s.find("%s"), 2, name);
    return s;
}

}  // namespace

// The members last as long as this module, whereas the static maps also outlive a scene change.
// The helpers use the maps, because the module that took a start may be gone by the time they
// look.
void TestModule::InitModule(const std::vector<std::any>& parameters) {
    params = parameters;
    ++inits;
    const int index = engine::Scene(gameObject().scene()).buildIndex();
    ++s_starts[index];
    s_lastParams[index] = parameters;
}

// Stands in for the player's choice on the screen: it reports a finished process, with the given
// payload, to whoever listens to this screen.
void TestScreen::Answer(std::any payload) {
    DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish, std::move(payload)));
}

// These names must stay equal to the "type" strings in the scenes and the prefab that the
// constructor writes.
void RegisterTestTypes() {
    engine::RegisterComponent<TestModule>("phasertest::TestModule");
    engine::RegisterComponent<TestScreen>("phasertest::TestScreen");
}

PhaserFixture::PhaserFixture() {
    const fs::path d = _data.path();
    // The order of this list sets the build indexes: Start is 0, Game 1 and MergeLobby 2. Boot,
    // EnterGame and the lobby readers use those numbers directly, so a reordered list would break
    // them.
    Write(d / "build.json",
          R"({ "scenes": ["scenes/Start.json", "scenes/Game.json", "scenes/MergeLobby.json"] })");
    Write(
        d / "scenes" / "Start.json",
        R"({ "name": "Start", "objects": [{ "name": "Master", "components": [{ "type": "HyperFramework::Master" }] }] })");
    Write(d / "scenes" / "Game.json", ModuleScene("Game"));
    Write(d / "scenes" / "MergeLobby.json", ModuleScene("MergeLobby"));
    // The field references name a path inside the prefab and a component on it, so renaming a
    // child means changing both places. "Win" and "Lose" are also the names ScreenNamed searches
    // for.
    Write(d / "resources" / "Phaser.json", R"({
  "name": "Phaser",
  "components": [{ "type": "HyperFramework::Phaser::PhaserObj", "fields": {
      "_canvas": "@Phaser/Canvas:Canvas",
      "_blackCoverImage": "@Phaser/Canvas/Cover:Image",
      "_winScreen": "@Phaser/Canvas/Win:phasertest::TestScreen",
      "_loseScreen": "@Phaser/Canvas/Lose:phasertest::TestScreen",
      "_customOptionTemplate": "Debug/OptionsPanel" } }],
  "children": [{ "name": "Canvas", "components": [{ "type": "Canvas" }], "children": [
      { "name": "Cover", "components": [{ "type": "Image" }] },
      { "name": "Win", "components": [{ "type": "phasertest::TestScreen" }] },
      { "name": "Lose", "components": [{ "type": "phasertest::TestScreen" }] },
      { "name": "Transfer", "components": [{ "type": "SceneTransfer" }] } ] }]
})");
    Write(d / "resources" / "SO" / "FxDatabase.json",
          R"({ "type": "HyperFramework::Database::FxDatabase", "fields": { "_data": [] } })");
    // The real options panel and its widgets.
    fs::create_directories(d / "resources" / "Debug");
    // Copies the files of this one directory without descending, so it has to stay flat.
    for (const auto& file : fs::directory_iterator(RepositoryDataDir() / "resources" / "Debug"))
        fs::copy_file(file.path(), d / "resources" / "Debug" / file.path().filename());
    // An empty index list is the default; a test that needs other levels calls this again before
    // Boot.
    SetLevelsIndex(R"({"Indexes":[]})");
}

void PhaserFixture::SetUp() {
    EngineTest::SetUp();
    RegisterAllTypes();
    HyperFramework::UIScreens::RegisterScreensTypes();
    HyperFramework::RegisterDebugTypes();
    HyperFramework::RegisterPhaserTypes();
    RegisterTestTypes();
    // The maps are static and shared by the tests of one run. A start left over from an earlier
    // test would make Boot believe that its lobby had already begun.
    TestModule::s_starts.clear();
    TestModule::s_lastParams.clear();
    engine::DebugPanel::Instance().Clear();
}

// The index is JSON stored as a string inside other JSON, so its quotes and backslashes are
// escaped: {"Indexes":[]} becomes {\"Indexes\":[]}. Nothing else is escaped, so the argument must
// not contain line breaks or other control characters.
void PhaserFixture::SetLevelsIndex(const std::string& levelsIndex) {
    std::string escaped;
    for (char c : levelsIndex) {
        if (c == '"' || c == '\\') escaped.push_back('\\');
        escaped.push_back(c);
    }
    Write(_data.path() / "remote_config.json", R"({ "levels_index": ")" + escaped + R"(" })");
}

// The panel switch and the configuration delay are set before init and the first scene load, so a
// test has to choose both before calling this. A failed assertion here leaves just this function,
// and the caller carries on unless it checks for the failure.
void PhaserFixture::Boot() {
    engine::DebugPanel::Instance().SetEnabled(_debugPanel);
    Tessik::SetRemoteConfigDelay(_sdkDelay);
    Tessik::init(TessikConfig{});
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([this] { return LobbyInits() > 0; })) << "the first lobby never started";
}

bool PhaserFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

engine::Ptr<HyperFramework::Phaser::PhaserObj> PhaserFixture::phaser() const {
    return engine::FindObjectOfType<HyperFramework::Phaser::PhaserObj>();
}

// Null when no module is found in that scene, which the callers assert before using the result.
engine::Ptr<TestModule> PhaserFixture::Module(int buildIndex) const {
    for (auto& m : engine::FindObjectsOfType<TestModule>())
        if (engine::Scene(m->gameObject().scene()).buildIndex() == buildIndex) return m;
    return {};
}

namespace {
// Passes true to the search, unlike the module lookup: the screens are also needed before they
// have been shown, when their earlier showings are counted.
engine::Ptr<TestScreen> ScreenNamed(const char* name) {
    for (auto& s : engine::FindObjectsOfType<TestScreen>(true))
        if (s->gameObject().name() == name) return s;
    return {};
}
}  // namespace

engine::Ptr<TestScreen> PhaserFixture::WinScreen() const {
    return ScreenNamed("Win");
}
engine::Ptr<TestScreen> PhaserFixture::LoseScreen() const {
    return ScreenNamed("Lose");
}

int PhaserFixture::LobbyInits() const {
    // Uses find, because operator[] would insert an entry and cannot be called on a const path of
    // thought; a lobby that never started counts as 0.
    auto it = TestModule::s_starts.find(2);
    return it == TestModule::s_starts.end() ? 0 : it->second;
}

// The link is the second parameter. An empty result covers a lobby that never started, a list that
// is too short and a value of another type; the pointer form of any_cast gives null there and does
// not throw.
std::string PhaserFixture::LobbyLevel() const {
    auto it = TestModule::s_lastParams.find(2);
    if (it == TestModule::s_lastParams.end() || it->second.size() < 2) return {};
    const auto* link = std::any_cast<std::string>(&it->second[1]);
    return link ? *link : std::string();
}

// Returns -1 when there is no int in first place, which keeps a missing value apart from a real
// count of 0.
int PhaserFixture::LobbyPassCount() const {
    auto it = TestModule::s_lastParams.find(2);
    if (it == TestModule::s_lastParams.end() || it->second.empty()) return -1;
    const auto* n = std::any_cast<int>(&it->second[0]);
    return n ? *n : -1;
}

// Waits for normal mode and for the end of the scene transfer; having no overlay counts as
// finished. It needs a sequencer, so Boot comes first.
void PhaserFixture::Settle() {
    ASSERT_TRUE(StepUntil([&] {
        auto overlay = SceneTransfer::Instance();
        return dynamic_cast<HyperFramework::Phaser::States::NormalMode*>(phaser()->CurrentState()) !=
                   nullptr &&
               (overlay == nullptr || !overlay->IsTransferring());
    })) << "the scene never settled";
}

void PhaserFixture::PassLevel() {
    Settle();
    // The count is taken before the end is sent, so the wait needs a new start: after one lobby it
    // lasts until the second has begun.
    const int before = LobbyInits();
    auto lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    lobby->EndScene();
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; })) << "the next lobby never started";
}

void PhaserFixture::EnterGame() {
    Settle();
    // The subscript creates the entry with 0 on the first visit, so the wait then ends at the
    // first start of the game scene.
    const int before = TestModule::s_starts[1];
    // The lobby's start button does this.
    engine::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(StepUntil([&] { return TestModule::s_starts[1] > before; }))
        << "the game scene never started";
    // A module's start does not yet mean that the sequencer is in normal mode or that the transfer
    // is over, so the scene settles again before a test ends it.
    Settle();
}

// Needs the module of the game scene, so EnterGame comes first.
void PhaserFixture::WinLevel() {
    const int before = LobbyInits();
    auto game = Game();
    ASSERT_NE(game, nullptr);
    const std::size_t shown = WinScreen()->shown.size();
    game->EndScene(HyperFramework::Modules::EndModuleType::Win,
                   engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    // No frame is stepped between the end and this check: the screen has to be shown within the
    // EndScene call, and exactly once.
    ASSERT_EQ(WinScreen()->shown.size(), shown + 1) << "the win screen was not shown";
    WinScreen()->Answer(1);
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; })) << "the next lobby never started";
}

// Goes the same way as WinLevel, but the caller picks the answer, so one helper serves the
// different choices on the lose screen. Whatever is answered, a new lobby start has to follow.
void PhaserFixture::LoseLevel(std::any answer) {
    const int before = LobbyInits();
    auto game = Game();
    ASSERT_NE(game, nullptr);
    const std::size_t shown = LoseScreen()->shown.size();
    game->EndScene(HyperFramework::Modules::EndModuleType::Lose,
                   engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    ASSERT_EQ(LoseScreen()->shown.size(), shown + 1) << "the lose screen was not shown";
    LoseScreen()->Answer(std::move(answer));
    ASSERT_TRUE(StepUntil([&] { return LobbyInits() > before; })) << "the next lobby never started";
}

}  // namespace phasertest
