// The clipboard between the platform and another program on the X server:
// text both ways, and a bitmap offered as PNG and BMP files.
#include "platform/gdi/png_file.h"
#include "x11_test_support.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace vxp::testing {
namespace {

// Plays the other program through probe_, a connection of its own to the X server, and asks for
// the selection as any X client would.
class X11ClipboardTest : public X11Test {
protected:
    // What the platform's clipboard gives another client for the target.
    std::string Requested(const char* target) {
        // Never mapped; it only gives the owner a place to put the property and the server a
        // target for the answer.
        Window window = XCreateSimpleWindow(probe_, DefaultRootWindow(probe_), 0, 0, 1, 1, 0, 0, 0);
        Atom property = XInternAtom(probe_, "PROBE", False);
        XConvertSelection(probe_, XInternAtom(probe_, "CLIPBOARD", False), XInternAtom(probe_, target, False),
                          property, window, CurrentTime);
        XFlush(probe_);
        XEvent event{};
        // The check does not block, so the wait can go on in steps until the answer is there.
        bool answered = RunUntil([&] { return XCheckTypedWindowEvent(probe_, window, SelectionNotify, &event); });
        std::string value;
        // An owner that refuses a target answers with property None, so a refusal yields an empty
        // string, as does no answer at all.
        if (answered && event.xselection.property == property) {
            Atom type;
            int format;
            unsigned long count, after;
            unsigned char* data = nullptr;
            // The length counts 32-bit units, so up to 64 MiB are read; True deletes the property
            // once it is read to its end.
            XGetWindowProperty(probe_, window, property, 0, 1 << 24, True, AnyPropertyType, &type, &format, &count,
                               &after, &data);
            size_t unit = format == 32 ? sizeof(long) : size_t(format / 8);  // Xlib's longs hold 32-bit items
            if (data != nullptr) value.assign(reinterpret_cast<char*>(data), count * unit);
            if (data != nullptr) XFree(data);
        }
        XDestroyWindow(probe_, window);
        return value;
    }
};

// The clipboard wants movable memory, which has to be locked to get a pointer. After
// SetClipboardData the block belongs to the system and the caller must not free it.
HGLOBAL Block(const void* bytes, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

// A 2 x 1 DIB: red, then blue.
std::vector<BYTE> TinyDib() {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 2;
    header.biHeight = 1;
    header.biPlanes = 1;
    header.biBitCount = 32;
    // 40 header bytes and 2 pixels of 4 bytes make 48; at 32 bits there is no palette and the row
    // needs no padding.
    std::vector<BYTE> dib(sizeof header + 8);
    std::memcpy(dib.data(), &header, sizeof header);
    // Bytes run blue, green, red, unused, so 0, 0, 255, 0 is red.
    const BYTE pixels[8] = {0, 0, 255, 0, 255, 0, 0, 0};
    std::memcpy(dib.data() + sizeof header, pixels, sizeof pixels);
    return dib;
}

TEST_F(X11ClipboardTest, WhatThePlatformCopiesAnotherProgramPastes) {
    HWND hwnd = CreateFilledWindow("Copier", RECT{0, 0, 100, 100}, RGB(0, 0, 0));
    // The literal is split because a hex escape takes in every hex digit that follows: "\xDFe"
    // would be read as one number.
    const char text[] = "Gr\xFC\xDF" "e \x80" "5";  // Windows-1252
    std::vector<BYTE> dib = TinyDib();
    ASSERT_TRUE(OpenClipboard(hwnd));
    // Also makes hwnd the clipboard's owner, so it comes before the data is set.
    EmptyClipboard();
    // sizeof counts the closing zero, which CF_TEXT needs as its end mark.
    SetClipboardData(CF_TEXT, HANDLE(Block(text, sizeof text)));
    SetClipboardData(CF_DIB, HANDLE(Block(dib.data(), dib.size())));
    CloseClipboard();

    EXPECT_EQ(Requested("UTF8_STRING"), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC" "5");
    EXPECT_EQ(Requested("STRING"), "Gr\xFC\xDF" "e ?5") << "Latin-1 has no euro sign";
    std::string png = Requested("image/png");
    // The process id keeps test processes running side by side from sharing a file.
    const std::string file = ::testing::TempDir() + "x11-clipboard-" + std::to_string(getpid()) + ".png";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(png.data(), 1, png.size(), out);
    std::fclose(out);
    // Needs the pngcheck tool on the path; a missing tool gives a non-zero status and fails here
    // too.
    EXPECT_EQ(std::system(("pngcheck -q " + file).c_str()), 0);
    std::shared_ptr<gdi::Surface> image = gdi::ReadSurfacePng(file);
    std::remove(file.c_str());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 2);
    EXPECT_EQ(image->Pixel(0, 0), 0xFF0000u) << "red";
    EXPECT_EQ(image->Pixel(1, 0), 0x0000FFu) << "blue";
    std::string bmp = Requested("image/bmp");
    // A BMP file is a 14-byte file header followed by the DIB, here 14 + 48 = 62 bytes.
    ASSERT_EQ(bmp.size(), 14 + dib.size());
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(bmp.substr(14), std::string(dib.begin(), dib.end()));
    std::string targets = Requested("TARGETS");
    // The atoms arrive as longs, so with 8-byte longs five of them fill 40 bytes.
    EXPECT_EQ(targets.size() / sizeof(Atom), 5u) << "TARGETS, UTF8_STRING, STRING, image/png, image/bmp";
}

TEST_F(X11ClipboardTest, WhatAnotherProgramCopiesThePlatformPastes) {
    std::atomic<bool> owning{false}, done{false};
    // The owner needs its own thread and connection, because it has to answer while
    // GetClipboardData is still waiting on the test's thread.
    std::thread other([&] {
        ::Display* x = XOpenDisplay(server_->Name().c_str());
        Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
        Atom clipboard = XInternAtom(x, "CLIPBOARD", False), utf8 = XInternAtom(x, "UTF8_STRING", False);
        XSetSelectionOwner(x, clipboard, window, CurrentTime);
        // Waits until the server has handled the ownership request; only then may owning let the
        // test go on to paste.
        XSync(x, False);
        owning = true;
        const std::string text = "Gr\xC3\xB6\xC3\x9F" "e 3\xE2\x82\xAC";
        while (!done) {
            pollfd fd{ConnectionNumber(x), POLLIN, 0};
            // XPending comes first because Xlib may already hold events in its queue that poll on
            // the socket would not show. The 20 ms limit lets the loop notice done.
            if (XPending(x) == 0 && poll(&fd, 1, 20) <= 0) continue;
            XEvent event;
            XNextEvent(x, &event);
            if (event.type != SelectionRequest) continue;
            XSelectionRequestEvent& request = event.xselectionrequest;
            // The reply starts out as a refusal with property None; only a request for UTF8_STRING
            // fills it in.
            XSelectionEvent reply{SelectionNotify, 0, True, x, request.requestor, request.selection, request.target,
                                  None, request.time};
            if (request.target == utf8) {
                XChangeProperty(x, request.requestor, request.property, utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
                reply.property = request.property;
            }
            XSendEvent(x, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
            XFlush(x);
        }
        XCloseDisplay(x);
    });
    while (!owning) std::this_thread::yield();
    HWND hwnd = CreateFilledWindow("Paster", RECT{0, 0, 100, 100}, RGB(0, 0, 0));
    ASSERT_TRUE(OpenClipboard(hwnd));
    HANDLE data = GetClipboardData(CF_TEXT);
    // Copied into a string while the block is locked, since the data belongs to the clipboard and
    // may go once it is closed.
    std::string pasted = data ? static_cast<const char*>(GlobalLock(HGLOBAL(data))) : "";
    if (data) GlobalUnlock(HGLOBAL(data));
    CloseClipboard();
    // Must come before join, or the other thread would never leave its loop.
    done = true;
    other.join();
    // Only UTF-8 was offered, so the text was converted to Windows-1252: the three bytes of the
    // euro sign become the single 0x80.
    EXPECT_EQ(pasted, "Gr\xF6\xDF" "e 3\x80");
}

}  // namespace
}  // namespace vxp::testing
