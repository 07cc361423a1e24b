/*
 * Opens web pages as frames run by the page's script and routes the script's events back to
 * whoever opened them. Open gets an id from the script, files the sink under it and returns a
 * FramePage holding the same id, which later calls and events use to name the page.
 */
#include "web/frame_web_view.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "host/device/screen.h"

extern "C" {
int orrin_web_view_open(int transparent);
void orrin_web_view_close(int id);
void orrin_web_view_place(int id, float x, float y, float width, float height);
void orrin_web_view_show(int id, int visible);
void orrin_web_view_load(int id, const char* url);
}

namespace orrin::web {

namespace {

// The open pages by id, for the events the page sends back.
std::map<int, host::WebPageSink>& Sinks() {
    static std::map<int, host::WebPageSink> sinks;
    return sinks;
}

class FramePage : public host::WebPage {
  public:
    FramePage(const Display& display, int id) : display_(display), id_(id) {}
    ~FramePage() override {
        // The sink goes first, so an event raised while the frame closes finds no entry and is
        // dropped.
        Sinks().erase(id_);
        orrin_web_view_close(id_);
    }

    // Margins are screen pixels from the screen's edges; the frame goes in CSS pixels.
    void SetMargins(const host::WebViewMargins& margins) override {
        const float width = static_cast<float>(host::Screen::width());
        const float height = static_cast<float>(host::Screen::height());
        // Screen y counts up and CSS y counts down. On a screen 720 high, margins of 100 at the
        // top and 50 at the bottom give y of 620 and 50, and ToWindow turns them over, so the
        // height below comes out positive.
        const host::Vector2 topLeft =
            display_.letterbox().ToWindow({static_cast<float>(margins.left), height - margins.top});
        const host::Vector2 bottomRight =
            display_.letterbox().ToWindow({width - margins.right, static_cast<float>(margins.bottom)});
        orrin_web_view_place(id_, topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    }
    void SetVisible(bool visible) override { orrin_web_view_show(id_, visible ? 1 : 0); }
    void Load(const std::string& url) override { orrin_web_view_load(id_, url.c_str()); }

  private:
    const Display& display_;
    int id_;
};

}  // namespace

std::unique_ptr<host::WebPage> FrameWebViews::Open(const host::WebViewOptions& options,
                                                   host::WebPageSink sink) {
    const int id = orrin_web_view_open(options.transparent ? 1 : 0);
    Sinks()[id] = std::move(sink);
    return std::make_unique<FramePage>(display_, id);
}

}  // namespace orrin::web

extern "C" EMSCRIPTEN_KEEPALIVE void orrin_web_view_event(int id, int kind, const char* text) {
    // Looking up with find adds no entry for a page already closed.
    auto sink = orrin::web::Sinks().find(id);
    if (sink != orrin::web::Sinks().end() && sink->second)
        sink->second({static_cast<host::WebPageEvent::Kind>(kind), text});
}
