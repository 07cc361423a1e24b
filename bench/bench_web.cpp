#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "host/credentials/credentials.h"
#include "host/log.h"
#include "host/net/web_request.h"

namespace {

// A loopback port whose connections the kernel completes but nobody answers: every transfer
// started at it stays in flight.
class SilentPort {
  public:
    SilentPort() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 64);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentPort() { ::close(socket_); }
    const std::string& url() const { return url_; }

  private:
    int socket_ = -1;
    std::string url_;
};

// One poll of the web requests with 0, 1 and 10 transfers waiting for their answer.
void BM_WebRequestsPoll(benchmark::State& state) {
    host::WebSettings settings;
    settings.transferTimeoutMs = 10 * 60 * 1000;
    host::WebRequests::Configure(settings);
    SilentPort port;
    std::vector<std::unique_ptr<host::WebRequest>> requests;
    for (int i = 0; i < state.range(0); ++i) requests.push_back(host::WebRequest::Get(port.url()));
    // Connected and sent: from here on a poll finds nothing to do but look.
    for (int i = 0; i < 200; ++i) {
        host::WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    for (auto _ : state) host::WebRequests::Poll();
    state.counters["in_flight"] = host::WebRequests::InFlight();
    host::WebRequests::Configure({});
}
BENCHMARK(BM_WebRequestsPoll)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// A folder of its own for the sealed file, gone afterwards.
struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orrin-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    std::string path;
};

bool OpenStore(host::CredentialStoreKind kind, const std::string& folder) {
    host::Credentials::Open({folder, kind});
    for (int i = 0; i < 5000 && !host::Credentials::Ready(); ++i) {
        host::Credentials::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return host::Credentials::Ready() &&
           host::Credentials::Kind() ==
               (kind == host::CredentialStoreKind::Auto ? host::CredentialStoreKind::SecretService : kind);
}

// A store of the benchmark's backend (0: the sealed file, 1: the desktop keyring) holding the two
// tokens, in a folder of its own; the keyring one skips where none answers (tests/host/with_keyring.sh
// makes one). Empties and closes the store when it goes.
class BenchStore {
  public:
    explicit BenchStore(benchmark::State& state)
        : kind_(state.range(0) == 0 ? host::CredentialStoreKind::SealedFile
                                    : host::CredentialStoreKind::Auto) {
        state.SetLabel(state.range(0) == 0 ? "sealed file" : "desktop keyring");
        host::Log::SetStderr(false);
        ready_ = Reopen();
        if (!ready_) {
            state.SkipWithError("no desktop keyring answered");
            return;
        }
        host::Credentials::Store("accessToken", std::string(600, 'a'));
        host::Credentials::Store("refreshToken", std::string(600, 'r'));
    }
    ~BenchStore() {
        if (ready_) {
            host::Credentials::Erase("accessToken");
            host::Credentials::Erase("refreshToken");
        }
        host::Credentials::Close();
    }

    bool ready() const { return ready_; }
    bool Reopen() { return OpenStore(kind_, folder_.path); }

  private:
    TempFolder folder_;
    host::CredentialStoreKind kind_;
    bool ready_ = false;
};

// Reading one credential once the store is loaded.
void BM_CredentialRead(benchmark::State& state) {
    BenchStore store(state);
    if (!store.ready()) return;
    for (auto _ : state) benchmark::DoNotOptimize(host::Credentials::Read("accessToken"));
}
BENCHMARK(BM_CredentialRead)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Opening the store until it is ready: what a backend costs.
void BM_CredentialLoad(benchmark::State& state) {
    BenchStore store(state);
    if (!store.ready()) return;
    for (auto _ : state)
        if (!store.Reopen()) state.SkipWithError("the store did not load");
}
BENCHMARK(BM_CredentialLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
