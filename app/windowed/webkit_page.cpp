/*
 * Shows a web page in a GTK popup laid over the game's window and reports loads, errors and script
 * messages to the sink. Load starts GTK through the owner, creates the window when there is none
 * and places it; later calls to Place move, show or hide it. Signal handlers hold the page as a
 * raw pointer, so Destroy disconnects them before the window goes. Showing the window takes the X
 * input focus and hiding it gives the focus back to the window noted in keyboardBefore_. After
 * Close, owner_ is null and Load and Send do nothing.
 */
#include "windowed/webkit_page.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>

#include "host/device/application.h"
#include "host/device/browser.h"

namespace orrin::windowed {

namespace {

// The name page scripts post to: window.webkit.messageHandlers.orrin.postMessage(text).
constexpr const char* kMessageHandler = "orrin";
constexpr const char* kProcessEnded = "The page's web process ended";

// Rounds to the nearest point, halves away from zero: 101 pixels at 0.5 points each are 50.5,
// which gives 51.
int Points(float pixels, float pointsPerPixel) {
    return static_cast<int>(std::lround(pixels * pointsPerPixel));
}

}  // namespace

WebKitPage::WebKitPage(WebKitWebViews& owner, host::WebViewOptions options, host::WebPageSink sink)
    : owner_(&owner), options_(std::move(options)), sink_(std::move(sink)) {}

// After Close the owner may already be gone; owner_ is then null and Forget is skipped.
WebKitPage::~WebKitPage() {
    Destroy();
    if (owner_) owner_->Forget(this);
}

// Only stored; the window follows at the next Place.
void WebKitPage::SetMargins(const host::WebViewMargins& margins) { margins_ = margins; }

void WebKitPage::SetVisible(bool visible) {
    visible_ = visible;
    if (owner_ && owner_->running()) Place(owner_->placement_());
}

void WebKitPage::Load(const std::string& url) {
    if (!owner_) return;
    // Without GTK the address goes to host::Browser instead, and no window is made.
    if (!owner_->Start()) {
        host::Browser::Open(url);
        return;
    }
    if (!window_) Create();
    loadFailed_ = false;
    // Pages are asked for in the language the player reads now (Accept-Language).
    const std::string language = host::Application::preferredLanguage();
    // WebKit takes a null-terminated list. It belongs to the view's context, so it is set before
    // the address is loaded.
    const gchar* languages[] = {language.c_str(), nullptr};
    webkit_web_context_set_preferred_languages(webkit_web_view_get_context(view_), languages);
    webkit_web_view_load_uri(view_, url.c_str());
    Place(owner_->placement_());
}

void WebKitPage::Place(const ScreenPlacement& screen) {
    if (!window_) return;
    const float scale = screen.pointsPerPixel;
    // The screen's origin is already in points, while its size and the margins are in pixels. With
    // x 100, width 800, margins 40 left and 60 right and a scale of 0.5, the window starts at 100
    // + 20 = 120 and is 700 * 0.5 = 350 wide.
    const GdkRectangle area{
        screen.x + Points(static_cast<float>(margins_.left), scale),
        screen.y + Points(static_cast<float>(margins_.top), scale),
        Points(static_cast<float>(screen.width - margins_.left - margins_.right), scale),
        Points(static_cast<float>(screen.height - margins_.top - margins_.bottom), scale)};
    const bool show = visible_ && screen.shown && area.width > 0 && area.height > 0;
    if (show && (area.x != placed_.x || area.y != placed_.y || area.width != placed_.width ||
                 area.height != placed_.height)) {
        gtk_window_move(GTK_WINDOW(window_), area.x, area.y);
        gtk_window_resize(GTK_WINDOW(window_), area.width, area.height);
        placed_ = area;
    }
    // Place runs again and again while the page is up, so GTK is asked to show or hide only on a
    // change.
    if (show == shown_) return;
    shown_ = show;
    if (show) {
        gtk_widget_show_all(window_);
    } else {
        // Must come before hiding: X moves the focus off a window that is no longer viewable, and
        // GiveKeyboardBack would then not find it on the page.
        GiveKeyboardBack();
        gtk_widget_hide(window_);
    }
}

void WebKitPage::Close() {
    Destroy();
    owner_ = nullptr;
}

void WebKitPage::Create() {
    // A popup is placed where we say and stays over the game's window without a window manager.
    window_ = gtk_window_new(GTK_WINDOW_POPUP);
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    // Software drawing: the game's pages are plain, and compositing costs about 70 MB.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    if (!options_.userAgent.empty()) webkit_settings_set_user_agent(settings, options_.userAgent.c_str());
    if (options_.transparent) {
        // The visual has to be set before the window is realized. Where the screen has no RGBA
        // visual, the window keeps its default one.
        if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window_)))
            gtk_widget_set_visual(window_, visual);
        gtk_widget_set_app_paintable(window_, TRUE);
        const GdkRGBA clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(view_, &clear);
    }
    WebKitUserContentManager* scripts = webkit_web_view_get_user_content_manager(view_);
    // Connected before the handler is registered, so that no message arrives with nobody
    // listening.
    g_signal_connect(scripts, (std::string("script-message-received::") + kMessageHandler).c_str(),
                     G_CALLBACK(OnScriptMessage), this);
    webkit_user_content_manager_register_script_message_handler(scripts, kMessageHandler);
    g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(OnWebProcessEnded), this);
    g_signal_connect(window_, "map-event", G_CALLBACK(OnShownOrPressed), this);
    // A click in the page takes the keyboard back from the game's window, where a window
    // manager moves it when the game is clicked.
    gtk_widget_add_events(GTK_WIDGET(view_), GDK_BUTTON_PRESS_MASK);
    g_signal_connect(view_, "button-press-event", G_CALLBACK(OnShownOrPressed), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKey), this);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    // An empty area never equals one that Place shows, so the first showing of a new window always
    // moves and resizes it.
    placed_ = {0, 0, 0, 0};
    shown_ = false;
}

// Does nothing without a window, so Close followed by the destructor is fine. The focus goes back
// first, while the X window still exists, and the view is destroyed along with the window that
// contains it.
void WebKitPage::Destroy() {
    if (!window_) return;
    GiveKeyboardBack();
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(view_), this);
    g_signal_handlers_disconnect_by_data(view_, this);
    gtk_widget_destroy(window_);
    window_ = nullptr;
    view_ = nullptr;
}

void WebKitPage::TakeKeyboard() {
    GdkWindow* own = window_ ? gtk_widget_get_window(window_) : nullptr;
    if (!own || !GDK_IS_X11_WINDOW(own)) return;
    GdkDisplay* display = gdk_window_get_display(own);
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const Window page = GDK_WINDOW_XID(own);
    // The focus window can vanish or be unviewable at any moment; without the trap, GDK would end
    // the program on such an X error.
    gdk_x11_display_error_trap_push(display);
    Window focused = None;
    int revert = 0;
    XGetInputFocus(x, &focused, &revert);
    // A click while the page already has the focus must not record the page itself, or the game's
    // window would be forgotten. PointerRoot is no window to return to.
    if (focused != page && focused != PointerRoot) keyboardBefore_ = focused;
    XSetInputFocus(x, page, RevertToParent, CurrentTime);
    gdk_x11_display_error_trap_pop_ignored(display);
    // The X focus only brings keys to the popup; GTK's own focus passes them to the view inside
    // it.
    gtk_widget_grab_focus(GTK_WIDGET(view_));
}

void WebKitPage::GiveKeyboardBack() {
    GdkWindow* own = window_ ? gtk_widget_get_window(window_) : nullptr;
    if (!own || !GDK_IS_X11_WINDOW(own) || keyboardBefore_ == None) return;
    GdkDisplay* display = gdk_window_get_display(own);
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    gdk_x11_display_error_trap_push(display);
    Window focused = None;
    int revert = 0;
    XGetInputFocus(x, &focused, &revert);
    // Only the page's own focus is handed back; a window the player chose meanwhile keeps it.
    if (focused == GDK_WINDOW_XID(own)) XSetInputFocus(x, keyboardBefore_, RevertToParent, CurrentTime);
    // Sends the buffered requests now instead of at GTK's next turn.
    XFlush(x);
    gdk_x11_display_error_trap_pop_ignored(display);
    keyboardBefore_ = None;
}

gboolean WebKitPage::OnShownOrPressed(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<WebKitPage*>(self)->TakeKeyboard();
    // Passes the event on, so the click that takes the keyboard also reaches the page.
    return FALSE;
}

gboolean WebKitPage::OnKey(GtkWidget*, GdkEventKey* event, gpointer self) {
    if (event->keyval != GDK_KEY_Escape) return FALSE;
    static_cast<WebKitPage*>(self)->PassEscapeToTheGame(*event);
    // Stops the key here, so the page does not see Escape.
    return TRUE;
}

void WebKitPage::PassEscapeToTheGame(const GdkEventKey& key) {
    GdkWindow* own = window_ ? gtk_widget_get_window(window_) : nullptr;
    // Copied first, because GiveKeyboardBack clears keyboardBefore_.
    const unsigned long game = keyboardBefore_;
    if (!own || !GDK_IS_X11_WINDOW(own) || game == None) return;
    GiveKeyboardBack();
    GdkDisplay* display = gdk_window_get_display(own);
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    XKeyEvent event{};
    event.display = x;
    event.window = game;
    event.root = DefaultRootWindow(x);
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = key.hardware_keycode;
    gdk_x11_display_error_trap_push(display);
    // The game gets a whole keystroke, press then release, with the key code of the real event and
    // no modifiers.
    for (const int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XSendEvent(x, game, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&event));
    }
    XFlush(x);
    gdk_x11_display_error_trap_pop_ignored(display);
}

void WebKitPage::Send(host::WebPageEvent::Kind kind, std::string text) {
    if (owner_ && sink_) sink_({kind, std::move(text)});
}

void WebKitPage::OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    auto* page = static_cast<WebKitPage*>(self);
    // Also covers loads the page starts itself, such as a followed link, which do not pass through
    // Load.
    if (event == WEBKIT_LOAD_STARTED) page->loadFailed_ = false;
    if (event != WEBKIT_LOAD_FINISHED || page->loadFailed_) return;
    const gchar* uri = webkit_web_view_get_uri(view);
    page->Send(host::WebPageEvent::Kind::Loaded, uri ? uri : "");
}

gboolean WebKitPage::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer self) {
    auto* page = static_cast<WebKitPage*>(self);
    // Set for cancelled loads too: when B replaces A, A's cancellation sets it, A's finish is then
    // not reported as Loaded, and B's start clears it.
    page->loadFailed_ = true;
    // A load replaced by the next one is not an error of the page.
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) return FALSE;
    page->Send(host::WebPageEvent::Kind::Error, error->message);
    // Handled: no error page of WebKit's own, which would report itself loaded.
    return TRUE;
}

void WebKitPage::OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self) {
    // Values that are not strings are converted as JavaScript would, so a plain object arrives as
    // "[object Object]". The copy is ours to free.
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    static_cast<WebKitPage*>(self)->Send(host::WebPageEvent::Kind::Message, text ? text : "");
    g_free(text);
}

// The window and view are left in place, and a later Load uses them again.
void WebKitPage::OnWebProcessEnded(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self) {
    static_cast<WebKitPage*>(self)->Send(host::WebPageEvent::Kind::Error, kProcessEnded);
}

}  // namespace orrin::windowed
