#include "store/write_points.h"

namespace {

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
