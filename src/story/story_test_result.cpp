/*
 * Holds the grade as three integers in the settings store. The presence of the two counts marks a
 * graded test, which is why starting again deletes them.
 */
#include "story/story_test_result.h"

#include "host/settings.h"

namespace {

const char* const kRight = "StoryTestRight";
const char* const kQuestions = "StoryTestQuestions";
const char* const kPassed = "PassedStoryTest";

}  // namespace

namespace StoryTestResult {

void Begin() {
    // Set to 0, not deleted, so the key exists even while there is no grade.
    host::Settings::SetInt(kPassed, 0);
    host::Settings::DeleteKey(kRight);
    host::Settings::DeleteKey(kQuestions);
}

void Store(const Grade& grade) {
    host::Settings::SetInt(kRight, grade.right);
    host::Settings::SetInt(kQuestions, grade.questions);
    host::Settings::SetInt(kPassed, grade.passed ? 1 : 0);
}

std::optional<Grade> Load() {
    // The passed flag cannot decide this, since Begin writes it too.
    if (!host::Settings::HasKey(kRight) || !host::Settings::HasKey(kQuestions)) return std::nullopt;
    return Grade{host::Settings::GetInt(kRight, 0), host::Settings::GetInt(kQuestions, 0),
                 host::Settings::GetInt(kPassed, 0) == 1};
}

}  // namespace StoryTestResult
