// A recorded picture played onto a white bitmap as a host would show it,
// with the box of the ink each text put down: picture tests check that
// labels do not meet and that colours show where they must, on the pixels
// rather than on the boxes the layout believes in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "render/metafile_records.h"
#include "render/metafile_trace.h"
#include "vxplatform.h"

namespace vxtest {

struct InkedText {
    std::string text;
    POINT at;  // where the text was written from, in the picture's logical units
    RECT box;  // the pixels the text changed; empty when it changed none
};

inline bool HasInk(const RECT& rc) { return rc.right > rc.left && rc.bottom > rc.top; }

// Whether two boxes share a pixel or touch side by side.
inline bool Meet(const RECT& a, const RECT& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Whether two boxes share a pixel.
inline bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class PlayedPicture {
public:
    PlayedPicture(HMETAFILE hMeta, int width, int height) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(HDC());
        BITMAPINFO info = Info();
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
        EnumMetaFile(dc_, hMeta, &PlayedPicture::Play, LPARAM(this));
        pixels_ = Read();
    }
    ~PlayedPicture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    PlayedPicture(const PlayedPicture&) = delete;
    PlayedPicture& operator=(const PlayedPicture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF At(int x, int y) const {
        const uint32_t bgra = pixels_[size_t(y) * size_t(width_) + size_t(x)];
        return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }
    // Pixels of the colour inside [left, right) x [top, bottom), clipped to the picture.
    int Count(RECT rc, COLORREF color) const {
        int n = 0;
        for (int y = std::max(0, int(rc.top)); y < std::min(height_, int(rc.bottom)); ++y)
            for (int x = std::max(0, int(rc.left)); x < std::min(width_, int(rc.right)); ++x) n += At(x, y) == color;
        return n;
    }
    const std::vector<InkedText>& texts() const { return texts_; }
    // The texts whose ink lies wholly inside `area`.
    std::vector<InkedText> TextsIn(const RECT& area) const {
        std::vector<InkedText> inside;
        for (const InkedText& t : texts_)
            if (HasInk(t.box) && t.box.left >= area.left && t.box.right <= area.right && t.box.top >= area.top &&
                t.box.bottom <= area.bottom)
                inside.push_back(t);
        return inside;
    }

private:
    BITMAPINFO Info() const {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        return info;
    }
    std::vector<uint32_t> Read() const {
        std::vector<uint32_t> pixels(size_t(width_) * size_t(height_));
        BITMAPINFO info = Info();
        GetDIBits(dc_, bitmap_, 0, UINT(height_), pixels.data(), &info, DIB_RGB_COLORS);
        return pixels;
    }

    // Plays one record; a text's ink is what it changed.
    static int CALLBACK Play(HDC dc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM data) {
        auto& self = *reinterpret_cast<PlayedPicture*>(data);
        const bool text = record->rdFunction == META_TEXTOUT || record->rdFunction == META_EXTTEXTOUT;
        if (!text) return PlayMetaFileRecord(dc, table, record, UINT(objects));
        const std::vector<uint32_t> before = self.Read();
        const BOOL played = PlayMetaFileRecord(dc, table, record, UINT(objects));
        const std::vector<uint32_t> after = self.Read();
        RECT box{self.width_, self.height_, 0, 0};
        for (int y = 0; y < self.height_; ++y)
            for (int x = 0; x < self.width_; ++x) {
                const size_t i = size_t(y) * size_t(self.width_) + size_t(x);
                if (before[i] == after[i]) continue;
                box = {std::min(int(box.left), x), std::min(int(box.top), y), std::max(int(box.right), x + 1),
                       std::max(int(box.bottom), y + 1)};
            }
        const DrawnText drawn = TextOf(*record);
        self.texts_.push_back({drawn.text, POINT{drawn.x, drawn.y}, HasInk(box) ? box : RECT{}});
        return played;
    }
    static DrawnText TextOf(const METARECORD& record) {
        constexpr DWORD kHeaderWords = 3;
        const size_t words = record.rdSize > kHeaderWords ? record.rdSize - kHeaderWords : 0;
        trace_detail::State state;
        trace_detail::Step(state, {record.rdFunction, std::vector<WORD>(record.rdParm, record.rdParm + words)});
        return state.texts.empty() ? DrawnText{} : state.texts.front();
    }

    int width_, height_;
    HDC dc_{};
    HBITMAP bitmap_{};
    HGDIOBJ old_{};
    std::vector<uint32_t> pixels_;
    std::vector<InkedText> texts_;
};

}  // namespace vxtest
