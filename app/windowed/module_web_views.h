#pragma once

#include <memory>
#include <string>

#include "windowed/page_views.h"

namespace orrin::windowed {

// The window's in-app pages, from the WebKitGTK module: it is loaded when the first page loads
// (opening a page only notes its settings), so a run that shows none never maps GTK or WebKit.
// When the module cannot be loaded (no WebKitGTK on the machine), every page opens in the system
// browser instead, with one line in the log. The module stays loaded for the rest of the run.
class ModuleWebViews : public PageViews {
  public:
    // The module in the game's own folder, else in the build's.
    static std::string DefaultModule();

    explicit ModuleWebViews(Placement placement, std::string module = DefaultModule());
    // Closes the pages still open; their components find them closed.
    ~ModuleWebViews() override;
    ModuleWebViews(const ModuleWebViews&) = delete;
    ModuleWebViews& operator=(const ModuleWebViews&) = delete;

    std::unique_ptr<host::WebPage> Open(const host::WebViewOptions& options, host::WebPageSink sink) override;
    void Pump() override;

    // The module's pages; loads it on first use. Nothing when it cannot be loaded.
    class Loader;

  private:
    std::shared_ptr<Loader> loader_;
};

}  // namespace orrin::windowed
