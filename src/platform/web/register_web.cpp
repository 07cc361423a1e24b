/*
 * Ties the two web components and their callable methods to string names.
 * WebViewController::OpenURL has no such name; OpenURL::Launch calls it directly.
 */
#include "platform/web/register_web.h"

#include "host/registry.h"
#include "platform/web/open_url.h"
#include "platform/web/web_view_controller.h"

void RegisterWebTypes(host::Registry& r) {
    using namespace Corvane::Quorbit;
    r.Component<WebViewController>("WebViewController")
        .Op("CloseWebButton_OnClick", &WebViewController::CloseWebButton_OnClick)
        .Op("OpenURLInBrowser", &WebViewController::OpenURLInBrowser);
    r.Component<OpenURL>("OpenURL").Op("Launch", &OpenURL::Launch);
}
