#pragma once
// Test fixture: a fresh engine per test on a fixed clock, with the log captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

namespace engine::testing {

// Records every log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogEntry>& entries() const { return _entries; }
    int Count(LogType type) const;
    bool Contains(std::string_view text) const;
    // Warnings, errors, asserts and exceptions.
    int Problems() const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    Delegate<void(const LogEntry&)> _listener;
};

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps `frames` frames of `dt` (default one 60 Hz frame).
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    Engine& engine() { return *_engine; }
    // Editor data folder the engine uses (the repository's data/ unless a test says otherwise).
    virtual std::filesystem::path DataDir() const;
    // The repository's data/ folder and tests/fixtures/ (bad-input files and small data sets).
    static std::filesystem::path RepositoryDataDir();
    static std::filesystem::path FixturesDir();

    TempDir _persistent;
    LogCapture _log;
    std::unique_ptr<Engine> _engine;
};

}  // namespace engine::testing
