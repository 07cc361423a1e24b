#pragma once

#include <optional>

// The story test's last grade, kept in the stored settings beside "PassedStoryTest" so that the
// ending can say how the player did after the quiz is gone.
namespace StoryTestResult {

struct Grade {
    int right = 0;
    int questions = 0;
    bool passed = false;
};

// The test taken again: not passed, and no grade, until it is graded.
void Begin();
void Store(const Grade& grade);
// Nothing before the test has been graded on this device.
std::optional<Grade> Load();

}  // namespace StoryTestResult
