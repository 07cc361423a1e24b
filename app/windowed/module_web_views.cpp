/*
 * Puts off loading the web page module until a page is first given an address. Open hands out a
 * DeferredPage that holds its settings and a weak reference to the shared Loader. The page's first
 * Load asks the Loader for the module's views, opens the real page there and replays the settings;
 * later calls are forwarded to it. When the module gives no views, addresses go to the system
 * browser.
 */
#include "windowed/module_web_views.h"

#include <dlfcn.h>
#include <unistd.h>

#include "host/device/browser.h"
#include "host/files.h"
#include "host/log.h"

namespace orrin::windowed {

namespace {

constexpr const char* kModuleFile = "orrin_webkit.so";

}  // namespace

class ModuleWebViews::Loader {
  public:
    Loader(Placement placement, std::string module)
        : placement_(std::move(placement)), module_(std::move(module)) {}

    PageViews* Views() {
        if (!tried_) Load();
        return views_.get();
    }

    // Pumps the module's pages once they exist; before, there is nothing to pump.
    void Pump() {
        if (views_) views_->Pump();
    }

  private:
    void Load() {
        // Set before the attempt, so a failed load is neither repeated nor logged again by later
        // pages.
        tried_ = true;
        // Never closed: GTK cannot be unloaded once started.
        void* handle = ::dlopen(module_.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto open = handle ? reinterpret_cast<OpenPageViews>(::dlsym(handle, kOpenPageViews)) : nullptr;
        if (open) {
            // views_ takes ownership of what the entry point returns. Moving placement_ out is
            // fine because tried_ lets this run only once.
            views_.reset(open(std::move(placement_)));
        } else {
            host::Log::Warning(kWebKitCannotStart);
        }
    }

    Placement placement_;
    std::string module_;
    bool tried_ = false;
    std::unique_ptr<PageViews> views_;
};

namespace {

// A page that becomes a module's page when it first loads an address; until then it keeps the
// settings it was given.
class DeferredPage : public host::WebPage {
  public:
    DeferredPage(std::weak_ptr<ModuleWebViews::Loader> loader, host::WebViewOptions options,
                 host::WebPageSink sink)
        : loader_(std::move(loader)), options_(std::move(options)), sink_(std::move(sink)) {}

    void SetMargins(const host::WebViewMargins& margins) override {
        margins_ = margins;
        if (page_) page_->SetMargins(margins);
    }

    void SetVisible(bool visible) override {
        visible_ = visible;
        if (page_) page_->SetVisible(visible);
    }

    void Load(const std::string& url) override {
        if (!page_) Create();
        if (page_) {
            page_->Load(url);
        } else if (!loader_.expired()) {
            // Reached while the Loader lives but has no views. Once the Loader is gone, the
            // address is dropped.
            host::Browser::Open(url);
        }
    }

  private:
    void Create() {
        std::shared_ptr<ModuleWebViews::Loader> loader = loader_.lock();
        PageViews* views = loader ? loader->Views() : nullptr;
        // Returning before sink_ is moved leaves it intact for the next Load, which comes through
        // here again.
        if (!views) return;
        page_ = views->Open(options_, std::move(sink_));
        // Margins and visibility set before the page existed were only stored, so they are applied
        // now, ahead of the first address.
        page_->SetMargins(margins_);
        page_->SetVisible(visible_);
    }

    // Weak, so a page that outlives its ModuleWebViews does not keep the module's views alive.
    std::weak_ptr<ModuleWebViews::Loader> loader_;
    host::WebViewOptions options_;
    host::WebPageSink sink_;
    host::WebViewMargins margins_;
    bool visible_ = false;
    std::unique_ptr<host::WebPage> page_;
};

}  // namespace

std::string ModuleWebViews::DefaultModule() {
    for (const std::string& folder : {host::Files::ProgramFolder(), std::string(ORRIN_MODULE_DIR)}) {
        const std::string path = folder + "/" + kModuleFile;
        // An empty folder is skipped because it would give "/orrin_webkit.so", a path in the root
        // folder.
        if (!folder.empty() && ::access(path.c_str(), R_OK) == 0) return path;
    }
    // A name without a slash makes dlopen search the system's library paths.
    return kModuleFile;
}

ModuleWebViews::ModuleWebViews(Placement placement, std::string module)
    : loader_(std::make_shared<Loader>(std::move(placement), std::move(module))) {}

ModuleWebViews::~ModuleWebViews() = default;

std::unique_ptr<host::WebPage> ModuleWebViews::Open(const host::WebViewOptions& options,
                                                    host::WebPageSink sink) {
    return std::make_unique<DeferredPage>(loader_, options, std::move(sink));
}

void ModuleWebViews::Pump() { loader_->Pump(); }

}  // namespace orrin::windowed
