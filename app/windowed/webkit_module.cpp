// The entry point of the WebKitGTK module, which the window loads with its first page.

#include "windowed/webkit_web_views.h"

extern "C" __attribute__((visibility("default"))) orrin::windowed::PageViews* orrin_open_page_views(
    orrin::windowed::Placement placement) {
    return new orrin::windowed::WebKitWebViews(std::move(placement));
}
