// The attributes of a DC that drawing and text read: colours, modes,
// alignment, brush origin and the current position.
#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_recorder.h"

using namespace vxp::gdi;

namespace {

// Sets one attribute after checking the value; returns the previous value,
// or failure when the DC or value is bad.  Metafile DCs record the call.
template <class T, class Record>
T SetAttribute(HDC handle, T DcState::*field, T value, bool valid, T failure, Record record) {
    DcRecord* dc = FindDc(handle);
    // Both tests come before the recorder branch, so a refused value is never recorded. Where the
    // setter passes a constant true, only an unknown handle can fail.
    if (!dc || !valid) return failure;
    // The recorder's result is returned as it stands and the state is not written here, so on a
    // metafile DC the returned value is the recorder's answer, not the old field.
    if (dc->recorder) return record(*dc->recorder);
    T previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

// Answers for metafile DCs too, from the state the record holds; failure is returned only when the
// handle is unknown.
template <class T>
T GetAttribute(HDC handle, T DcState::*field, T failure) {
    DcRecord* dc = FindDc(handle);
    return dc ? dc->state.*field : failure;
}

// The attributes that a metafile DC, as on the system, does not answer.
template <class T>
T GetUnrecordedAttribute(HDC handle, T DcState::*field, T failure) {
    DcRecord* dc = FindDc(handle);
    return dc && !dc->recorder ? dc->state.*field : failure;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return SetAttribute(dc, &DcState::textColor, color, true, COLORREF(CLR_INVALID),
                        [&](MetafileRecorder& r) { return r.SetTextColor(color); });
}
COLORREF GetTextColor(HDC dc) { return GetAttribute(dc, &DcState::textColor, COLORREF(CLR_INVALID)); }

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return SetAttribute(dc, &DcState::bkColor, color, true, COLORREF(CLR_INVALID),
                        [&](MetafileRecorder& r) { return r.SetBkColor(color); });
}
COLORREF GetBkColor(HDC dc) { return GetUnrecordedAttribute(dc, &DcState::bkColor, COLORREF(CLR_INVALID)); }

// Neither mode has the value 0, so a return of 0 can only mean failure.
int SetBkMode(HDC dc, int mode) {
    return SetAttribute(dc, &DcState::bkMode, mode, mode == TRANSPARENT || mode == OPAQUE, 0,
                        [&](MetafileRecorder& r) { return r.SetBkMode(mode); });
}
int GetBkMode(HDC dc) { return GetAttribute(dc, &DcState::bkMode, 0); }

UINT SetTextAlign(HDC dc, UINT align) {
    // The flags are stored unchecked. Since 0 is a valid alignment (left and top), failure needs
    // GDI_ERROR to be told apart from a previous value.
    return SetAttribute(dc, &DcState::textAlign, align, true, UINT(GDI_ERROR),
                        [&](MetafileRecorder& r) { return r.SetTextAlign(align); });
}
UINT GetTextAlign(HDC dc) { return GetAttribute(dc, &DcState::textAlign, UINT(GDI_ERROR)); }

int SetROP2(HDC dc, int rop2) {
    // The mix modes run without a gap from R2_BLACK (1) to R2_WHITE (16), so two comparisons
    // settle validity: 0 and 17 are both refused.
    return SetAttribute(dc, &DcState::rop2, rop2, rop2 >= R2_BLACK && rop2 <= R2_WHITE, 0,
                        [&](MetafileRecorder& r) { return r.SetROP2(rop2); });
}
int GetROP2(HDC dc) { return GetAttribute(dc, &DcState::rop2, 0); }

int SetPolyFillMode(HDC dc, int mode) {
    return SetAttribute(dc, &DcState::polyFillMode, mode, mode == ALTERNATE || mode == WINDING, 0,
                        [&](MetafileRecorder& r) { return r.SetPolyFillMode(mode); });
}
int GetPolyFillMode(HDC dc) { return GetUnrecordedAttribute(dc, &DcState::polyFillMode, 0); }

int SetStretchBltMode(HDC dc, int mode) {
    // The modes are consecutive, 1 to 4, which lets a range test stand for the list.
    return SetAttribute(dc, &DcState::stretchMode, mode, mode >= BLACKONWHITE && mode <= HALFTONE, 0,
                        [&](MetafileRecorder& r) { return r.SetStretchBltMode(mode); });
}
int GetStretchBltMode(HDC dc) { return GetAttribute(dc, &DcState::stretchMode, 0); }

// Metafiles have no arc direction record: the call sets it on the DC itself.
int SetArcDirection(HDC handle, int direction) {
    DcRecord* dc = FindDc(handle);
    if (!dc || (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE)) return 0;
    int previous = dc->state.arcDirection;
    dc->state.arcDirection = direction;
    return previous;
}
int GetArcDirection(HDC dc) { return GetAttribute(dc, &DcState::arcDirection, 0); }

// There is no recorder branch, so on a metafile DC the origin changes in the state and no call is
// recorded.
BOOL SetBrushOrgEx(HDC handle, int x, int y, LPPOINT previous) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    // The old origin has to be copied out before the next line overwrites it; a caller that does
    // not want it passes null.
    if (previous) *previous = dc->state.brushOrg;
    dc->state.brushOrg = POINT{x, y};
    return TRUE;
}

BOOL GetBrushOrgEx(HDC handle, LPPOINT origin) {
    DcRecord* dc = FindDc(handle);
    // Here the pointer is the only way to answer, so null fails, whereas SetBrushOrgEx accepts it.
    if (!dc || !origin) return FALSE;
    *origin = dc->state.brushOrg;
    return TRUE;
}

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    // Filling in previous is left to the recorder as well, since the state's position is not kept
    // up to date on this path.
    if (dc->recorder) return dc->recorder->MoveToEx(x, y, previous);
    if (previous) *previous = dc->state.position;
    // The point is stored in logical units, unmapped. A later change of mapping therefore moves
    // the device pixel it stands for without changing what GetCurrentPositionEx reports.
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC handle, LPPOINT position) {
    DcRecord* dc = FindDc(handle);
    if (!dc || dc->recorder || !position) return FALSE;
    *position = dc->state.position;
    return TRUE;
}
