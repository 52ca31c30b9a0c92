// Where a metafile's playback starts by painting pixels over, whatever they
// held: a caller that fills a DC before playing a picture onto it can leave
// those pixels out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/blit.h"
#include "platform/gdi/region.h"
#include "vxplatform.h"

namespace vxp::gdi {

struct DcRecord;
namespace wmf {
struct Record;
}

// The device pixels of dc that the metafile's first polygon fills, when
// that polygon is an upright rectangle filled with a solid brush at
// R2_COPYPEN within a clip of one rectangle, and nothing before it draws
// on them: only records that change the DC's state, and pattern blits
// beside it.  Played onto dc as it stands, the metafile gives those pixels
// the same values whatever they held.  Empty when its first records show
// no such fill, for a metafile DC and for a DC without pixels.
VXPLATFORM_API RECT FirstOpaqueFill(HDC dc, HMETAFILE metafile);

// PlayMetaFile onto dc over a fill of `blank` (device pixels, within the
// DC's clip) with `color`, the fill left out where the records paint over
// it opaquely before anything else draws there.  The same pixels as the
// fill and then the playback; on a recording, a DIB section or a DC
// without pixels it is just that.
VXPLATFORM_API BOOL PlayMetaFileOverBlank(HDC dc, HMETAFILE metafile, const RECT& blank, COLORREF color);
// PlayMetaFileOverBlank, and `copy` (from dc's surface, as PlainCopyOf gives
// it for the DC as it stands) done with it where the playback's drawing
// waits for the worker pool to its end: each thread copies the rows it
// drew, from its own cache.  Whether the copy was done; if not, the
// caller's to do.
VXPLATFORM_API bool PlayMetaFileOverBlankCopying(HDC dc, HMETAFILE metafile, const RECT& blank, COLORREF color,
                                                 const PlainCopy& copy);

// The part of a blank fill a playback still owes.  Each record is shown to
// it before it plays: the pixels the record may draw on get their blank
// first, and those it paints opaquely (upright solid boxes) are owed no
// more.  A record that may read pixels elsewhere settles all.
class PendingBlank {
public:
    // `blank` in surface pixels, within the clip, of a DC whose pixels are
    // its surface's own (no recording, no DIB section).
    PendingBlank(DcRecord& dc, const Region& blank, COLORREF color);
    void Before(DcRecord& dc, const wmf::Record& record);
    // A run of `count` LineTo records from the DC's current position on,
    // the first to `first` (logical).
    void BeforeLines(DcRecord& dc, size_t count, POINT first);
    // What is still owed, filled.
    void Finish(DcRecord& dc);

private:
    void Settle(DcRecord& dc, const RECT& bounds);
    void SettleWithin(DcRecord& dc);
    void Cover(DcRecord& dc, const RECT& box);
    bool CoversBox(DcRecord& dc, const wmf::Record& record);

    Region pending_;
    uint32_t pixel_;
};

}  // namespace vxp::gdi
