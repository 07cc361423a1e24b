/*
 * Records what is asked of a web page and lets a test answer in its place. Open makes one record,
 * shared by the backend's list and the page it returns: the page writes its calls there, and Fire
 * sends events back through the stored sink.
 */
#include "host/web/recording_web_view.h"

namespace host {

namespace {

// Shares its record with the backend, so a test can read it after the page is gone.
class RecordingWebPage : public WebPage {
  public:
    explicit RecordingWebPage(std::shared_ptr<RecordedWebPage> record) : record_(std::move(record)) {}
    // From here on Fire refuses, so the sink is not called after its page is gone.
    ~RecordingWebPage() override { record_->closed = true; }

    void SetMargins(const WebViewMargins& margins) override { record_->margins.push_back(margins); }
    void SetVisible(bool visible) override { record_->visibility.push_back(visible); }
    void Load(const std::string& url) override { record_->loads.push_back(url); }

  private:
    std::shared_ptr<RecordedWebPage> record_;
};

}  // namespace

bool RecordedWebPage::Fire(WebPageEvent event) {
    if (closed) return false;
    sink_(std::move(event));
    return true;
}

std::unique_ptr<WebPage> RecordingWebViews::Open(const WebViewOptions& options, WebPageSink sink) {
    auto record = std::make_shared<RecordedWebPage>();
    record->options = options;
    record->sink_ = std::move(sink);
    // Copied before the move below empties `record`.
    pages_.push_back(record);
    return std::make_unique<RecordingWebPage>(std::move(record));
}

}  // namespace host
