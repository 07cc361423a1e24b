#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "host/web/web_view_backend.h"
#include "windowed/webkit_web_views.h"

namespace orrin::windowed {

// One page of WebKitWebViews: the settings it was asked for, and its native window and view once
// its first address loads.
class WebKitPage : public host::WebPage {
  public:
    WebKitPage(WebKitWebViews& owner, host::WebViewOptions options, host::WebPageSink sink);
    ~WebKitPage() override;
    WebKitPage(const WebKitPage&) = delete;
    WebKitPage& operator=(const WebKitPage&) = delete;

    void SetMargins(const host::WebViewMargins& margins) override;
    void SetVisible(bool visible) override;
    void Load(const std::string& url) override;

    // Keeps the window over the game's screen, inside the margins.
    void Place(const ScreenPlacement& screen);
    // The backend is going: the native window closes and the page does nothing from now on.
    void Close();

  private:
    void Create();
    void Destroy();
    void Send(host::WebPageEvent::Kind kind, std::string text);
    // The keyboard goes to the page while it is shown and back to the game when it hides. Our
    // window is a popup no window manager hands focus to, so we set the server's input focus.
    void TakeKeyboard();
    void GiveKeyboardBack();

    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean OnLoadFailed(WebKitWebView* view, WebKitLoadEvent event, gchar* uri, GError* error,
                                 gpointer self);
    static void OnScriptMessage(WebKitUserContentManager* manager, WebKitJavascriptResult* result,
                                gpointer self);
    static void OnWebProcessEnded(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                  gpointer self);
    // The page takes the keyboard when it is shown and when it is clicked.
    static gboolean OnShownOrPressed(GtkWidget* widget, GdkEvent* event, gpointer self);
    static gboolean OnKey(GtkWidget* window, GdkEventKey* event, gpointer self);
    // Escape belongs to the game (it closes the overlay's top window): handed on to its window.
    void PassEscapeToTheGame(const GdkEventKey& key);

    WebKitWebViews* owner_;
    host::WebViewOptions options_;
    host::WebPageSink sink_;
    host::WebViewMargins margins_;
    bool visible_ = false;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    // The load under way failed; WebKit still reports it finished afterwards.
    bool loadFailed_ = false;
    GdkRectangle placed_{0, 0, 0, 0};
    bool shown_ = false;
    // Where the keyboard was when the page took it (the game's window, an X window id); 0 for none.
    unsigned long keyboardBefore_ = 0;
};

}  // namespace orrin::windowed
