// The clipboard owns what it accepts and frees it the way each format is
// made: a CF_METAFILEPICT block's metafile with DeleteMetaFile, a CF_BITMAP
// or CF_PALETTE with DeleteObject, every other format as a global block.
#include "platform/user/clipboard.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/user/display_bridge.h"
#include "platform/user/message_params.h"
#include "platform/user/registered_names.h"
#include "vxplatform.h"

namespace vxp::user {
namespace {

constexpr DWORD kErrorClipboardNotOpen = 1418;

// One state serves the whole process. open is separate from openedBy because the clipboard can be
// opened with a null window.
struct ClipboardState {
    bool open = false;
    HWND openedBy;
    HWND owner;
    bool refusing = false;
    bool failNextOpen = false;
    int setDataFailsAt = 0;  // the n-th SetClipboardData from the switch fails; 0: none
    // Counts only while setDataFailsAt is set.
    int setDataCalls = 0;
    bool changed = false;  // emptied or given data since it was opened
    // A null handle is still an entry: its format is listed and available, but there is nothing to
    // free or to offer to the display.
    std::map<UINT, HANDLE> data;  // in the order of the formats' numbers
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

void FreeMetafilePicture(HGLOBAL block) {
    if (auto* picture = static_cast<METAFILEPICT*>(GlobalLock(block))) {
        // The metafile goes before the block, which holds the only handle to it here.
        if (picture->hMF) DeleteMetaFile(picture->hMF);
        GlobalUnlock(block);
    }
    GlobalFree(block);
}

void Release(UINT format, HANDLE data) {
    if (!data) return;
    switch (format) {
        case CF_BITMAP:
        case CF_PALETTE: DeleteObject(HGDIOBJ(data)); break;
        case CF_METAFILEPICT: FreeMetafilePicture(HGLOBAL(data)); break;
        default: GlobalFree(HGLOBAL(data)); break;
    }
}

void FreeAll() {
    for (const auto& [format, data] : State().data) Release(format, data);
    State().data.clear();
}

// The previous owner is told its data are gone.
void TakeOver(HWND newOwner) {
    // The message is sent before anything is freed or reassigned, so the old owner's handler still
    // finds its data in place. The owner window may have been destroyed since, hence the IsWindow
    // test.
    HWND previous = State().owner;
    if (previous && IsWindow(previous)) SendMessage(previous, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll();
    State().owner = newOwner;
}

std::vector<BYTE> BlockBytes(HANDLE data) {
    HGLOBAL block(data);
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(block));
    if (bytes == nullptr) return {};
    // GlobalSize can be more than was asked for at allocation, so the copy may have extra bytes at
    // its end.
    std::vector<BYTE> copy(bytes, bytes + GlobalSize(block));
    GlobalUnlock(block);
    return copy;
}

// Text and a bitmap are what other programs on the display take.
void OfferToDisplay() {
    display::ClipboardOffer offer;
    auto& data = State().data;
    if (auto text = data.find(CF_TEXT); text != data.end() && text->second) {
        std::vector<BYTE> bytes = BlockBytes(text->second);
        // The text ends at its first zero byte, leaving out any slack in the block; without a zero
        // the whole block is taken.
        offer.text = std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), BYTE(0)));
    }
    if (auto dib = data.find(CF_DIB); dib != data.end() && dib->second) offer.dib = BlockBytes(dib->second);
    // Made even when neither format is present, so emptying the clipboard reaches the display too.
    OfferClipboardOnDisplay(offer);
}

// Another program's text, while it holds the display's clipboard, is what
// the clipboard holds.
void TakeFromDisplay() {
    std::optional<std::string> text = ForeignClipboardText();
    if (!text) return;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text->size() + 1);
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (bytes == nullptr) {
        GlobalFree(block);
        return;
    }
    std::memcpy(bytes, text->c_str(), text->size() + 1);
    GlobalUnlock(block);
    // The new block is complete by now, so a failed allocation leaves the old contents alone. The
    // owner is null, as no window here supplied the text, and changed stays unset so that closing
    // does not offer the text back.
    TakeOver(HWND());
    State().data[CF_TEXT] = HANDLE(block);
}

bool RequireOpen() {
    if (State().open) return true;
    SetLastError(kErrorClipboardNotOpen);
    return false;
}

}  // namespace

void SetClipboardRefusing(bool refuse) { State().refusing = refuse; }

void FailNextOpenClipboard() { State().failNextOpen = true; }

void FailNthSetClipboardData(int n) {
    // A fresh count makes n relative to this call; 0 turns the switch off.
    State().setDataFailsAt = n;
    State().setDataCalls = 0;
}

void ResetClipboard() {
    // Must precede the new state, which would drop the handles without freeing them. The old owner
    // gets no message.
    FreeAll();
    State() = ClipboardState{};
}

}  // namespace vxp::user

using namespace vxp::user;

BOOL OpenClipboard(HWND owner) {
    ClipboardState& state = State();
    // The one-shot failure is used up only when this test reaches it, so it stays armed while
    // refusing is set. The window that has the clipboard open may open it again.
    if (state.refusing || std::exchange(state.failNextOpen, false) || (state.open && state.openedBy != owner)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    state.open = true;
    state.openedBy = owner;
    state.changed = false;
    TakeFromDisplay();
    return TRUE;
}

BOOL CloseClipboard(void) {
    if (!RequireOpen()) return FALSE;
    // A session that only read leaves the display's clipboard as it was.
    if (State().changed) OfferToDisplay();
    State().open = false;
    State().openedBy = HWND();
    return TRUE;
}

BOOL EmptyClipboard(void) {
    if (!RequireOpen()) return FALSE;
    // Ownership passes to the window that opened the clipboard, which may be null.
    TakeOver(State().openedBy);
    State().changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (!RequireOpen()) return HANDLE();
    // For n = 2 the first call counts 1 and goes on; the second counts 2, fails and disarms the
    // switch. Calls made while the clipboard is closed are not counted.
    if (ClipboardState& state = State(); state.setDataFailsAt > 0 && ++state.setDataCalls == state.setDataFailsAt) {
        state.setDataFailsAt = 0;  // the data stay the caller's
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return HANDLE();
    }
    if (format == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HANDLE();
    }
    auto& stored = State().data;
    auto it = stored.find(format);
    // Setting the same handle again must not free it, as it is about to be stored.
    if (it != stored.end() && it->second != data) Release(format, it->second);
    stored[format] = data;
    State().changed = true;
    return data ? data : HANDLE();
}

HANDLE GetClipboardData(UINT format) {
    if (!RequireOpen()) return HANDLE();
    auto it = State().data.find(format);
    // The handle still belongs to the clipboard, so the caller must not free it.
    return it == State().data.end() ? HANDLE() : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) { return State().data.count(format) != 0; }

UINT EnumClipboardFormats(UINT format) {
    if (!RequireOpen()) return 0;
    // Finds the first format above the given one: with formats 1 and 8 stored, 0 gives 1, 1 gives
    // 8, and 8 gives 0.
    auto it = State().data.upper_bound(format);
    // A return of 0 means both the end and a failure; the cleared error marks the end.
    SetLastError(ERROR_SUCCESS);
    return it == State().data.end() ? 0 : it->first;
}

int CountClipboardFormats(void) { return static_cast<int>(State().data.size()); }

UINT RegisterClipboardFormat(LPCSTR name) { return RegisterName(name); }

int GetClipboardFormatName(UINT format, LPSTR buffer, int size) {
    const std::string* name = RegisteredName(format);
    if (name == nullptr || buffer == nullptr || size <= 0) return 0;
    // Leaves room for the final zero: "Rich Text" with size 5 is cut to "Rich", and 4 is returned.
    size_t n = std::min(name->size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, name->data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

HWND GetClipboardOwner(void) { return State().owner; }
// Null means either closed or opened without a window.
HWND GetOpenClipboardWindow(void) { return State().open ? State().openedBy : HWND(); }
