#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Where an allowed address goes: the system browser, or a list kept for tests and headless runs.
class BrowserBackend {
  public:
    virtual ~BrowserBackend() = default;
    // True when the address was handed on.
    virtual bool Open(const std::string& address) = 0;
    // The same; `shown` is what a note to the player may say of the address (no secrets in it).
    virtual bool OpenShowing(const std::string& address, const std::string& /*shown*/) {
        return Open(address);
    }
    // Once a frame: a backend that learns later that a page did not open tells the player here.
    virtual void Poll() {}
};

class RecordingBrowser : public BrowserBackend {
  public:
    bool Open(const std::string& address) override;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

// Opens web addresses in the device's browser. Only http and https addresses (scheme in any case)
// leave the game; anything else could run a local program or a script, and is refused.
class Browser {
  public:
    // A failure note shows `shown`, by default the address without its query (where tokens travel).
    static bool Open(std::string_view address, std::string_view shown = {});
    static void Poll();
    static bool IsWebAddress(std::string_view address);
    // IsWebAddress, with one warning in the log for an address that is refused.
    static bool AllowWebAddress(std::string_view address);

    static RecordingBrowser& UseRecording();
    // `program` is started with the address as its only argument, never through a shell.
    static void UseSystem(std::string program = "xdg-open");
    // The front end's own (system_browser.cpp on the desktop: the system browser when there is a
    // display to show it on, else a recording).
    static void UseDefault();
    static void Use(std::unique_ptr<BrowserBackend> backend);
    static BrowserBackend& backend();
};

}  // namespace host
