/*
 * Reads the autoplay script into steps and puts a step back into words; playing them is left to
 * the caller. LoadWalkthrough fetches the text, ParseWalkthrough checks its outer shape, and
 * ReadStep turns each node into one step. A script is taken whole or not at all: the first bad
 * step ends the parse. Failures return nothing, with the reason in `error` if the caller passed
 * one.
 */
#include "headless/walkthrough.h"

#include <sstream>

#include "host/json.h"
#include "host/resources.h"
#include "host/utf8.h"

namespace headless {

namespace {

const char* const kResource = "walkthrough";
const char* const kNoFile = "no walkthrough.json in the content folder";
const char* const kNotJson = "walkthrough.json is not JSON: ";
const char* const kNoSteps = R"(walkthrough.json: expected {"steps": [...]})";
const char* const kBadStep =
    R"(: expected one of {"tap": "Path"}, {"advance": true}, {"expectScene": "Name"}, {"wait": seconds}, )"
    R"({"type": "Path", "text": "..."})";

std::optional<WalkStep> ReadStep(const host::Json& node) {
    if (!node.is_object()) return std::nullopt;
    WalkStep step;
    step.note = host::MemberOr(node, "note", "");
    const host::Json& tap = host::Member(node, "tap");
    const host::Json& scene = host::Member(node, "expectScene");
    const host::Json& wait = host::Member(node, "wait");
    const host::Json& type = host::Member(node, "type");
    const host::Json& text = host::Member(node, "text");
    // The order of these tests decides when a node has several keys: {"tap": "A", "wait": 2} is a
    // tap on A, and the wait is ignored. A "type" without a "text" falls through and is refused
    // unless another key fits.
    if (type.is_string() && text.is_string()) {
        step.kind = WalkStep::Kind::Type;
        step.target = type.get<std::string>();
        step.text = text.get<std::string>();
    } else if (tap.is_string()) {
        step.kind = WalkStep::Kind::Tap;
        step.target = tap.get<std::string>();
        // Left empty unless the value is a number, which keeps the step a plain tap.
        if (const host::Json& within = host::Member(node, "ifShownWithin"); within.is_number())
            step.ifShownWithin = within.get<float>();
    } else if (host::Member(node, "advance") == true) {
        // Only the value true counts; {"advance": false} alone is a bad step.
        step.kind = WalkStep::Kind::Advance;
    } else if (scene.is_string()) {
        step.kind = WalkStep::Kind::ExpectScene;
        step.target = scene.get<std::string>();
    } else if (wait.is_number() && wait.get<float>() >= 0) {
        step.kind = WalkStep::Kind::Wait;
        // Zero is accepted, while a negative time has already failed the test above.
        step.seconds = wait.get<float>();
    } else {
        return std::nullopt;
    }
    return step;
}

}  // namespace

std::optional<Walkthrough> ParseWalkthrough(std::string_view text, std::string* error) {
    std::string parseError;
    const std::optional<host::Json> document = host::ParseJson(text, &parseError);
    if (!document) {
        if (error) *error = kNotJson + parseError;
        return std::nullopt;
    }
    const host::Json& steps = host::Member(*document, "steps");
    if (!steps.is_array()) {
        if (error) *error = kNoSteps;
        return std::nullopt;
    }
    Walkthrough walkthrough;
    // An empty array is valid and gives a walkthrough without steps.
    for (size_t i = 0; i < steps.size(); ++i) {
        std::optional<WalkStep> step = ReadStep(steps[i]);
        if (!step) {
            // Counted from 1 for the reader: index 2 is reported as step 3.
            if (error) *error = "walkthrough.json step " + std::to_string(i + 1) + kBadStep;
            return std::nullopt;
        }
        walkthrough.steps.push_back(std::move(*step));
    }
    return walkthrough;
}

std::optional<Walkthrough> LoadWalkthrough(std::string* error) {
    const std::optional<std::string> text = host::Resources::LoadText(kResource);
    if (!text) {
        if (error) *error = kNoFile;
        return std::nullopt;
    }
    return ParseWalkthrough(*text, error);
}

std::string Describe(const WalkStep& step) {
    switch (step.kind) {
        case WalkStep::Kind::Tap:
            return "tap \"" + step.target + "\"";
        case WalkStep::Kind::Advance:
            return "advance";
        case WalkStep::Kind::ExpectScene:
            return "expectScene \"" + step.target + "\"";
        case WalkStep::Kind::Type:
            // Counts characters and not bytes, so an accented letter stored in two bytes is still
            // one.
            return "type " + std::to_string(host::utf8::Length(step.text)) + " characters into \"" +
                   step.target + "\"";
        case WalkStep::Kind::Wait:
            break;
    }
    // A stream writes 1.5 as "1.5", where std::to_string would give "1.500000".
    std::ostringstream wait;
    wait << "wait " << step.seconds;
    return wait.str();
}

}  // namespace headless
