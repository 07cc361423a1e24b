/*
 * Gives a test a running platform server, an engine with an active scene and a client configured
 * to reach that server. The client keeps its state in statics that outlive a test, so they are
 * reset both before the setup and at the end. Tests then set faults on server paths, queue calls
 * and step frames until a condition holds.
 */
#include "platform/support/platform_fixture.h"

#include <chrono>
#include <thread>

#include "host/resources.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/net/api_error_messages.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/generate_uuid.h"
#include "platform/net/get_zip_code.h"

namespace platformtest {

// Static state added to the client needs a line here as well, or it leaks from one test into the
// next.
void ResetPlatformStatics() {
    using namespace Corvane::Net;
    using namespace Corvane::Quorbit;
    AWSWrapper::onApiCallFinished.Clear();
    // This lets go of the pointer without destroying the object behind it, which is why
    // FreshClient destroys the objects first.
    AWSWrapper::instance = nullptr;
    AWSWrapper::isUseApiKey = true;
    // Tests count on these numbers: the 30 s limit and the delays from 1 to 64 s appear in their
    // expected results.
    AWSWrapper::timeOut = 30.0f;
    AWSWrapper::isCache = false;
    AWSWrapper::cacheFileName = "request-cache";
    AWSWrapper::minRetryTime = 1.0f;
    AWSWrapper::maxRetryTime = 64.0f;
    AWSWrapper::isLog = false;
    AWSWrapper::Configure("", "");
    WebComms::initialized = false;
    WebComms::_headers = HeaderDictionary();
    for (std::string* text :
         {&WebComms::_key, &WebComms::accessToken, &WebComms::refreshToken, &WebComms::accessTokenExpireTime,
          &WebComms::refreshTokenExpireTime, &WebComms::authHash, &WebComms::profileHash,
          &WebComms::registerHash, &WebComms::eventHash, &WebComms::gameDataHash, &WebComms::refreshHash,
          &WebComms::certificateHash})
        text->clear();
    WebComms::adHashStringMap.clear();
    WebComms::loginCode = WebComms::getProfileCode = WebComms::registerGameCode = WebComms::eventCode = 0;
    WebComms::loggingIn = false;
    WebComms::overlay = {};
    WebComms::ads = {};
    APIErrorMessages::UnInit();
    CurrentLudor::ClearLudor();
    CurrentLudor::zipCodeLocServ.clear();
    EventManagerBase::eventVars.clear();
    EventManagerBase::UIManagerShouldShowBadges = false;
    // The one flag here that starts out true.
    EventManagerBase::waitingForBadgeData = true;
    EventManagerBase::beenInitilized = false;
    BadgeController::instance = nullptr;
    BadgeController::loadingBadges = false;
    GetZipCode::instance = nullptr;
    GetZipCode::defaultUrl.clear();
    GenerateUUID::uuid.clear();
}

PlatformTest::PlatformTest() {
    host::Resources::SetRoot(ORRIN_CONTENT_DIR);
    ResetPlatformStatics();
    // Comes before any call, because the wrapper's host object is created in the active scene.
    engine.SetActiveScene(engine.CreateScene("Main", 0));
    platform_server::ServerOptions options;
    options.dataFolder = serverDir.File("data");
    options.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
    options.apiKey = kApiKey;
    options.passwordCost = platform_server::PasswordCost::Minimum();
    options.threads = 4;
    server = std::make_unique<platform_server::PlatformServer>(options);
    std::optional<std::string> started = server->Start();
    // The failure is recorded but the constructor runs on, with an empty root.
    if (!started) ADD_FAILURE() << server->error();
    root = started.value_or("");
    Corvane::Net::AWSWrapper::Configure(root, kApiKey);
}

// The body runs before the fixture's members are destroyed, so the statics let go of engine
// objects while the engine still exists.
PlatformTest::~PlatformTest() { ResetPlatformStatics(); }

// Gives the effect of a restarted client against the same server, whose data stays. Handlers on
// onApiCallFinished are lost as well and must be added again.
void PlatformTest::FreshClient() {
    using namespace Corvane;
    if (Net::AWSWrapper::instance) engine.Destroy(Net::AWSWrapper::instance->gameObject());
    if (Quorbit::BadgeController::instance) engine.Destroy(Quorbit::BadgeController::instance->gameObject());
    // Runs a frame before the reset, so whatever the dying objects still write to the statics is
    // wiped too.
    Step();
    ResetPlatformStatics();
    Net::AWSWrapper::Configure(root, kApiKey);
}

// The condition is checked before each frame, so one that already holds costs no frame, and once
// more after the last.
bool PlatformTest::StepUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        // Real time has to pass for the server's threads to work, while game time moves by dt: 400
        // frames at 0.05 s are 20 s of game time in about 0.4 s of sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(1, dt);
    }
    return done();
}

void PlatformTest::Answer(const std::string& path, int status, const std::string& body) {
    platform_server::Fault fault;
    fault.status = status;
    fault.body = body;
    faults().Set(path, fault);
}

void PlatformTest::Delay(const std::string& path, int ms) {
    platform_server::Fault fault;
    fault.kind = platform_server::Fault::Kind::Delay;
    // Real milliseconds, unrelated to the dt that the frames advance.
    fault.delay = std::chrono::milliseconds(ms);
    faults().Set(path, fault);
}

void PlatformTest::Drop(const std::string& path) {
    platform_server::Fault fault;
    fault.kind = platform_server::Fault::Kind::Close;
    faults().Set(path, fault);
}

bool PlatformTest::LogHas(const std::string& text) const {
    // Matches part of a line at any level, so tests put the call's hash in the text to pin down
    // one call.
    for (const auto& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

std::string PlatformTest::AllLog() const {
    std::string all;
    for (const auto& line : log.lines()) all += line.text + "\n";
    return all;
}

}  // namespace platformtest
