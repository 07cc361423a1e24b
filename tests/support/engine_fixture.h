#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/engine.h"
#include "support/log_capture.h"

namespace testsupport {

// A fresh engine per test, stepped with a fixed frame time, with the log captured.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.1f;

    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }

    // Declared before the engine so that teardown callbacks can still write to it.
    std::vector<std::string> journal;
    LogCapture log;
    host::Engine engine;
};

// Appends every lifecycle call to a shared journal, so a test can assert on the whole order.
class Recorder : public host::Component {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTapRelease() override { Note("OnTapRelease"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }
};

}  // namespace testsupport
