/*
 * Sends a rectangle of a surface to the same place in a window, in bands of whole rows. The
 * constructor tries once to set up the shared segment; Push then picks the path for each
 * rectangle, and takes plain requests when there is no segment or a single row would not fit in
 * it. The fill level of the segment carries over from one Push to the next, so several can be
 * under way until Finish empties it.
 */
#include "platform/display/x11_image_push.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

#include "platform/display/x11_errors.h"

namespace vxp::display {
namespace {

constexpr size_t kSegmentBytes = size_t(8) << 20;
constexpr int kBytesPerPixel = 4;

}  // namespace

X11ImagePush::X11ImagePush(::Display* connection, Visual* visual, int depth)
    : connection_(connection), visual_(visual), depth_(depth) {
    if (XShmQueryExtension(connection_)) AttachSharedMemory();
}

X11ImagePush::~X11ImagePush() {
    if (shared_ == nullptr) return;
    XShmDetach(connection_, &segment_);
    shmdt(shared_);
}

// A server on another machine refuses the segment; the plain path serves then.
void X11ImagePush::AttachSharedMemory() {
    segment_.shmid = shmget(IPC_PRIVATE, kSegmentBytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0) return;
    void* address = shmat(segment_.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        return;
    }
    segment_.shmaddr = static_cast<char*>(address);
    segment_.readOnly = False;
    // A refusal comes back only later, as an X error, so the trap's round trip is what tells
    // whether this worked. It also makes sure the server has attached before the id is removed
    // below.
    bool attached = TrappingErrors(connection_, [&] { XShmAttach(connection_, &segment_); });
    shmctl(segment_.shmid, IPC_RMID, nullptr);  // goes when both sides detach
    if (attached)
        shared_ = segment_.shmaddr;
    else
        shmdt(address);
}

XImage X11ImagePush::ImageOver(char* data, int width, int height) const {
    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = data;
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = depth_;
    image.bytes_per_line = width * kBytesPerPixel;
    image.bits_per_pixel = 32;
    image.red_mask = visual_->red_mask;
    image.green_mask = visual_->green_mask;
    image.blue_mask = visual_->blue_mask;
    // Sets the image's functions from the fields above, so it comes after them. The image only
    // points at the pixels and must not outlive them.
    XInitImage(&image);
    return image;
}

void X11ImagePush::Push(Window window, GC gc, const gdi::Surface& surface, RECT rect) {
    rect.left = std::max<LONG>(rect.left, 0);
    rect.top = std::max<LONG>(rect.top, 0);
    rect.right = std::min<LONG>(rect.right, surface.Width());
    rect.bottom = std::min<LONG>(rect.bottom, surface.Height());
    if (rect.left >= rect.right || rect.top >= rect.bottom) return;
    if (shared_ != nullptr && size_t(rect.right - rect.left) * kBytesPerPixel <= kSegmentBytes)
        PushShared(window, gc, surface, rect);
    else
        PushPlain(window, gc, surface, rect);
}

// The rectangle's rows are copied into the segment in bands that fit; a full
// segment waits for the server before it is filled again.
void X11ImagePush::PushShared(Window window, GC gc, const gdi::Surface& surface, const RECT& rect) {
    const int width = rect.right - rect.left;
    const size_t rowBytes = size_t(width) * kBytesPerPixel;
    const int bandRows = int(std::max<size_t>(kSegmentBytes / rowBytes, 1));
    for (int top = rect.top; top < rect.bottom;) {
        int rows = std::min(bandRows, int(rect.bottom) - top);
        // The server reads the pixels only when it comes to the request, so bytes in use stay
        // untouched until Finish. After this line at least one row fits and the loop advances.
        // Rows 1920 pixels wide take 7680 bytes: of 1200 rows, 1092 fill an empty segment, the
        // 2048 bytes left hold none, and the other 108 follow after a Finish.
        if (used_ + rowBytes > kSegmentBytes) Finish();
        rows = std::min<int>(rows, int((kSegmentBytes - used_) / rowBytes));
        char* band = shared_ + used_;
        for (int y = 0; y < rows; ++y)
            std::memcpy(band + size_t(y) * rowBytes, surface.Row(top + y) + rect.left, rowBytes);
        XImage image = ImageOver(band, width, rows);
        // XShmPutImage finds the segment through this field and sends the band's offset in it, not
        // the pixels.
        image.obdata = reinterpret_cast<char*>(&segment_);
        XShmPutImage(connection_, window, gc, &image, 0, 0, rect.left, top, unsigned(width), unsigned(rows), False);
        used_ += rowBytes * size_t(rows);
        top += rows;
    }
}

// Straight from the surface's rows, each request within the server's limit.
void X11ImagePush::PushPlain(Window window, GC gc, const gdi::Surface& surface, const RECT& rect) {
    // Both calls count in units of four bytes; the first gives 0 where the server lacks big
    // requests.
    long maxRequest = XExtendedMaxRequestSize(connection_);
    if (maxRequest == 0) maxRequest = XMaxRequestSize(connection_);
    const size_t requestBytes = size_t(maxRequest) * 4 - 64;  // the request header's room
    const int width = rect.right - rect.left;
    const int bandRows = int(std::max<size_t>(requestBytes / (size_t(width) * kBytesPerPixel), 1));
    const int stride = surface.Width();
    char* pixels = reinterpret_cast<char*>(const_cast<uint32_t*>(surface.Row(0)));
    for (int top = rect.top; top < rect.bottom; top += bandRows) {
        int rows = std::min(bandRows, int(rect.bottom) - top);
        // The image spans whole surface rows, so the rectangle's left edge is passed as the source
        // column.
        XImage image = ImageOver(pixels + size_t(top) * size_t(stride) * kBytesPerPixel, stride, rows);
        XPutImage(connection_, window, gc, &image, rect.left, 0, rect.left, top, unsigned(width), unsigned(rows));
    }
}

void X11ImagePush::Finish() {
    XSync(connection_, False);
    used_ = 0;
}

}  // namespace vxp::display
