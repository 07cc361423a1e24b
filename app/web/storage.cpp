#include "web/storage.h"

#include <emscripten/emscripten.h>

#include "host/device/notice.h"
#include "host/log.h"

extern "C" {
void orrin_storage_flush();
int orrin_storage_busy();
}

namespace orrin::web {

void Storage::Flush() { orrin_storage_flush(); }

bool Storage::Busy() { return orrin_storage_busy() != 0; }

}  // namespace orrin::web

// The browser refused the folder's changes; the game goes on with what it has in memory.
extern "C" EMSCRIPTEN_KEEPALIVE void orrin_storage_failed(int full) {
    const char* message = full ? orrin::web::Storage::kFull : orrin::web::Storage::kFailed;
    host::Log::Error(message);
    host::Notice::Show(message);
}
