// The library's own mouse cursors 1580 to 1584 (hot spot, zoom, no zoom,
// table move handle, table being moved): 32 x 32 monochrome cursors drawn
// here and entered as resources of the library's module, so a resource
// library can replace the first three.
#pragma once

#include <vector>

#include "vxplatform.h"

namespace vx {

inline constexpr WORD kFirstLibraryCursor = 1580;
inline constexpr WORD kLastLibraryCursor = 1584;

// The cursor resource (hot spot, header, palette, colour and transparency
// masks) of cursor `id`; empty outside the range.
std::vector<BYTE> LibraryCursorImage(WORD id);

// Enters every library cursor as a cursor and a cursor-group resource of
// `module`.
void RegisterLibraryCursors(HINSTANCE module);

// The print dialog's orientation pictures: a portrait and a landscape
// page, 32 x 32 monochrome icons drawn here the same way.
inline constexpr WORD kPortraitIcon = 528;
inline constexpr WORD kLandscapeIcon = 529;

// The icon resource (header, palette, colour and transparency masks) of
// icon `id`; empty for any other id.
std::vector<BYTE> LibraryIconImage(WORD id);

// Enters both as an icon and an icon-group resource of `module`.
void RegisterLibraryIcons(HINSTANCE module);

}  // namespace vx
