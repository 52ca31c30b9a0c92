// The recording side of a metafile DC.  A DC record of kind metafile carries
// a MetafileRecorder; every GDI call that a metafile DC accepts starts with
//     if (dc->recorder) return dc->recorder->Call(args...);
// so the call becomes a metafile record instead of drawing.  Members are named
// as the calls and take the call's arguments minus the HDC.
//
// Ownership: the DC record owns its recorder.  DeleteDC destroys it, which
// discards an open recording; CloseMetaFile takes the recording out first.
#pragma once

#include "vxplatform.h"

struct tagBITMAPINFO;

namespace vxp::gdi {

class MetafileRecorder {
public:
    MetafileRecorder();
    MetafileRecorder(const MetafileRecorder&) = delete;
    MetafileRecorder& operator=(const MetafileRecorder&) = delete;
    virtual ~MetafileRecorder();

    // Mapping.
    virtual int SetMapMode(int mode) = 0;
    virtual BOOL SetWindowOrgEx(int x, int y, LPPOINT old) = 0;
    virtual BOOL SetWindowExtEx(int x, int y, LPSIZE old) = 0;
    virtual BOOL SetViewportOrgEx(int x, int y, LPPOINT old) = 0;
    virtual BOOL SetViewportExtEx(int x, int y, LPSIZE old) = 0;
    virtual BOOL OffsetWindowOrgEx(int dx, int dy, LPPOINT old) = 0;
    virtual BOOL OffsetViewportOrgEx(int dx, int dy, LPPOINT old) = 0;
    virtual BOOL ScaleWindowExtEx(int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) = 0;
    virtual BOOL ScaleViewportExtEx(int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) = 0;

    // Saved states: SaveDC answers 1, RestoreDC succeeds and changes nothing
    // that the other calls report, as on the system.
    virtual int SaveDC() = 0;
    virtual BOOL RestoreDC(int saved) = 0;

    // Objects.  SelectObject of a region selects it as the clip region, as on
    // any DC; a palette is refused (SelectPalette takes it).  GetCurrentObject
    // answers from the recording's own selection, for the layer itself (the
    // DC's font for laying out DrawText): the public call fails on a
    // metafile DC, as on the system.
    virtual HGDIOBJ SelectObject(HGDIOBJ object) = 0;
    virtual HGDIOBJ GetCurrentObject(UINT type) = 0;
    virtual int SelectClipRgn(HRGN region) = 0;
    virtual HPALETTE SelectPalette(HPALETTE palette) = 0;
    virtual UINT RealizePalette() = 0;

    // Attributes.
    virtual COLORREF SetTextColor(COLORREF color) = 0;
    virtual COLORREF SetBkColor(COLORREF color) = 0;
    virtual int SetBkMode(int mode) = 0;
    virtual UINT SetTextAlign(UINT align) = 0;
    virtual int SetTextCharacterExtra(int extra) = 0;
    virtual int SetROP2(int rop2) = 0;
    virtual int SetPolyFillMode(int mode) = 0;
    virtual int SetStretchBltMode(int mode) = 0;

    // Lines and shapes.
    virtual BOOL MoveToEx(int x, int y, LPPOINT old) = 0;
    // LineTo to each point in turn, a record each: metafiles have no record
    // of their own for it.  ::LineTo comes here with one point.
    virtual BOOL PolylineTo(const POINT* points, size_t count) = 0;
    virtual BOOL Polyline(const POINT* points, int count) = 0;
    virtual BOOL Polygon(const POINT* points, int count) = 0;
    virtual BOOL PolyPolygon(const POINT* points, const INT* counts, int polygons) = 0;
    virtual BOOL Rectangle(int left, int top, int right, int bottom) = 0;
    virtual BOOL RoundRect(int left, int top, int right, int bottom, int width, int height) = 0;
    virtual BOOL Ellipse(int left, int top, int right, int bottom) = 0;
    virtual BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                     int yEnd) = 0;
    virtual BOOL Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                     int yEnd) = 0;
    virtual BOOL Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                       int yEnd) = 0;
    virtual COLORREF SetPixel(int x, int y, COLORREF color) = 0;

    // Regions drawn with a brush.
    virtual BOOL FillRgn(HRGN region, HBRUSH brush) = 0;
    virtual BOOL FrameRgn(HRGN region, HBRUSH brush, int width, int height) = 0;
    virtual BOOL PaintRgn(HRGN region) = 0;
    virtual BOOL InvertRgn(HRGN region) = 0;

    // Text.
    virtual BOOL TextOut(int x, int y, LPCSTR text, int count) = 0;
    virtual BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                            const INT* dx) = 0;

    // Clipping.
    virtual int IntersectClipRect(int left, int top, int right, int bottom) = 0;
    virtual int ExcludeClipRect(int left, int top, int right, int bottom) = 0;
    virtual int OffsetClipRgn(int x, int y) = 0;

    // Blits: the source pixels are copied into the record as a DIB.
    virtual BOOL PatBlt(int x, int y, int width, int height, DWORD rop) = 0;
    virtual BOOL BitBlt(int x, int y, int width, int height, HDC source, int xSource, int ySource,
                        DWORD rop) = 0;
    virtual BOOL StretchBlt(int x, int y, int width, int height, HDC source, int xSource,
                            int ySource, int widthSource, int heightSource, DWORD rop) = 0;
    virtual int StretchDIBits(int xDest, int yDest, int widthDest, int heightDest, int xSource,
                              int ySource, int widthSource, int heightSource, const void* bits,
                              const struct tagBITMAPINFO* info, UINT usage, DWORD rop) = 0;

    // Escapes passed through to the player's device.
    virtual int Escape(int escape, int inputSize, LPCSTR input, LPVOID output) = 0;

protected:
    // The caller deleted a GDI object; the handle may be handed out again.
    virtual void ObjectDeleted(HGDIOBJ object) = 0;

    friend void ForgetObjectInRecordings(HGDIOBJ object);
};

// DeleteObject calls this for every object it deletes, so that open
// recordings drop the handle from their object tables (the recording keeps
// its own copy while the object stays selected there).
void ForgetObjectInRecordings(HGDIOBJ object);

}  // namespace vxp::gdi
