/*
 * Turns a CursorLook into an X cursor and keeps hold of what it made so that it can be freed. For
 * picks the path: no look gives the invisible cursor, a look with pixels is drawn by FromImage,
 * and anything else is a font cursor found by system id. Font cursors and the invisible one are
 * made once and live until the destructor, while a new image replaces the last.
 */
#include "platform/display/x11_cursors.h"

#include <X11/cursorfont.h>

#include <vector>

namespace vxp::display {
namespace {

unsigned FontShapeOf(WORD systemId) {
    switch (systemId) {
        case 32513: return XC_xterm;                // I-beam
        case 32514: return XC_watch;                // wait
        case 32515: return XC_crosshair;            // cross
        case 32516: return XC_sb_up_arrow;          // up arrow
        case 32640:                                 // size
        case 32646: return XC_fleur;                // size all
        case 32642: return XC_bottom_right_corner;  // size NW-SE
        case 32643: return XC_bottom_left_corner;   // size NE-SW
        case 32644: return XC_sb_h_double_arrow;    // size W-E
        case 32645: return XC_sb_v_double_arrow;    // size N-S
        case 32648: return XC_X_cursor;             // no
        case 32649: return XC_hand2;                // hand
        case 32650: return XC_watch;                // starting
        case 32651: return XC_question_arrow;       // help
        // Unknown ids, 0 included, end up as the arrow.
        default: return XC_left_ptr;                // arrow
    }
}

// A 1-bit pixmap, rows padded to bytes, least significant bit leftmost.
Pixmap Bitmap(::Display* connection, int width, int height, const std::vector<char>& bits) {
    // The server gets its own copy of the bits, so the vector may go at once; the caller frees the
    // pixmap.
    return XCreateBitmapFromData(connection, DefaultRootWindow(connection), bits.data(), unsigned(width),
                                 unsigned(height));
}

}  // namespace

X11Cursors::~X11Cursors() {
    for (const auto& [id, cursor] : system_) XFreeCursor(connection_, cursor);
    if (image_ != None) XFreeCursor(connection_, image_);
    if (invisible_ != None) XFreeCursor(connection_, invisible_);
}

Cursor X11Cursors::For(const CursorLook* look) {
    if (look == nullptr) return Invisible();
    if (!look->pixels.empty()) return FromImage(*look);
    // One lookup both finds and reserves: added is true only the first time an id is seen, and the
    // placeholder None is then replaced.
    auto [it, added] = system_.emplace(look->systemId, None);
    if (added) it->second = XCreateFontCursor(connection_, FontShapeOf(look->systemId));
    return it->second;
}

Cursor X11Cursors::FromImage(const CursorLook& look) {
    // Rounds up to whole bytes: a width of 12 gives (12 + 7) / 8 = 2 bytes a row.
    const int rowBytes = (look.width + 7) / 8;
    std::vector<char> black(size_t(rowBytes) * size_t(look.height)), shown(black.size());
    for (int y = 0; y < look.height; ++y)
        for (int x = 0; x < look.width; ++x) {
            uint8_t pixel = look.pixels[size_t(y) * size_t(look.width) + size_t(x)];
            // For x = 10 this is 1 << 2, set in byte 1 of the row.
            char bit = char(1 << (x % 8));
            size_t at = size_t(y) * size_t(rowBytes) + size_t(x / 8);
            // The mask says where the cursor is drawn, the source which colour it takes. Black
            // sets both bits, white only the mask bit, and transparent neither.
            if (pixel != 0) shown[at] = char(shown[at] | bit);
            if (pixel == 1) black[at] = char(black[at] | bit);
        }
    Pixmap source = Bitmap(connection_, look.width, look.height, black);
    Pixmap mask = Bitmap(connection_, look.width, look.height, shown);
    XColor foreground{}, background{};  // black on white
    background.red = background.green = background.blue = 0xFFFF;
    // The server keeps a freed cursor alive while a window still uses it, so windows showing the
    // old image are not disturbed before they get the new one.
    if (image_ != None) XFreeCursor(connection_, image_);
    image_ = XCreatePixmapCursor(connection_, source, mask, &foreground, &background, unsigned(look.hotSpot.x),
                                 unsigned(look.hotSpot.y));
    XFreePixmap(connection_, source);
    XFreePixmap(connection_, mask);
    return image_;
}

Cursor X11Cursors::Invisible() {
    if (invisible_ != None) return invisible_;
    std::vector<char> empty(1, 0);
    // One clear bit serves as source and mask alike; with nothing in the mask nothing is drawn, so
    // the colour does not matter.
    Pixmap blank = Bitmap(connection_, 1, 1, empty);
    XColor color{};
    invisible_ = XCreatePixmapCursor(connection_, blank, blank, &color, &color, 0, 0);
    XFreePixmap(connection_, blank);
    return invisible_;
}

}  // namespace vxp::display
