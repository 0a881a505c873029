/*
 * Keeps the write-point hook and the sync switch as function-local statics, created on first use;
 * an empty hook lets each point pass, and syncing starts on.
 */
#include "store/write_points.h"

#include <unistd.h>

namespace {

bool& disk_sync() {
  static bool on = true;
  return on;
}

WritePointHook& hook() {
  static WritePointHook installed;
  return installed;
}

}  // namespace

void set_write_point_hook(WritePointHook h) { hook() = std::move(h); }

bool pass_write_point(WriteKind kind, const std::string& path) {
  const WritePointHook& h = hook();
  return !h || h(kind, path);
}

bool sync_to_disk(int fd) { return !disk_sync() || fdatasync(fd) == 0; }

void set_disk_sync(bool on) { disk_sync() = on; }
