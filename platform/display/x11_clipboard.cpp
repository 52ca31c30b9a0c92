/*
 * Lends the stored offer to other X clients through the CLIPBOARD selection and reads their text
 * back, all through one window that is never mapped. Offer only keeps the data and claims the
 * selection; conversion waits until a SelectionRequest reaches Handle, which passes it to Answer
 * and on to Serve. ForeignText runs the other way: Fetch asks the owner and waits for its
 * SelectionNotify. The two directions share the window, and offer_ is present only until another
 * program takes the selection.
 */
#include "platform/display/x11_clipboard.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>
#include <vector>

#include "platform/display/clipboard_images.h"
#include "platform/display/x11_text.h"

namespace vxp::display {
namespace {

// How long another program may take to answer for its clipboard.
constexpr std::chrono::milliseconds kAnswerTime(1000);

// STRING is Latin-1, which agrees with Windows-1252 but for 0x80-0x9F
// (printable there, control codes here): those become '?' either way.
std::string BetweenAnsiAndLatin1(std::string text) {
    // The cast matters where char is signed: 0x80 would compare as -128 and slip past the test.
    // 0x80 becomes '?', while 0xE9 passes unchanged.
    for (char& c : text)
        if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0) c = '?';
    return text;
}

}  // namespace

X11Clipboard::X11Clipboard(::Display* connection) : connection_(connection) {
    window_ = XCreateWindow(connection_, DefaultRootWindow(connection_), -10, -10, 1, 1, 0, CopyFromParent,
                            InputOnly, CopyFromParent, 0, nullptr);
    clipboard_ = XInternAtom(connection_, "CLIPBOARD", False);
    targets_ = XInternAtom(connection_, "TARGETS", False);
    utf8_ = XInternAtom(connection_, "UTF8_STRING", False);
    png_ = XInternAtom(connection_, "image/png", False);
    bmp_ = XInternAtom(connection_, "image/bmp", False);
    incoming_ = XInternAtom(connection_, "VX_CLIPBOARD", False);
}

X11Clipboard::~X11Clipboard() { XDestroyWindow(connection_, window_); }

void X11Clipboard::Offer(const ClipboardOffer& offer) {
    offer_ = offer;
    // Claiming again from the same window brings no SelectionClear, so a second offer replaces the
    // first without being wiped.
    XSetSelectionOwner(connection_, clipboard_, window_, CurrentTime);
    XFlush(connection_);
}

bool X11Clipboard::Handle(const XEvent& event) {
    switch (event.type) {
        case SelectionRequest: Answer(event.xselectionrequest); return true;
        case SelectionClear:
            if (event.xselectionclear.selection == clipboard_) offer_.reset();  // another program took it
            return true;
        default: return false;
    }
}

void X11Clipboard::Answer(const XSelectionRequestEvent& request) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    Atom property = request.property != None ? request.property : request.target;  // an old client's way
    // offer_ is tested first because Serve dereferences it. Serve also has to write the property
    // before the notification goes out, as the requestor reads it on receipt.
    bool served = offer_ && request.selection == clipboard_ && Serve(request.requestor, property, request.target);
    // None tells the requestor it was refused; a reply goes out either way, so it is not left
    // waiting.
    reply.property = served ? property : None;
    XSendEvent(connection_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(connection_);
}

bool X11Clipboard::Serve(Window requestor, Atom property, Atom target) {
    auto put = [&](Atom type, int format, const void* data, size_t count) {
        XChangeProperty(connection_, requestor, property, type, format, PropModeReplace,
                        static_cast<const unsigned char*>(data), int(count));
        return true;
    };
    const ClipboardOffer& offer = *offer_;
    if (target == targets_) {
        // Xlib takes format 32 data as an array of longs, which Atom is, so the vector fits on
        // 64-bit systems too. A text-only offer lists three targets: TARGETS, UTF8_STRING and
        // STRING.
        std::vector<Atom> targets{targets_};
        if (offer.text) targets.insert(targets.end(), {utf8_, XA_STRING});
        if (!offer.dib.empty()) targets.insert(targets.end(), {png_, bmp_});
        return put(XA_ATOM, 32, targets.data(), targets.size());
    }
    if (target == utf8_ && offer.text) {
        std::string text = Utf8FromAnsi(*offer.text);
        return put(utf8_, 8, text.data(), text.size());
    }
    if (target == XA_STRING && offer.text) {
        std::string text = BetweenAnsiAndLatin1(*offer.text);
        return put(XA_STRING, 8, text.data(), text.size());
    }
    if (target == png_ || target == bmp_) {
        std::vector<uint8_t> file = target == png_ ? PngOfDib(offer.dib) : BmpFileOfDib(offer.dib);
        // An empty file means the block could not be converted, and becomes a refusal.
        return !file.empty() && put(target, 8, file.data(), file.size());
    }
    return false;
}

std::optional<std::string> X11Clipboard::ForeignText() {
    Window owner = XGetSelectionOwner(connection_, clipboard_);
    // Our own window must not be asked: Fetch does not answer requests while it waits, so it would
    // only time out.
    if (owner == None || owner == window_) return std::nullopt;
    // UTF-8 goes first because STRING cannot carry the characters at 0x80-0x9F. An owner that
    // answers neither request costs about two seconds.
    std::optional<std::string> text = Fetch(utf8_);
    if (text) return AnsiFromUtf8(*text);
    text = Fetch(XA_STRING);
    if (text) return BetweenAnsiAndLatin1(*text);
    return std::nullopt;
}

// Asks the owner for the target and waits for its answer; other events stay
// queued meanwhile.  A large answer (INCR) is not read.
std::optional<std::string> X11Clipboard::Fetch(Atom target) {
    XConvertSelection(connection_, clipboard_, target, incoming_, window_, CurrentTime);
    XFlush(connection_);
    auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    XEvent event;
    while (!XCheckTypedWindowEvent(connection_, window_, SelectionNotify, &event)) {
        // Worked out afresh each turn, so unrelated traffic cannot stretch the wait: woken after
        // 300 ms, the next poll gets at most 700.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd fd{ConnectionNumber(connection_), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
        XEventsQueued(connection_, QueuedAfterReading);
    }
    if (event.xselection.property == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // True deletes the property once it is read whole, leaving it clear for the next answer.
    XGetWindowProperty(connection_, window_, incoming_, 0, 0x7FFFFFF, True, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    std::optional<std::string> text;
    if (data != nullptr && format == 8 && (type == utf8_ || type == XA_STRING))
        text = std::string(reinterpret_cast<const char*>(data), count);
    if (data != nullptr) XFree(data);
    return text;
}

}  // namespace vxp::display
