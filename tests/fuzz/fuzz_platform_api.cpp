// Feeds arbitrary bytes to the platform server's endpoint handlers. The first byte picks the
// endpoint, the rest is its request body. Every answer must be a JSON object whose "code" belongs
// to that endpoint's family of codes, with status 200 (or 429 for a held sign-in); any crash, any
// other answer, is a fault.

#include <stdlib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform_server/api.h"
#include "platform_server/seed.h"
#include "platform_server/services.h"

namespace {

using namespace platform_server;

struct Endpoint {
    const char* path;
    int family;  // the code divided by 100
};

constexpr Endpoint kEndpoints[] = {
    {"/ludors/login", 105}, {"/ludors/getprofile", 106},   {"/ludors/registergame", 107},
    {"/ludors/event", 108}, {"/ludors/refreshtoken", 109}, {"/ludors/sendcertificateemail", 122},
    {"/ludors/getad", 123},
};

// The shipped seed in a database under /dev/shm (or /tmp), removed at exit.
class FuzzWorld {
  public:
    FuzzWorld() {
        static std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        folder += "/orrin-fuzz-platform-XXXXXX";
        if (!::mkdtemp(folder.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        std::string reason;
        db = Database::Open(folder + "/platform.sqlite3", 1, reason);
        if (!db) std::abort();
        const Clock clock = [] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(1798156800));
        };
        services = std::make_unique<Services>(*db, folder + "/outbox", clock, PasswordCost::Minimum());
        services->root = "http://127.0.0.1:1";
        Seed seed;
        if (!LoadSeed(*services, ORRIN_CONTENT_DIR "/platform/seed.json", seed, reason) ||
            !StoreSeedAccounts(*services, seed, reason))
            std::abort();
    }

    std::unique_ptr<Database> db;
    std::unique_ptr<Services> services;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld& world = *new FuzzWorld();
    if (size == 0) return 0;
    const Endpoint& endpoint = kEndpoints[data[0] % std::size(kEndpoints)];
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Answer answer = Api(*world.services).Handle(endpoint.path, body);
    if (answer.status != 200 && !(answer.status == 429 && endpoint.family == 105)) __builtin_trap();
    const nlohmann::json reply = nlohmann::json::parse(answer.body, nullptr, false);
    if (!reply.is_object() || !reply.contains("data") || !reply["code"].is_number_integer() ||
        reply["code"].get<int>() / 100 != endpoint.family)
        __builtin_trap();
    return 0;
}
