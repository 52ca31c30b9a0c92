#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/gdi/metafile_dc.h"
#include "platform/gdi/metafile_test_pictures.h"
#include "platform/gdi/metafile_test_util.h"

namespace vxp::gdi {
namespace {

using testing::BitsOf;
using testing::HandleCounts;
using namespace testing::pictures;

// Objects a chart's caches keep past its layer's end: one that plays back
// as a stock object, one that does not, selected and not.
struct KeptObjects {
    HPEN nullPen = CreatePen(PS_NULL, 0, 0);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(200, 10, 10));
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 90, 0));
    HBRUSH hollow = HBRUSH(GetStockObject(NULL_BRUSH));

    ~KeptObjects() {
        for (HGDIOBJ object : {HGDIOBJ(nullPen), HGDIOBJ(pen), HGDIOBJ(hatch)}) DeleteObject(object);
    }
    void Draw(HDC dc) const {
        SelectObject(dc, nullPen);
        SelectObject(dc, hatch);
        Rectangle(dc, 5, 5, 60, 40);
        SelectObject(dc, pen);
        SelectObject(dc, hollow);
        Ellipse(dc, 10, 10, 50, 30);
    }
};

// A layer ends as the chart's layers do, with the stock objects selected.
void EndLikeALayer(HDC dc) {
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

// The picture's own start, the layer, then more drawn over it with objects
// of their own and the stock objects again: whatever the layer left in the
// table shows in the slots and deletions of what follows.
struct Picture {
    HMETAFILE whole = HMETAFILE();
    HMETAFILE layer = HMETAFILE();
};

void StartPicture(HDC dc) {
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, 400, 300, nullptr);
}

void FinishPicture(HDC dc, HMETAFILE over) {
    PlayMetaFile(dc, over);
    EndLikeALayer(dc);
}

Picture Composed(const std::function<void(HDC)>& draw, HMETAFILE over) {
    Picture picture;
    picture.layer = Record([&](HDC dc) {
        draw(dc);
        EndLikeALayer(dc);
    });
    HDC dc = CreateMetaFileA(nullptr);
    StartPicture(dc);
    PlayMetaFile(dc, picture.layer);
    FinishPicture(dc, over);
    picture.whole = CloseMetaFile(dc);
    return picture;
}

Picture DrawnStraightIn(const std::function<void(HDC)>& draw, HMETAFILE over) {
    HDC dc = CreateMetaFileA(nullptr);
    StartPicture(dc);
    BeginLayerRecords(dc);
    draw(dc);
    EndLikeALayer(dc);
    EndLayerRecords(dc);
    FinishPicture(dc, over);
    Picture picture;
    picture.whole = CloseMetaFile(dc);
    picture.layer = LayerOf(picture.whole);
    return picture;
}

// A layer drawn straight into the picture it is composed into gives the
// picture and the layer's metafile the bytes that recording the layer apart
// and composing it give.
TEST(MetafileLayerRecords, ALayerDrawnIntoItsPictureGivesTheBytesOfComposingIt) {
    const HandleCounts before;
    std::vector<Drawing> drawings(std::begin(kDrawings), std::end(kDrawings));
    drawings.push_back({"everything", DrawTestPicture});
    HMETAFILE over = Record(DrawTestPicture);
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        const KeptObjects kept;
        const auto draw = [&](HDC dc) {
            kept.Draw(dc);
            drawing.draw(dc);
            kept.Draw(dc);
        };
        const Picture composed = Composed(draw, over);
        const Picture straight = DrawnStraightIn(draw, over);
        ASSERT_TRUE(straight.layer);
        EXPECT_EQ(BitsOf(straight.whole), BitsOf(composed.whole));
        // The size is told before the bytes are put together.
        EXPECT_EQ(GetMetaFileBitsEx(straight.layer, 0, nullptr), GetMetaFileBitsEx(composed.layer, 0, nullptr));
        DeleteMetaFile(straight.whole);  // the layer outlives the picture it lay in
        EXPECT_EQ(BitsOf(straight.layer), BitsOf(composed.layer));
        EXPECT_EQ(std::vector(FindMetafileRuns(straight.layer).begin(), FindMetafileRuns(straight.layer).end()),
                  testing::LongRunsIn(BitsOf(straight.layer)));
        for (HMETAFILE metafile : {composed.whole, composed.layer, straight.layer}) DeleteMetaFile(metafile);
    }
    DeleteMetaFile(over);
    EXPECT_EQ(HandleCounts(), before);
}

// Without both marks there is no layer; other DCs are left alone.
TEST(MetafileLayerRecords, OnlyAMarkedLayerHasAMetafile) {
    const HandleCounts before;
    HMETAFILE unmarked = Record(DrawLines);
    EXPECT_FALSE(LayerOf(unmarked));
    HMETAFILE unended = Record([](HDC dc) {
        BeginLayerRecords(dc);
        DrawLines(dc);
    });
    EXPECT_FALSE(LayerOf(unended));
    EXPECT_FALSE(LayerOf(HMETAFILE()));
    {
        Canvas canvas(kWidth, kHeight);
        BeginLayerRecords(canvas.Dc());
        EndLayerRecords(canvas.Dc());
    }
    for (HMETAFILE metafile : {unmarked, unended}) DeleteMetaFile(metafile);
    EXPECT_EQ(HandleCounts(), before);
}

}  // namespace
}  // namespace vxp::gdi
