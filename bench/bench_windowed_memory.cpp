#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "fresh_data_folder.h"
#include "game_setup.h"
#include "host/device/browser.h"
#include "host/input/input.h"
#include "host/log.h"
#include "host/scene_object.h"
#include "host/web/web_view.h"
#include "windowed/game_window.h"
#include "windowed/page_server.h"
#include "windowed/virtual_display.h"

// The peak memory of the shipped game in a window: the main menu and a room, first with no page
// ever opened (the target is 200 MB at the most), then with one in-app page open, whose web
// processes count too. On DISPLAY, or on an Xvfb server of its own.
namespace {

constexpr double kTargetWithoutPageMB = 200;

// A platform page about as heavy as the real ones: a header, a form and some text.
const char* const kPage = R"(<!doctype html>
<html><head><title>Account</title><style>
body { font-family: sans-serif; margin: 0; background: #f4f1ea; }
header { background: #2b4c7e; color: white; padding: 16px 24px; font-size: 24px; }
form { margin: 24px; display: grid; gap: 12px; max-width: 480px; }
input, button { font-size: 18px; padding: 8px; }
</style></head><body>
<header>Create your account</header>
<form><input placeholder="E-mail"><input type="password" placeholder="Password"><button>Create</button></form>
<p style="margin: 24px">Your badges and certificates are kept with your account.</p>
<script>window.webkit.messageHandlers.orrin.postMessage("ready");</script>
</body></html>)";

// A "Name:   1234 kB" line of /proc/PID/status, in MB; 0 when there is none.
double StatusMB(const std::string& pid, const std::string& key) {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

std::string ParentOf(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name is in parentheses and may hold spaces; the state and the parent follow it.
    std::istringstream rest(text.substr(text.rfind(')') + 1));
    std::string state, parent;
    rest >> state >> parent;
    return parent;
}

bool IsWebProcess(const std::string& pid) {
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string name;
    std::getline(comm, name);
    return name.rfind("WebKit", 0) == 0;
}

// The peak resident memory of the web view's processes below this one (not the display's), in MB.
double WebProcessesPeakMB() {
    std::vector<std::string> ours{std::to_string(getpid())};
    std::vector<std::pair<std::string, std::string>> processes;
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entry = readdir(proc))
            if (entry->d_name[0] >= '1' && entry->d_name[0] <= '9')
                processes.emplace_back(entry->d_name, ParentOf(entry->d_name));
        closedir(proc);
    }
    double total = 0;
    // Parents come before their children often enough; a few passes catch the rest.
    for (int pass = 0; pass < 4; ++pass)
        for (const auto& [pid, parent] : processes)
            if (std::find(ours.begin(), ours.end(), parent) != ours.end() &&
                std::find(ours.begin(), ours.end(), pid) == ours.end()) {
                ours.push_back(pid);
                if (IsWebProcess(pid)) total += StatusMB(pid, "VmHWM:");
            }
    return total;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Run(orrin::windowed::GameWindow& window, int frames) {
    for (int i = 0; i < frames; ++i) window.Step(Game::kFrameSeconds);
}

// Arg 0: no page is ever opened. Arg 1: one page is opened after the game has settled.
void BM_WindowedGamePeakMemory(benchmark::State& state) {
    host::Log::SetStderr(false);
    host::Browser::UseRecording();
    testsupport::VirtualDisplay display;
    if (!display.available()) {
        state.SkipWithError(display.problem().c_str());
        return;
    }
    const bool withPage = state.range(0) == 1;
    for (auto _ : state) {
        FreshDataFolder data;
        ResetPeakMemory();
        Game game(ORRIN_CONTENT_DIR);
        orrin::windowed::WindowOptions options;
        options.vsync = false;
        options.sound = false;
        auto window = orrin::windowed::GameWindow::Open(game.engine(), options);
        if (!window) {
            state.SkipWithError("no window");
            return;
        }
        Run(*window, 120);
        host::Input::TapObject("MenuUI/NewGame");
        Run(*window, 300);
        std::unique_ptr<testsupport::PageServer> server;
        if (withPage) {
            server = std::make_unique<testsupport::PageServer>("/account", kPage);
            host::SceneObject* holder = host::SceneObject::Create("WebViewObject");
            holder->DontDestroyOnLoad();
            auto* view = holder->AddComponent<host::WebView>();
            bool loaded = false;
            view->Init(false, "", nullptr, nullptr, [&](const std::string&) { loaded = true; });
            view->SetMargins(0, 80, 0, 0);
            view->Load(server->Url());
            for (int turn = 0; turn < 1000 && !loaded; ++turn) {
                Run(*window, 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (!loaded) {
                state.SkipWithError("the page did not load");
                return;
            }
            view->SetVisibility(true);
            Run(*window, 120);
        }
        const double own = StatusMB("self", "VmHWM:");
        const double web = WebProcessesPeakMB();
        state.counters["game_peak_MB"] = own;
        state.counters["web_processes_peak_MB"] = web;
        state.counters["total_MB"] = own + web;
        if (!withPage && own + web > kTargetWithoutPageMB) state.SetLabel("over the 200 MB target");
    }
}
// No page first: a page's memory stays in this process's peak where the kernel cannot reset it.
BENCHMARK(BM_WindowedGamePeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
