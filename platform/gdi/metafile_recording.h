// The recorder behind a metafile DC: each call becomes its standard record,
// and the metafile keeps its own object table, so an object lives in the
// recording from its first use until it is neither selected nor alive.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/metafile_records.h"
#include "platform/gdi/metafile_store.h"
#include "platform/gdi/region.h"

namespace vxp::gdi {

class MetafileRecording final : public MetafileRecorder {
public:
    // A disk metafile holds its file from the start and is written to it
    // when it closes; a memory one has none.
    explicit MetafileRecording(std::unique_ptr<HeldFile> file = nullptr);
    // A recording deleted while open leaves no file behind.
    ~MetafileRecording() override;

    // Ends the recording and hands out its bytes, with mtType 1 as the
    // system writes every metafile.
    MetafileBits Finish();
    // After Finish: the runs of like records in its bytes.
    wmf::LikeRuns TakeRuns() { return writer_.TakeRuns(); }
    // The held file, for the metafile handle to keep.
    std::unique_ptr<HeldFile> TakeFile() { return std::move(file_); }
    // Records another metafile holds, copied as they stand: for records
    // that playing would record unchanged; `runs`, runs of like records
    // among them, counted from their start.
    void WriteRecords(std::span<const uint8_t> records, uint32_t maxRecordWords,
                      std::span<const wmf::LikeRun> runs = {});
    // Room for `count` records of `recordBytes` each, all of `function`,
    // that `late` writes later, on other threads, at the answer (see
    // wmf::RecordWriter::Hold); null once finished.
    uint8_t* HoldRecords(uint16_t function, size_t count, size_t recordBytes, wmf::LateRecords& late);
    // Every room held written.
    void SettleRecords() { writer_.Settle(); }
    // Room for `bytes` more of records, for a caller about to write them.
    void ReserveRecords(size_t bytes);
    // The records from here on up to EndExcerpt make a metafile of their
    // own once the recording is closed; only from a fresh state (no object
    // recorded, nothing saved), false otherwise.  EndExcerpt leaves the
    // recording as playing that metafile into it would.
    bool BeginExcerpt();
    void EndExcerpt(HDC dc);
    // After Finish: the records marked, when both marks were made.
    std::optional<RecordExcerpt> TakeExcerpt();

    int SetMapMode(int mode) override;
    BOOL SetWindowOrgEx(int x, int y, LPPOINT old) override;
    BOOL SetWindowExtEx(int x, int y, LPSIZE old) override;
    BOOL SetViewportOrgEx(int x, int y, LPPOINT old) override;
    BOOL SetViewportExtEx(int x, int y, LPSIZE old) override;
    BOOL OffsetWindowOrgEx(int dx, int dy, LPPOINT old) override;
    BOOL OffsetViewportOrgEx(int dx, int dy, LPPOINT old) override;
    BOOL ScaleWindowExtEx(int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) override;
    BOOL ScaleViewportExtEx(int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) override;
    int SaveDC() override;
    BOOL RestoreDC(int saved) override;
    HGDIOBJ SelectObject(HGDIOBJ object) override;
    HGDIOBJ GetCurrentObject(UINT type) override;
    int SelectClipRgn(HRGN region) override;
    HPALETTE SelectPalette(HPALETTE palette) override;
    UINT RealizePalette() override;
    COLORREF SetTextColor(COLORREF color) override;
    COLORREF SetBkColor(COLORREF color) override;
    int SetBkMode(int mode) override;
    UINT SetTextAlign(UINT align) override;
    int SetTextCharacterExtra(int extra) override;
    int SetROP2(int rop2) override;
    int SetPolyFillMode(int mode) override;
    int SetStretchBltMode(int mode) override;
    BOOL MoveToEx(int x, int y, LPPOINT old) override;
    BOOL PolylineTo(const POINT* points, size_t count) override;
    BOOL Polyline(const POINT* points, int count) override;
    BOOL Polygon(const POINT* points, int count) override;
    BOOL PolyPolygon(const POINT* points, const INT* counts, int polygons) override;
    BOOL Rectangle(int left, int top, int right, int bottom) override;
    BOOL RoundRect(int left, int top, int right, int bottom, int width, int height) override;
    BOOL Ellipse(int left, int top, int right, int bottom) override;
    BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;
    BOOL Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;
    BOOL Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;
    COLORREF SetPixel(int x, int y, COLORREF color) override;
    BOOL FillRgn(HRGN region, HBRUSH brush) override;
    BOOL FrameRgn(HRGN region, HBRUSH brush, int width, int height) override;
    BOOL PaintRgn(HRGN region) override;
    BOOL InvertRgn(HRGN region) override;
    BOOL TextOut(int x, int y, LPCSTR text, int count) override;
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                    const INT* dx) override;
    int IntersectClipRect(int left, int top, int right, int bottom) override;
    int ExcludeClipRect(int left, int top, int right, int bottom) override;
    int OffsetClipRgn(int x, int y) override;
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop) override;
    BOOL BitBlt(int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop) override;
    BOOL StretchBlt(int x, int y, int width, int height, HDC source, int xSource, int ySource, int widthSource,
                    int heightSource, DWORD rop) override;
    int StretchDIBits(int xDest, int yDest, int widthDest, int heightDest, int xSource, int ySource,
                      int widthSource, int heightSource, const void* bits, const struct tagBITMAPINFO* info,
                      UINT usage, DWORD rop) override;
    int Escape(int escape, int inputSize, LPCSTR input, LPVOID output) override;

protected:
    void ObjectDeleted(HGDIOBJ object) override;

private:
    static constexpr int kDefault = -1;  // the DC's initial object, not in the table

    // What the calls report back; a saved copy keeps its objects in use.
    struct State {
        int mapMode = MM_TEXT;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int charExtra = 0;
        int rop2 = R2_COPYPEN;
        int polyFillMode = ALTERNATE;
        int stretchMode = BLACKONWHITE;
        int pen = kDefault;
        int brush = kDefault;
        int font = kDefault;
        int palette = kDefault;
    };

    // A slot keeps its object alive (retained in the object table), so a
    // font deleted while selected still lays out DrawText.
    struct Slot {
        bool used = false;
        HGDIOBJ source;         // the caller's object; null for a temporary region
        bool orphaned = false;  // the caller deleted it while in use here
    };

    void Write(uint16_t function, const wmf::Params& params = wmf::Params());
    template <class T>
    T SetValue(T State::*field, T value, uint16_t function, const wmf::Params& params);
    BOOL RecordPoint(int x, int y, uint16_t function);
    BOOL ScaleExtent(int xNum, int xDenom, int yNum, int yDenom, uint16_t function);
    BOOL Shape(uint16_t function, const wmf::Params& params);
    BOOL PointList(uint16_t function, const POINT* points, int count);

    // The object's slot, writing its create record on first use.
    std::optional<uint16_t> SlotOf(HGDIOBJ object);
    std::optional<uint16_t> TakeFreeSlot();
    bool InUse(size_t slot) const;
    void ReleaseOrphans();
    void ReleaseIfOrphan(size_t slot);
    void ReleaseSlot(Slot& slot);
    void ReleaseAll();
    void OrphanObjects();
    int* SelectionFor(ObjectKind kind);
    HGDIOBJ SelectedObject(int slot, int stockIndex) const;
    // Writes region as a temporary object, lets use record with its slot,
    // and deletes it again.
    template <class Use>
    bool WithRegion(const Region& region, Use use);
    template <class Use>
    bool WithRegion(HRGN region, Use use);
    // The whole bitmap of a source DC as a DIB, for blits, and the source
    // rectangle in its pixels.
    std::vector<uint8_t> SourceDib(HDC source, int x, int y, int width, int height, RECT& area) const;

    std::unique_ptr<HeldFile> file_;
    wmf::RecordWriter writer_;
    bool finished_ = false;
    State state_;
    std::vector<State> saved_;
    std::vector<Slot> slots_;
    std::unordered_map<uint32_t, uint16_t> slotOf_;
    std::optional<wmf::RecordWriter::Mark> excerptStart_;
    bool excerptPlaysAlike_ = true;
    std::optional<RecordExcerpt> excerpt_;
};

}  // namespace vxp::gdi
