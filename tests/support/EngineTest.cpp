/*
 * Gives each test its own engine with a fixed seed, a temporary folder for persistent data and a
 * record of the log. The capture and the folder are members of the fixture, so they exist before
 * SetUp builds the engine and outlast TearDown, which destroys it. Time moves only when a test
 * calls Step.
 */
#include "tests/support/EngineTest.h"

#include <atomic>
#include <random>

#include "engine/scene/ComponentRegistry.h"

namespace engine::testing {

LogCapture::LogCapture() {
    // The listener holds this object's address, so a LogCapture must stay where it was built until
    // its destructor removes the same delegate.
    _listener = Delegate<void(const LogEntry&)>([this](const LogEntry& e) { _entries.push_back(e); });
    Debug::logMessageReceived().AddListener(_listener);
}

LogCapture::~LogCapture() {
    Debug::logMessageReceived().RemoveListener(_listener);
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (const auto& e : _entries)
        n += e.type == type;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : _entries)
        if (e.condition.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Problems() const {
    int n = 0;
    for (const auto& e : _entries)
        n += e.type != LogType::Log;
    return n;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The random part separates test processes running at once, the counter the folders within one
    // process.
    _path = std::filesystem::temp_directory_path() /
            ("gorvane-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ec);
}

std::filesystem::path EngineTest::DataDir() const {
    return RepositoryDataDir();
}
std::filesystem::path EngineTest::RepositoryDataDir() {
    return GORVANE_TEST_DATA_DIR;
}
std::filesystem::path EngineTest::FixturesDir() {
    return GORVANE_TEST_FIXTURES;
}

void EngineTest::SetUp() {
    // Only the variable's presence counts; even "0" turns the echo on.
    Debug::SetEcho(std::getenv("GORVANE_TEST_ECHO") != nullptr);
    EngineConfig cfg;
    cfg.dataDir = DataDir();
    cfg.persistentDir = _persistent.path();
    cfg.seed = 12345;
    _engine = std::make_unique<Engine>(cfg);
    RegisterSceneTypes();
}

void EngineTest::TearDown() {
    _engine.reset();
}

void EngineTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        _engine->Step(dt);
}

}  // namespace engine::testing
