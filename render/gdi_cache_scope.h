// The pen and brush caches of one drawing routine, started afresh when the
// scope opens and freed, with every object they hold, however it ends.
#pragma once

#include "frame/rbase_ent.h"

namespace vx {

class GdiCacheScope {
public:
    explicit GdiCacheScope(RBaseEnt& chart) : chart_(chart) { chart_.AllocGdiCaches(); }
    ~GdiCacheScope() { chart_.FreeGdiCaches(); }
    GdiCacheScope(const GdiCacheScope&) = delete;
    GdiCacheScope& operator=(const GdiCacheScope&) = delete;

private:
    RBaseEnt& chart_;
};

}  // namespace vx
