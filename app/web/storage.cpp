#include "web/storage.h"

#include <emscripten/emscripten.h>

#include "host/device/notice.h"
#include "host/log.h"

extern "C" void orrin_storage_flush();

namespace orrin::web {

void Storage::Flush() { orrin_storage_flush(); }

}  // namespace orrin::web

// The browser refused the folder's changes; the game goes on with what it has in memory.
extern "C" EMSCRIPTEN_KEEPALIVE void orrin_storage_failed(int full) {
    const char* message = full ? orrin::web::Storage::kFull : orrin::web::Storage::kFailed;
    host::Log::Error(message);
    host::Notice::Show(message);
}
