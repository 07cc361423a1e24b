#include "platform_server/web_routes.h"

namespace platform_server {

void AddWebRoutes(httplib::Server& server, const std::string& folder) {
    if (folder.empty()) return;
    const std::string mount(kWebPath);
    // The file names stay the same from one bundle to the next, so a browser asks again each time
    // (the page's service worker is what keeps them for play with no network).
    server.set_mount_point(mount, folder, {{"Cache-Control", "no-cache"}});
    // httplib knows .wasm; a packed file system and the manifest it takes for text.
    server.set_file_extension_and_mimetype_mapping("data", "application/octet-stream");
    server.set_file_extension_and_mimetype_mapping("webmanifest", "application/manifest+json");
    server.Get(mount.substr(0, mount.size() - 1),
               [mount](const httplib::Request&, httplib::Response& res) { res.set_redirect(mount, 301); });
}

}  // namespace platform_server
