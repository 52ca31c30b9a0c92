/*
 * Stores charts as byte blocks and loads them back, whole, partial, cut and damaged, to pin down
 * both the stored format and what a failed load leaves behind. The recurring check is that storing
 * a chart again after a load gives the expected bytes: those of the state on success, those from
 * before on failure. ChartHost supplies the window and the log, and the fixture destroys the
 * charts it creates. The global dllPartialState switches storing and loading to the partial form,
 * so tests that set it clear it again before they work with whole states. StateFileTest carries
 * the same states through files and memory blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "frame/chart_host.h"
#include "frame/chart_state.h"
#include "frame/golden_text.h"
#include "frame/host_state.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/mem_file.h"
#include "render/metafile_trace.h"

namespace {

using vx::testing::ChartHost;
using vx::testing::kChartId;
using vx::testing::kChartRect;
using vx::testing::Load;
using vx::testing::Stored;

using Bytes = std::vector<BYTE>;

// Creates charts without a parent window and keeps their handles, so a test can make as many as it
// needs and leave them to TearDown.
class StateTransferTest : public ChartHost {
protected:
    // The charts go first, while the host that the base class tears down still exists.
    void TearDown() override {
        for (HWND chart : charts_) VXdestroy(chart);
        ChartHost::TearDown();
    }
    // The reference stays valid until the chart is destroyed, which TearDown does. Tests that also
    // need the handle, for the exports, pass a place for it.
    RBaseEnt& NewChart(int type, HWND* handle = nullptr) {
        const HWND chart = VXcreate(type, 0, &kChartRect, HWND(), kChartId);
        charts_.push_back(chart);
        if (handle) *handle = chart;
        return *vx::FindChart(chart);
    }

private:
    std::vector<HWND> charts_;
};

TEST_F(StateTransferTest, AStateOpensWithItsIdentifierAndVersion) {
    HWND chart;
    NewChart(VXOT_GRAPH, &chart);
    const Bytes stored = Stored(chart);
    // Guards the slices below: 16 bytes of identifier, 4 of version and 4 of the X count make 24.
    ASSERT_GT(stored.size(), 24u);
    EXPECT_TRUE(std::equal(vx::kStateIdentifier.begin(), vx::kStateIdentifier.end(), stored.begin()));
    const Bytes version(stored.begin() + 16, stored.begin() + 20);
    // Low byte first: 0x0FB5 = 15 * 256 + 181 = 4021.
    EXPECT_EQ(version, (Bytes{0xB5, 0x0F, 0, 0})) << "4021";
    const Bytes xCount(stored.begin() + 20, stored.begin() + 24);
    EXPECT_EQ(xCount, (Bytes{0, 0, 0, 0})) << "a Graph has no X data; the count takes 32 bits";
}

TEST_F(StateTransferTest, LoadingAStoredStateReproducesTheChart) {
    HWND source, target;
    // Sets one field of each sort (text, float list, colour, scalar, rectangle, label list), so a
    // row read in the wrong order or width shows up in at least one comparison.
    RBaseEnt& original = NewChart(VXOT_SGRAPH, &source);
    original.m_strMainTitle = "Measured";
    original.m_afYData.SetAt(2, -3.5f);
    original.m_acrColorOrig[3] = 0x123456;
    original.m_fTextScale = 1.25f;
    original.m_rcControl.right = 999;
    original.m_aszPointLabels.SetAtGrow(1, "second");
    RBaseEnt& copy = NewChart(VXOT_SGRAPH, &target);

    const Bytes stored = Stored(source);
    ASSERT_TRUE(Load(target, stored));
    EXPECT_EQ(copy.m_strMainTitle, CString("Measured"));
    EXPECT_EQ(copy.m_afYData.GetAt(2), -3.5f);
    EXPECT_EQ(copy.m_acrColorOrig[3], COLORREF(0x123456));
    EXPECT_EQ(copy.m_fTextScale, 1.25f);
    EXPECT_EQ(copy.m_rcControl.right, 999);
    EXPECT_EQ(copy.m_aszPointLabels.GetAt(1), CString("second"));
    // Covers the fields not compared one by one above: whatever the load dropped or altered would
    // change these bytes.
    EXPECT_EQ(Stored(target), stored) << "storing again gives the same bytes";
}

TEST_F(StateTransferTest, ARestoredStatesBitmapNamesNameBuiltInBitmapsOnly) {
    HWND source, target;
    NewChart(VXOT_GRAPH, &source);
    RBaseEnt& copy = NewChart(VXOT_GRAPH, &target);
    // Gives the receiver a bitmap of its own, so the test can tell that the load discards it
    // instead of keeping a picture that no longer matches the restored name.
    copy.m_hTableBitmap = CreateBitmap(2, 2, 1, 32, nullptr);  // loaded from the name the state replaces
    ASSERT_TRUE(Load(target, Stored(source)));
    EXPECT_EQ(copy.m_nStoredBitmapNames, ~0u);
    EXPECT_FALSE(copy.m_hTableBitmap) << "the restored name is loaded afresh";
}

TEST_F(StateTransferTest, AnEmptyStateChangesNothing) {
    HWND chart;
    RBaseEnt& target = NewChart(VXOT_PIECHART, &chart);
    target.m_strSubTitle = "kept";
    // Taken after the subtitle is changed, so the comparison also proves that the change survives
    // the load.
    const Bytes before = Stored(chart);
    Bytes empty(vx::kEmptyStateIdentifier.begin(), vx::kEmptyStateIdentifier.end());
    // The current version, 4021, follows the identifier, and the data then ends after two more
    // bytes. The load reports success all the same.
    empty.insert(empty.end(), {0xB5, 0x0F, 0, 0, 0xFF, 0xFF});
    EXPECT_TRUE(Load(chart, empty));
    EXPECT_EQ(Stored(chart), before);
}

template <class T>
Bytes BytesOf(const T& value) {
    // Copies the value as it lies in memory, which matches the state on a little-endian machine. T
    // must be a plain value without pointers or padding.
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return Bytes(bytes, bytes + sizeof(T));
}

size_t OffsetOf(const Bytes& state, const Bytes& pattern) {
    const auto at = std::search(state.begin(), state.end(), pattern.begin(), pattern.end());
    // Records a failure but goes on, and then returns the size of the state, so callers must not
    // take the offset as proven. The first match counts, which is why tests search for patterns
    // that occur nowhere else.
    EXPECT_NE(at, state.end());
    return size_t(at - state.begin());
}

// Without identifier the state is read from its first byte as version 0,
// whose float and double list counts take 16 bits, and a 2D graph's
// section ends after its common part: the oldest form of a state, read
// into a chart that then stores the current form of the same.
TEST_F(StateTransferTest, AStateWithoutIdentifierIsReadAsTheOldestForm) {
    HWND source, chart;
    auto& original = static_cast<BaseGrph&>(NewChart(VXOT_GRAPH, &source));
    // Distinct values, 0.5 to 3.5, whose last one is checked after the load to show that the list
    // was read from the right place.
    for (int i = 0; i < 4; ++i) original.m_afYData.SetAt(i, float(i) + 0.5f);
    original.m_adGraphAnnotX.SetAtGrow(0, 12345.678);
    original.m_adGraphAnnotY.SetAtGrow(0, -9876.5);
    // One marked element in each float and double list of the 2D common part.
    std::vector<Bytes> marks;
    // Incremented before each use, so the six double lists get 1002.25 to 1007.25 and the two
    // float lists 1008.25 and 1009.25. All are exact in a float too, so the bytes searched for are
    // the bytes stored.
    double mark = 1001.25;
    for (NCDoubleArray* list : {&original.m_adXAxisAnnotationValue, &original.m_adYAxisAnnotationValue,
                                &original.m_adHorzLineAnnotationValue, &original.m_adVertLineAnnotationValue,
                                &original.m_adXData, &original.m_adYData}) {
        list->SetAtGrow(0, ++mark);
        marks.push_back(BytesOf(mark));
    }
    for (NCFloatArray* list : {&original.m_aAxisProportions, &original.m_aZoomAxisProportions}) {
        list->SetAtGrow(0, float(++mark));
        marks.push_back(BytesOf(float(mark)));
    }
    const CString commonEnd = "COMMONEND";  // the last text of the common part
    // Planted as a landmark: the place where this text is found later decides where the old form
    // ends.
    original.m_strBottomMarginText = commonEnd;
    const Bytes current = Stored(source);
    // Drops the 16 bytes of identifier and 4 of version, so offsets in old count from the X data's
    // count.
    Bytes old(current.begin() + 20, current.end());
    // The counts' high halves go, the last first: X, Y and Z data, the two
    // annotation lists before their one element, and the marked lists.
    const size_t yCount = 4, zCount = yCount + 4 + 4 * 4;
    // X is empty, so its count at 0 is followed by the Y count at 4; that one's four floats fill
    // bytes 8 to 23, and the Z count is at 24. For the other lists the count is the 4 bytes just
    // before their one element.
    std::vector<size_t> counts = {0, yCount, zCount, OffsetOf(old, BytesOf(12345.678)) - 4,
                                  OffsetOf(old, BytesOf(-9876.5)) - 4};
    for (const Bytes& marked : marks) counts.push_back(OffsetOf(old, marked) - 4);
    // Sorted downwards, because an erasure moves the bytes behind it: working from the end keeps
    // the offsets still to come correct.
    std::sort(counts.rbegin(), counts.rend());
    for (size_t count : counts) {
        // The third byte of a small little-endian count is 0. Anything else means that the offset
        // does not point at a count, and erasing there would ruin the state unnoticed.
        ASSERT_EQ(old[count + 2], 0);
        // Takes out the upper two bytes, so a count of 4 stored as 04 00 00 00 becomes 04 00.
        old.erase(old.begin() + long(count) + 2, old.begin() + long(count) + 4);
    }
    const Bytes endText(commonEnd.GetString(), commonEnd.GetString() + commonEnd.GetLength());
    // Cuts off what follows the common part, keeping the landmark text and the four bytes after
    // it.
    old.resize(OffsetOf(old, endText) + endText.size() + 4);

    RBaseEnt& target = NewChart(VXOT_GRAPH, &chart);
    ASSERT_TRUE(Load(chart, old));
    // The chart remembers the version it was read from, yet the store below writes the current
    // form and not the old one.
    EXPECT_EQ(target.m_nStateVersion, 0);
    EXPECT_EQ(target.m_afYData.GetAt(3), 3.5f);
    EXPECT_EQ(Stored(chart), current);

    NewChart(VXOT_GRAPH, &chart);
    const Bytes before = Stored(chart);
    // With 16-bit counts the Y values begin at byte 4, so ten bytes end in the middle of the
    // second value.
    EXPECT_FALSE(Load(chart, Bytes(old.begin(), old.begin() + 10)));
    EXPECT_EQ(Stored(chart), before) << "nothing of a state that ends early is kept";
    EXPECT_TRUE(debugLines.empty()) << "a failed load writes no message";
}

// The data, the labels and the lists of graph annotations, extra legend
// entries and multiple titles stay out of a partial state both ways.
TEST_F(StateTransferTest, APartialStateLeavesTheDataAlone) {
    HWND source, target;
    RBaseEnt& sender = NewChart(VXOT_GRAPH, &source);
    // The texts in capitals belong to lists that a partial state omits. They are searched for in
    // its bytes, while the main title is expected to travel.
    sender.m_strMainTitle = "partial";
    sender.m_aszPointLabels.SetAtGrow(0, "SENTPOINT");
    sender.m_aszGraphAnnotText.SetAtGrow(0, "SENTNOTE");
    sender.m_aszMultiBottomTitles.SetAtGrow(0, "SENTBOTTOM");
    RBaseEnt& receiver = NewChart(VXOT_GRAPH, &target);
    // The receiver's own data, label, annotation type and extra subtitle must survive, so they are
    // set to values that the sender does not have.
    receiver.m_afYData.SetAt(0, 11.0f);
    receiver.m_aszSubsetLabels.SetAtGrow(0, "kept");
    receiver.m_anGraphAnnotType.SetAtGrow(0, 7);
    receiver.m_aszMultiSubTitles.SetAtGrow(0, "kept too");
    const size_t fullSize = Stored(source).size();
    // Stays on for both the store and the load, since the reader must expect the same shortened
    // form that the writer produced.
    dllPartialState = TRUE;
    const Bytes partial = Stored(source);
    EXPECT_LT(partial.size(), fullSize);
    for (const std::string sent : {"SENTPOINT", "SENTNOTE", "SENTBOTTOM"})
        EXPECT_EQ(std::search(partial.begin(), partial.end(), sent.begin(), sent.end()), partial.end()) << sent;
    EXPECT_TRUE(Load(target, partial));
    dllPartialState = FALSE;
    EXPECT_EQ(receiver.m_strMainTitle, CString("partial"));
    EXPECT_EQ(receiver.m_afYData.GetAt(0), 11.0f);
    EXPECT_EQ(receiver.m_aszSubsetLabels.GetAt(0), CString("kept"));
    EXPECT_EQ(receiver.m_anGraphAnnotType.GetAt(0), 7u);
    EXPECT_EQ(receiver.m_aszMultiSubTitles.GetAt(0), CString("kept too"));
}

// A string's length takes one byte below 255, else 0xFF and 16 bits; an
// empty one is the single byte 0.
TEST_F(StateTransferTest, AStringsLengthTakesOneOrThreeBytes) {
    // The cases sit on both sides of the switch: 254 still fits one byte, 255 is the first to need
    // the marker, and 300 = 0x012C shows the low byte coming first, as FF 2C 01.
    const struct {
        int length;
        Bytes prefix;
    } cases[] = {{0, {0x00}}, {1, {0x01}}, {254, {0xFE}}, {255, {0xFF, 0xFF, 0x00}}, {300, {0xFF, 0x2C, 0x01}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        HWND chart;
        RBaseEnt& source = NewChart(VXOT_PIECHART, &chart);
        source.m_strMainTitle = std::string(size_t(c.length), 'Q').c_str();
        source.m_strSubTitle = "SUBMARK";  // stored right after the main title
        const Bytes state = Stored(chart);
        Bytes expected = c.prefix;
        expected.insert(expected.end(), size_t(c.length), 'Q');
        // The length of SUBMARK, the byte between the main title's last character and the
        // subtitle's first.
        expected.push_back(7);
        const size_t end = OffsetOf(state, {'S', 'U', 'B', 'M', 'A', 'R', 'K'});
        ASSERT_GE(end, expected.size());
        // Compared backwards from the subtitle, because the title's own position is not assumed.
        // For the empty title just 00 07 must stand there.
        EXPECT_EQ(Bytes(state.begin() + long(end - expected.size()), state.begin() + long(end)), expected);
        HWND copy;
        RBaseEnt& target = NewChart(VXOT_PIECHART, &copy);
        ASSERT_TRUE(Load(copy, state));
        EXPECT_EQ(target.m_strMainTitle.GetLength(), c.length);
    }
}

// A DWORD list longer than its 16-bit count can say goes whole, with the
// framework's long count (0xFFFF, then 32 bits), never cut.
TEST_F(StateTransferTest, ADWordListPastSixteenBitsIsStoredWhole) {
    HWND source, target;
    RBaseEnt& sender = NewChart(VXOT_GRAPH, &source);
    // 70000 exceeds 65535, and setting the last element proves that the tail of the list arrives
    // and not just its size.
    sender.m_acrGraphAnnotColor.SetSize(70000);
    sender.m_acrGraphAnnotColor.SetAt(69999, 0xABCDEF);
    const Bytes state = Stored(source);
    Bytes count = {0xFF, 0xFF};
    // 70000 is 0x00011170, so the searched bytes are FF FF 70 11 01 00.
    const Bytes wide = BytesOf(DWORD(70000));
    count.insert(count.end(), wide.begin(), wide.end());
    // Called for its built-in expectation that the pattern occurs; the offset itself is not
    // needed.
    OffsetOf(state, count);
    RBaseEnt& receiver = NewChart(VXOT_GRAPH, &target);
    ASSERT_TRUE(Load(target, state));
    EXPECT_EQ(receiver.m_acrGraphAnnotColor.GetSize(), 70000);
    EXPECT_EQ(receiver.m_acrGraphAnnotColor.GetAt(69999), COLORREF(0xABCDEF));
}

// The row order of the first section, guarded byte for byte: a default
// Graph's section as a hex dump (VX_UPDATE_GOLDEN=1 writes it anew).
TEST_F(StateTransferTest, ADefaultGraphsFirstSectionKeepsItsBytes) {
    RBaseEnt& chart = NewChart(VXOT_GRAPH);
    CMemFile file;
    {
        // The archive lives in its own scope and is closed before the file is read, since it
        // buffers what it writes and the tail could otherwise be missing from the file.
        CArchive ar(&file, CArchive::store);
        vx::SerializeChartBase(chart, ar, FALSE);
        ar.Close();
    }
    std::string dump;
    const DWORD length = file.GetLength();
    std::vector<BYTE> bytes(length);
    file.SeekToBegin();
    ASSERT_EQ(file.Read(bytes.data(), UINT(length)), length);
    for (size_t i = 0; i < bytes.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        dump += hex;
        // Sixteen bytes to a line, and a newline after the last byte too, so the dump ends in a
        // newline whatever its length.
        dump += (i % 16 == 15 || i + 1 == bytes.size()) ? '\n' : ' ';
    }
    vx::testing::ExpectMatchesGoldenText(dump, "graph_state_first_section.hex");
}

// A loaded state changes what the legend shows, so the next build lays out
// the whole image even when it was asked to keep the legend.
TEST_F(StateTransferTest, TheBuildAfterALoadMeasuresTheLegendAgain) {
    HWND source, target;
    RBaseEnt& sender = NewChart(VXOT_GRAPH, &source);
    VXnset(source, VXP_nSUBSETS, 2);
    sender.m_aszSubsetLabels.SetAtGrow(1, "LOADEDLABEL");
    RBaseEnt& receiver = NewChart(VXOT_GRAPH, &target);
    VXnset(target, VXP_nSUBSETS, 2);
    ASSERT_TRUE(VXreinitialize(target));
    // Lays out the legend once with the receiver's own labels, so there is an old layout that a
    // later build could wrongly keep.
    ASSERT_TRUE(receiver.ResetImage(VXRI_TOTAL, 400, 300));
    ASSERT_TRUE(Load(target, Stored(source)));
    ASSERT_TRUE(VXreinitialize(target));
    // Asks for an overlay build, the kind that would keep the legend. The loaded label can appear
    // in it only if the load marked the layout as out of date.
    ASSERT_TRUE(receiver.ResetImage(VXRI_OVERLAY, 400, 300));
    bool shown = false;
    for (const vxtest::DrawnText& text : vxtest::MetafileTexts(receiver.m_hDisplayMeta))
        shown = shown || text.text == "LOADEDLABEL";
    EXPECT_TRUE(shown);
    // The build must also clear the mark, or later overlay builds would go on measuring the legend
    // again.
    EXPECT_FALSE(receiver.m_bLegendLayoutStale);
}

TEST_F(StateTransferTest, BadArgumentsAreRefused) {
    HWND chart;
    NewChart(VXOT_PGRAPH, &chart);
    // A value that is not null and belongs to no real block, so the test can tell an untouched
    // output from a cleared one.
    HGLOBAL block = HGLOBAL(0x1234u);
    // Refused because of the value on entry: the same kind of call works elsewhere with a size of
    // 0.
    DWORD size = 70000;
    EXPECT_FALSE(VXstore(chart, &block, &size));
    EXPECT_EQ(block, HGLOBAL(0x1234u)) << "untouched";
    EXPECT_TRUE(TakeLogged(50017));
    EXPECT_FALSE(VXstore(chart, nullptr, &size));
    EXPECT_TRUE(TakeLogged(50017));
    // Back to 0, so the unknown handle below is the one thing wrong with its call.
    size = 0;
    EXPECT_FALSE(VXstore(chart, &block, nullptr));
    EXPECT_TRUE(TakeLogged(50017));
    EXPECT_FALSE(VXstore(HWND(555u), &block, &size));
    EXPECT_TRUE(TakeLogged(50009));

    HGLOBAL none{};
    EXPECT_FALSE(VXload(chart, nullptr));
    EXPECT_TRUE(TakeLogged(50016));
    // A valid pointer to a null handle is refused with the same message as a null pointer.
    EXPECT_FALSE(VXload(chart, &none));
    EXPECT_TRUE(TakeLogged(50016));
    EXPECT_FALSE(VXload(HWND(555u), &block));
    EXPECT_TRUE(TakeLogged(50009));
    EXPECT_FALSE(VXreinitialize(HWND(555u)));
    EXPECT_TRUE(TakeLogged(50009));
    // The refused calls must leave the chart usable.
    EXPECT_TRUE(VXreinitialize(chart));
}

TEST_F(StateTransferTest, ResetWorksForEveryKind) {
    for (int type : {VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D}) {
        SCOPED_TRACE(type);
        HWND chart;
        RBaseEnt& target = NewChart(type, &chart);
        // VXreset leaves the chart reinitialized, so the reference bytes have to be taken in that
        // condition too, or the comparison would differ without a fault in the reset.
        VXreinitialize(chart);  // a reset chart is reinitialized
        const Bytes fresh = Stored(chart);
        target.m_strMainTitle = "changed";
        // Changes a list as well as a text, so the reset must empty what has grown and not just
        // restore single fields.
        target.m_afXData.SetAtGrow(0, -1.0f);
        EXPECT_TRUE(VXreset(chart));
        EXPECT_EQ(Stored(chart), fresh);
    }
}

// The counts go in through either setter.
using CountSetter = void (*)(HWND chart, int subsets, int points);

// The two properties go in by separate calls, so the chart passes through a state with the new
// subsets and the old points.
void SetCountsOneByOne(HWND chart, int subsets, int points) {
    VXnset(chart, VXP_nSUBSETS, subsets);
    VXnset(chart, VXP_nPOINTS, points);
}

void SetCountsInTheRecord(HWND chart, int subsets, int points) {
    // Filled from the chart first, so that setting the record back changes the two counts and
    // leaves its other properties alone. A failing ASSERT_TRUE here returns from this helper
    // alone, not from the test that called it.
    VXGLOBALPROPS record{};
    ASSERT_TRUE(VXgetglobal(chart, &record));
    record.nSubsets = subsets;
    record.nPoints = points;
    ASSERT_TRUE(VXsetglobal(chart, &record));
}

// Whatever the counts, a chart stores a state that a fresh chart takes
// back whole, or stores nothing and says why: counts whose cells its data
// cannot hold are refused.
TEST_F(StateTransferTest, AStoredStateLoadsBackWholeOrIsRefused) {
    // Runs each count through both setters, since a limit kept by one of them alone would be
    // missed.
    const struct {
        const char* setter;
        CountSetter set;
    } setters[] = {{"VXnset", SetCountsOneByOne}, {"VXsetglobal", SetCountsInTheRecord}};
    // The count is used for subsets and points alike: 1000 asks for a million cells and is stored,
    // 65536 for 2^32, which no longer fits 32 bits, and is refused.
    const struct {
        int count;
        bool stores;
    } counts[] = {{3, true}, {1000, true}, {65536, false}, {INT_MAX, false}};
    for (const auto& setter : setters) {
        for (const auto& c : counts) {
            SCOPED_TRACE(std::string(setter.setter) + " " + std::to_string(c.count));
            HWND source, target;
            NewChart(VXOT_GRAPH, &source);
            // Begins with a sound 2 x 2 chart and its four values, so the counts set afterwards
            // are what decides the result.
            SetCountsOneByOne(source, 2, 2);
            const float values[] = {1.0f, 2.0f, 3.0f, 4.0f};
            VXvset(source, VXP_afYDATA, values, 4);
            setter.set(source, c.count, c.count);
            VXreinitialize(source);
            debugLines.clear();
            HGLOBAL block = HGLOBAL(0x1234u);
            DWORD size = 0;
            const BOOL stored = VXstore(source, &block, &size);
            EXPECT_EQ(stored, BOOL(c.stores));
            if (!stored) {
                // This refusal clears the handle, unlike the one for bad arguments, which leaves
                // it as it was. A caller can therefore test it for null.
                EXPECT_EQ(block, HGLOBAL());
                EXPECT_TRUE(TakeLogged(50021));
                continue;
            }
            const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
            // Copied out before the block is unlocked and freed; the block belongs to the caller
            // once the store succeeds.
            const Bytes state(bytes, bytes + size);
            GlobalUnlock(block);
            GlobalFree(block);
            NewChart(VXOT_GRAPH, &target);
            const BOOL loaded = Load(target, state);
            EXPECT_TRUE(loaded);
            if (!loaded) continue;
            EXPECT_EQ(VXnget(target, VXP_nSUBSETS), c.count);
            EXPECT_EQ(VXnget(target, VXP_nPOINTS), c.count);
            // Compared inside EXPECT_TRUE, so a mismatch is reported as a plain failure and not as
            // a dump of both states.
            EXPECT_TRUE(Stored(target) == state) << "the fresh chart stores the same bytes";
        }
    }
}

// A state from outside may be cut anywhere or carry any count, length or
// version.  Each load must end, without crash or leak, with the result named
// (-1: either result), and the chart must still take a sound state after it.
class HostileStateTest : public StateTransferTest {
protected:
    // Twelve characters, so its length is stored in a single byte, which WithTitleForm relies on.
    static constexpr char kTitle[] = "HOSTILETITLE";

    // Leaves chart_ as both the source of the state that the tests damage and the receiver of the
    // damaged versions.
    void SetUp() override {
        RBaseEnt& source = NewChart(VXOT_GRAPH, &chart_);
        source.m_strMainTitle = kTitle;
        source.m_afYData.SetAt(1, 2.5f);
        original_ = Stored(chart_);
    }

    // The state with the main title's stored form replaced by `form`, and
    // with or without the rest of the state after it.
    Bytes WithTitleForm(const Bytes& form, bool keepRest = true) const {
        const std::string title(kTitle);
        const auto at = std::search(original_.begin(), original_.end(), title.begin(), title.end());
        EXPECT_NE(at, original_.end());
        // Stops one byte before the text, dropping the title's length byte as well, so form has to
        // bring its own length prefix.
        Bytes bytes(original_.begin(), at - 1);
        bytes.insert(bytes.end(), form.begin(), form.end());
        if (keepRest) bytes.insert(bytes.end(), at + long(title.size()), original_.end());
        return bytes;
    }

    // A Graph's state (partial while dllPartialState is set) carrying counts
    // that the chart itself would refuse to store.
    Bytes StateWithCounts(int subsets, int points) {
        // The product, 773 * 1287 = 994851 cells, stays under the 1024 x 1024 that a load accepts
        // without data, so the chart stores itself willingly and the counts are exchanged in the
        // bytes afterwards.
        constexpr int kMarkSubsets = 0x0305, kMarkPoints = 0x0507;  // sound, and found nowhere else
        HWND source;
        RBaseEnt& chart = NewChart(VXOT_GRAPH, &source);
        chart.m_nSubsets = kMarkSubsets;
        chart.m_nPoints = kMarkPoints;
        Bytes state = Stored(source);
        const BYTE marks[] = {0x05, 0x03, 0, 0, 0x07, 0x05, 0, 0};
        const auto at = std::search(state.begin(), state.end(), std::begin(marks), std::end(marks));
        EXPECT_NE(at, state.end());
        // The expectation above does not stop the helper, so this return keeps the copies below
        // from writing past the end.
        if (at == state.end()) return state;
        std::memcpy(&*at, &subsets, sizeof subsets);
        // The points follow the subsets directly, each a 4-byte value.
        std::memcpy(&*at + sizeof subsets, &points, sizeof points);
        return state;
    }

    // Works on a copy, so original_ stays intact for the reload. The offset must leave four bytes
    // before the end, as nothing checks it here.
    Bytes WithDword(size_t offset, DWORD value) const {
        Bytes bytes = original_;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    }

    // Loads the damaged bytes, then the sound ones, and compares what the chart stores. The reload
    // also returns the shared chart to its starting point, so one case cannot influence the next.
    void ExpectLoad(const char* name, const Bytes& bytes, int result) {
        const BOOL loaded = Load(chart_, bytes);
        // A result of -1 accepts either outcome; such a case tests just that the load ends and
        // that the chart recovers.
        if (result >= 0) {
            EXPECT_EQ(loaded, BOOL(result)) << name;
        }
        EXPECT_TRUE(Load(chart_, original_)) << name;
        EXPECT_EQ(Stored(chart_), original_) << name << ": the chart takes a sound state again";
    }

    HWND chart_{};
    Bytes original_;
};

TEST_F(HostileStateTest, DamagedFieldsFailOrLoadCleanly) {
    // Fixed offsets: the version follows the 16-byte identifier, and the Y count directly follows
    // the X count because a Graph has no X values in between.
    constexpr size_t kVersion = 16, kXCount = 20, kYCount = 24;
    Bytes markers;
    // Three million bytes of the marker that announces 2-byte characters. A reader that called
    // itself once for each marker would go a million calls deep.
    for (int i = 0; i < 1000000; ++i) markers.insert(markers.end(), {0xFF, 0xFE, 0xFF});
    Bytes markersThenEmpty = markers;
    // The closing 0 is the length of an empty string, so here the chain of markers ends in a
    // readable title and the load must succeed.
    markersThenEmpty.push_back(0);
    Bytes otherIdentifier = original_;
    // Changes the last byte of the 16, so the identifier matches almost to its end and still must
    // not count as known.
    otherIdentifier[15] ^= 0x5A;
    struct Case {
        const char* name;
        Bytes bytes;
        int result;
    } const cases[] = {
        {"X count above the largest size", WithDword(kXCount, 0xFFFFFFFF), FALSE},
        {"X count of the largest size", WithDword(kXCount, 0x7FFFFFFF), FALSE},
        {"Y count past the data", WithDword(kYCount, 0x00100000), FALSE},
        {"version above the current one", WithDword(kVersion, 99999), TRUE},
        {"version of the empty state", WithDword(kVersion, 1), -1},
        {"version 0", WithDword(kVersion, 0), -1},
        {"version just below 32-bit counts", WithDword(kVersion, 2999), -1},
        {"negative version", WithDword(kVersion, 0xFFFFFFFF), -1},
        {"unknown identifier", otherIdentifier, -1},
        {"identifier alone", Bytes(original_.begin(), original_.begin() + 16), -1},
        {"title longer than the state", WithTitleForm({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), FALSE},
        {"title of 2-byte characters past the end", WithTitleForm({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
         FALSE},
        {"title of nothing but character markers", WithTitleForm(markers, false), FALSE},
        {"title after a million character markers", WithTitleForm(markersThenEmpty), TRUE},
    };
    for (const Case& c : cases) ExpectLoad(c.name, c.bytes, c.result);
}

// The counts size the index lists at the next reinitialization: a state
// may ask no more cells than the chart's data then holds (here a partial
// state, which leaves the receiver's data), or a small chart's worth.
TEST_F(HostileStateTest, CountsPastTheDataFailAndLeaveTheCountsAsTheyWere) {
    constexpr int kFloorSide = 1 << 10;
    // 1024 x 1024 = 1048576 cells load without any data, and 1025 x 1024 does not. Past that the Y
    // values decide: 2 x 2^20 cells equal the 2^21 values held and load, 3 x 2^20 exceed them and
    // fail. Negative counts ask for no cells and load.
    const struct {
        int subsets, points, yValues;
        BOOL loads;
    } cases[] = {
        {INT_MAX, 4, 0, FALSE},          {2, INT_MAX, 0, FALSE},        {INT_MAX, INT_MAX, 0, FALSE},
        {kFloorSide, kFloorSide, 0, TRUE}, {kFloorSide + 1, kFloorSide, 0, FALSE},
        {2, 1 << 20, 1 << 21, TRUE},     {3, 1 << 20, 1 << 21, FALSE},  {-5, INT_MIN, 0, TRUE},
    };
    for (const auto& c : cases) {
        // On while the state is built and loaded, so the receiver's Y list, sized below, is the
        // one the counts are measured against.
        dllPartialState = TRUE;
        const Bytes partial = StateWithCounts(c.subsets, c.points);
        RBaseEnt& target = *vx::FindChart(chart_);
        target.m_afYData.SetSize(c.yValues);
        const int subsets = target.m_nSubsets, points = target.m_nPoints;
        EXPECT_EQ(Load(chart_, partial), c.loads) << c.subsets << " x " << c.points;
        // Off again before original_ is loaded at the end of the round, as that is a whole state.
        dllPartialState = FALSE;
        if (!c.loads) {
            EXPECT_EQ(target.m_nSubsets, subsets);
            EXPECT_EQ(target.m_nPoints, points);
        }
        // Reinitializing is where the counts size the index lists, so a bad count that got through
        // would show here.
        EXPECT_TRUE(VXreinitialize(chart_));
        // The whole state brings back the counts and the data, so the next case starts from the
        // same chart.
        EXPECT_TRUE(Load(chart_, original_));
    }
}

// A state cut right after its counts fails on the bytes it lacks; the
// counts it gave are not kept either.
TEST_F(HostileStateTest, AStateCutAfterItsCountsLeavesTheCounts) {
    // Two huge counts that differ in their last digit, so the search for the points' bytes, F1 FF
    // FF 7F, cannot stop at the subsets.
    const Bytes stored = StateWithCounts(0x7FFFFFF0, 0x7FFFFFF1);
    const BYTE pointsMarker[] = {0xF1, 0xFF, 0xFF, 0x7F};
    const auto at = std::search(stored.begin(), stored.end(), std::begin(pointsMarker), std::end(pointsMarker));
    ASSERT_NE(at, stored.end());
    RBaseEnt& target = *vx::FindChart(chart_);
    // Ends right after the four bytes of the points, so both counts were readable and the failure
    // comes later.
    EXPECT_FALSE(Load(chart_, Bytes(stored.begin(), at + 4)));
    EXPECT_EQ(target.m_nSubsets, 1);
    EXPECT_EQ(target.m_nPoints, 4);
    EXPECT_TRUE(VXreinitialize(chart_));
    // The index list follows the old count of four points, not the huge one from the failed state.
    EXPECT_EQ(target.m_anAllPoints.GetSize(), 4);
}

// The label lists' count overrides come from the counts: a stored one
// beyond them is cut to them, so the text exports stay as long as the chart.
TEST_F(HostileStateTest, LabelCountOverridesAreBoundByTheCounts) {
    HWND source;
    RBaseEnt& damaged = NewChart(VXOT_GRAPH, &source);
    // Damages the overrides in the chart itself and stores it, so the state carries them in their
    // regular places.
    for (NCLabelArray* labels : {&damaged.m_aszSubsetLabels, &damaged.m_aszPointLabels, &damaged.m_aszGraphAnnotText,
                                 &damaged.m_aszExtraLegendText})
        labels->m_nCountOverride = INT_MAX;
    damaged.m_aszGraphAnnotText.SetAtGrow(1, "second");
    ASSERT_TRUE(Load(chart_, Stored(source)));
    const RBaseEnt& target = *vx::FindChart(chart_);
    // The subset and point labels are bound by the chart's counts, 1 and 4. The other two lists
    // are bound by their own length: the note set at index 1 makes two, and the extra legend texts
    // have none.
    EXPECT_EQ(target.m_aszSubsetLabels.m_nCountOverride, 1);
    EXPECT_EQ(target.m_aszPointLabels.m_nCountOverride, 4);
    EXPECT_EQ(target.m_aszGraphAnnotText.m_nCountOverride, 2);
    EXPECT_EQ(target.m_aszExtraLegendText.m_nCountOverride, 0);
    EXPECT_EQ(target.m_aszSubsetLabels.GetTextLength(), 2) << "one generated label and its tab";
}

// A state read into a chart of its kind stores to the same bytes; cut
// anywhere, it fails and leaves the receiving chart as it was.
TEST_F(StateTransferTest, EveryKindLoadsAStateWholeOrNotAtAll) {
    for (int type : {VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D}) {
        SCOPED_TRACE(type);
        HWND source, target;
        RBaseEnt& sender = NewChart(type, &source);
        // 255 and 254 characters give one length of three bytes and one of a single byte, so the
        // cuts also fall inside the longer prefix.
        sender.m_strMainTitle = std::string(255, 'M').c_str();
        sender.m_strSubTitle = std::string(254, 'S').c_str();
        sender.m_strTableFontOrig = "";
        for (int i = 0; i < 4; ++i) sender.m_afYData.SetAt(i, float(i) * 1.5f);
        // Fills several lists past their first element, so cuts fall between a count and its
        // elements as well as inside them.
        sender.m_aszPointLabels.SetAtGrow(2, "third");
        sender.m_acrGraphAnnotColor.SetSize(2);
        sender.m_acrGraphAnnotColor.SetAt(1, 0x00FF00);
        sender.m_anGraphAnnotType.SetAtGrow(1, 3);
        sender.m_aszGraphAnnotText.SetAtGrow(1, "note");
        sender.m_adGraphAnnotX.SetAtGrow(1, 2.5);
        sender.m_adGraphAnnotY.SetAtGrow(1, -2.5);
        sender.m_aszMultiSubTitles.SetAtGrow(1, "two");
        sender.m_fTitleScale = 0.75f;
        const Bytes state = Stored(source);
        RBaseEnt& receiver = NewChart(type, &target);
        const Bytes before = Stored(target);
        // Covers each proper prefix from one byte up; the full length is the successful load after
        // the loop.
        for (size_t cut = 1; cut < state.size(); ++cut) {
            EXPECT_FALSE(Load(target, Bytes(state.begin(), state.begin() + long(cut)))) << cut;
            // Stops at the first cut that changes the chart. From then on the chart no longer
            // matches before, and each later cut would report the same fault again.
            if (Stored(target) != before) {
                ADD_FAILURE() << "a state cut at " << cut << " changed the chart";
                break;
            }
        }
        ASSERT_TRUE(Load(target, state));
        // Loading the current form records its version, as loading the oldest form records 0.
        EXPECT_EQ(receiver.m_nStateVersion, 4021);
        EXPECT_EQ(Stored(target), state);
    }
}

// The partial forms set the library's partial switch for their one call.
TEST_F(StateTransferTest, ThePartialExportsTransferAPartialStateForOneCall) {
    HWND source, target;
    RBaseEnt& sender = NewChart(VXOT_GRAPH, &source);
    sender.m_strMainTitle = "partial";
    sender.m_aszPointLabels.SetAtGrow(0, "SENTPOINT");
    // Sets the switch by hand to get reference bytes, then clears it, so the exports below have to
    // set it themselves.
    dllPartialState = TRUE;
    const Bytes partial = Stored(source);
    dllPartialState = FALSE;
    HGLOBAL block{};
    DWORD size = 0;
    ASSERT_TRUE(VXstorepartial(source, &block, &size));
    // Checked after each call: a switch left on would silently shorten the next ordinary store.
    EXPECT_FALSE(dllPartialState);
    EXPECT_EQ(size, partial.size());
    EXPECT_EQ(std::memcmp(GlobalLock(block), partial.data(), partial.size()), 0);
    GlobalUnlock(block);
    RBaseEnt& receiver = NewChart(VXOT_GRAPH, &target);
    receiver.m_aszPointLabels.SetAtGrow(0, "kept");
    EXPECT_TRUE(VXloadpartial(target, &block));
    EXPECT_FALSE(dllPartialState);
    // Loading does not take over the block, so the caller frees it.
    GlobalFree(block);
    EXPECT_EQ(receiver.m_strMainTitle, CString("partial"));
    EXPECT_EQ(receiver.m_aszPointLabels.GetAt(0), CString("kept"));
    EXPECT_FALSE(VXloadpartial(target, nullptr));
    EXPECT_TRUE(TakeLogged(50016));
    EXPECT_FALSE(dllPartialState) << "reset on a failure too";
}

// Files of the test's own, removed with it.
class StateFileTest : public StateTransferTest {
protected:
    // Removes each name handed out, including names whose file was never written, for which
    // std::remove merely fails.
    ~StateFileTest() override {
        for (const std::string& file : files_) std::remove(file.c_str());
    }
    std::string FileName(const char* name) {
        // The process number in the name keeps test processes running side by side from sharing a
        // file. Asking for the same name twice gives the same path, so the later file replaces the
        // earlier one.
        files_.push_back(::testing::TempDir() + "vxstate-" + std::to_string(getpid()) + "-" + name);
        return files_.back();
    }
    static Bytes FileBytes(const std::string& name) {
        // A file that cannot be opened gives empty bytes, which then differ from any state
        // expected.
        std::ifstream in(name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const std::string& name, const Bytes& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the caller opens it.
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    // A state file's 44-byte header.
    static Bytes Header(DWORD type, DWORD length) {
        // Two fixed bytes and a zero WORD, then the type at offset 4 and the length at offset 8.
        // The resize fills the rest up to 44 with zeros. The damaged files below are patched at
        // these offsets.
        Bytes header = {3, 0};
        for (const Bytes& part : {BytesOf(WORD(0)), BytesOf(type), BytesOf(length)})
            header.insert(header.end(), part.begin(), part.end());
        header.resize(44);
        return header;
    }

private:
    std::vector<std::string> files_;
};

// The state file, the serialized stream in a file and in a block: their
// headers, then the state VXstore gives.
TEST_F(StateFileTest, TheFileFormsHoldTheirHeaderThenTheState) {
    HWND chart;
    NewChart(VXOT_SGRAPH, &chart).m_strMainTitle = "filed";
    const Bytes state = Stored(chart);
    const DWORD n = DWORD(state.size());

    const std::string saved = FileName("saved");
    ASSERT_TRUE(VXsavetofile(chart, saved.c_str()));
    Bytes expected = Header(VXOT_SGRAPH, n);
    expected.insert(expected.end(), state.begin(), state.end());
    EXPECT_EQ(FileBytes(saved), expected);

    // Nineteen fixed bytes; the 4-byte length after them makes the 23 bytes of header that the
    // size check adds to the state.
    Bytes stream = {0x00, 0x00, 0x01, 0x00, 0x67, 0x0C, 0x00, 0x00, 0x67, 0x0C, 0x00, 0x00,
                    0x60, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    const Bytes length = BytesOf(n);
    stream.insert(stream.end(), length.begin(), length.end());
    stream.insert(stream.end(), state.begin(), state.end());
    HGLOBAL block{};
    ASSERT_EQ(VXserializetohglobal(chart, &block), 23 + n);
    EXPECT_EQ(Bytes(static_cast<const BYTE*>(GlobalLock(block)), static_cast<const BYTE*>(GlobalLock(block)) + 23 + n),
              stream);
    // The comparison locked the block twice, once for each end of the range, so it is unlocked
    // twice before it is freed.
    GlobalUnlock(block);
    GlobalUnlock(block);
    GlobalFree(block);
    const std::string serialized = FileName("serialized");
    ASSERT_TRUE(VXserializetofile(chart, serialized.c_str()));
    // The file must equal the block byte for byte, header included.
    EXPECT_EQ(FileBytes(serialized), stream);
}

// A state file loads into a chart of its kind, or makes one; of another
// kind, or of any kind's handle, it changes nothing.
TEST_F(StateFileTest, AStateFileLoadsIntoItsKindOnly) {
    for (int type : {VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D}) {
        SCOPED_TRACE(type);
        HWND source, target, other;
        NewChart(type, &source).m_strMainTitle = "from the file";
        const std::string name = FileName("kind");
        ASSERT_TRUE(VXsavetofile(source, name.c_str()));
        // As the load does after it.
        VXreinitialize(source);
        // Loading from a file also reinitializes the chart and rebuilds its image, which can
        // change stored fields. The source goes through the same steps, so its state is comparable
        // with the target's.
        VXresetimage(source, 0, 0);
        const Bytes state = Stored(source);
        NewChart(type, &target);
        EXPECT_TRUE(VXloadfromfile(target, name.c_str()));
        EXPECT_EQ(Stored(target), state);
        // Picks a pie chart as the wrong kind, or a Graph when the file itself holds a pie chart.
        NewChart(type == VXOT_PIECHART ? VXOT_GRAPH : VXOT_PIECHART, &other);
        const Bytes otherBefore = Stored(other);
        EXPECT_FALSE(VXloadfromfile(other, name.c_str()));
        EXPECT_EQ(Stored(other), otherBefore);

        // Unlike the charts from NewChart this one has a parent, so it must come with a visible
        // child window.
        const HWND made = VXcreatefromfile(name.c_str(), hostWindow, &kChartRect, kChartId + 1);
        ASSERT_TRUE(made);
        EXPECT_TRUE(IsWindow(made));
        EXPECT_TRUE(GetWindowLong(made, GWL_STYLE) & WS_VISIBLE);
        EXPECT_EQ(GetParent(made), hostWindow);
        EXPECT_EQ(VXnget(made, VXP_nOBJECTTYPE), type);
        EXPECT_EQ(vx::FindChart(made)->m_strMainTitle, CString("from the file"));
        if (type == VXOT_GRAPH) {
            EXPECT_TRUE(vx::FindChart(made)->m_hDisplayMeta) << "its image is built";
        }
        // Not registered with the fixture, so the test destroys it itself.
        VXdestroy(made);
    }
}

// Missing, short, foreign or lying files fail without a chart or window
// left behind, and leave the chart they were loaded into as it was.
TEST_F(StateFileTest, ABadStateFileFailsAndChangesNothing) {
    HWND source, target;
    NewChart(VXOT_GRAPH, &source).m_strMainTitle = "whole";
    const std::string whole = FileName("whole");
    ASSERT_TRUE(VXsavetofile(source, whole.c_str()));
    const Bytes file = FileBytes(whole);
    // The file is the 44-byte header followed by the state, so the rest is the state's length.
    const DWORD n = DWORD(file.size() - 44);
    Bytes cutState(file.begin(), file.end() - 1);
    // Writes the shorter length at offset 8, so header and file size agree and the fault can show
    // only while the state itself is read.
    std::copy_n(BytesOf(DWORD(n - 1)).begin(), 4, cutState.begin() + 8);  // honest length, cut state
    Bytes windowlessType = file;
    // Puts a live chart's handle value into the type field, so a lookup that took the type for a
    // handle would find a real chart.
    std::copy_n(BytesOf(DWORD(source.value)).begin(), 4, windowlessType.begin() + 4);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"header cut", Bytes(file.begin(), file.begin() + 20)},
        {"header alone", Bytes(file.begin(), file.begin() + 44)},
        {"state cut", Bytes(file.begin(), file.end() - 1)},
        {"state cut with its length", cutState},
        {"length of nothing", [&] { Bytes b = file; std::fill_n(b.begin() + 8, 4, 0); return b; }()},
        {"length past the file", [&] { Bytes b = file; std::fill_n(b.begin() + 8, 4, 0xFF); return b; }()},
        {"type of no kind", [&] { Bytes b = file; std::fill_n(b.begin() + 4, 4, 0x11); return b; }()},
        {"type that is a chart's handle", windowlessType},
    };
    RBaseEnt& receiver = NewChart(VXOT_GRAPH, &target);
    const Bytes before = Stored(target);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = FileName("bad");
        WriteFile(name, c.bytes);
        EXPECT_FALSE(VXloadfromfile(target, name.c_str()));
        // Compared after each bad file, since the receiver is shared and a change in one case
        // would otherwise be blamed on the next.
        EXPECT_EQ(Stored(target), before);
        EXPECT_FALSE(VXcreatefromfile(name.c_str(), hostWindow, &kChartRect, kChartId + 1));
        // A creation that fails halfway must also remove the window it may have made, so the host
        // may have no child left.
        EXPECT_EQ(GetWindow(hostWindow, GW_CHILD), HWND()) << "no window left behind";
        EXPECT_FALSE(vx::FindChart(source)->GetSafeHwnd()) << "the windowless chart keeps no window";
    }
    EXPECT_FALSE(VXloadfromfile(target, FileName("missing").c_str()));
    EXPECT_FALSE(VXcreatefromfile(FileName("missing").c_str(), hostWindow, &kChartRect, kChartId + 1));
    // The file is good from here on where it is named whole; the missing parent, rectangle or name
    // is what fails the call.
    EXPECT_FALSE(VXcreatefromfile(whole.c_str(), HWND(), &kChartRect, kChartId + 1));
    EXPECT_FALSE(VXcreatefromfile(whole.c_str(), hostWindow, nullptr, kChartId + 1));
    EXPECT_FALSE(VXcreatefromfile(nullptr, hostWindow, &kChartRect, kChartId + 1));
    EXPECT_FALSE(VXloadfromfile(target, nullptr));
    // The receiver still carries its default title and not the one from the whole file.
    EXPECT_EQ(receiver.m_strMainTitle, CString("Main Title"));
}

// Writes that fall short fail the call; unknown charts fail as the exports'
// table says.
TEST_F(StateFileTest, FailedWritesAndUnknownChartsFail) {
    HWND chart;
    NewChart(VXOT_PIECHART, &chart);
    // /dev/full can be opened, but writing to it fails for lack of space, so this tests the write.
    // The folder that does not exist tests the opening.
    EXPECT_FALSE(VXsavetofile(chart, "/dev/full"));
    EXPECT_FALSE(VXserializetofile(chart, "/dev/full"));
    EXPECT_FALSE(VXsavetofile(chart, "/no-such-folder/state"));
    EXPECT_FALSE(VXserializetofile(chart, "/no-such-folder/state"));
    EXPECT_FALSE(VXsavetofile(chart, nullptr));
    const std::string name = FileName("unknown");
    // Emptied so that the silence checked below belongs to this one call.
    debugLines.clear();
    EXPECT_FALSE(VXsavetofile(HWND(555u), name.c_str()));
    EXPECT_TRUE(debugLines.empty()) << "VXsavetofile says nothing of an unknown chart";
    EXPECT_FALSE(VXserializetofile(HWND(555u), name.c_str()));
    EXPECT_TRUE(TakeLogged(50009));
    HGLOBAL block = HGLOBAL(0x1234u);
    EXPECT_EQ(VXserializetohglobal(HWND(555u), &block), 0u);
    EXPECT_TRUE(TakeLogged(50009));
    EXPECT_EQ(VXserializetohglobal(chart, nullptr), 0u);
    // A good file is written first, so the unknown chart is the reason why loading it fails.
    ASSERT_TRUE(VXsavetofile(chart, name.c_str()));
    EXPECT_FALSE(VXloadfromfile(HWND(555u), name.c_str()));
    EXPECT_TRUE(TakeLogged(50009));
}

// Every kind's state, cut at every byte and with each 4 bytes overwritten
// by extreme counts: every load ends, the cut ones fail, and the chart
// still reproduces its own state afterwards.
TEST_F(StateTransferTest, EveryKindSurvivesEveryCutAndOverwrite) {
    for (int type : {VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D}) {
        SCOPED_TRACE(type);
        HWND chart;
        NewChart(type, &chart);
        const Bytes original = Stored(chart);
        for (size_t cut = 1; cut < original.size(); ++cut)
            EXPECT_FALSE(Load(chart, Bytes(original.begin(), original.begin() + long(cut)))) << cut;
        // Moves on by single bytes, so the extremes hit counts at any alignment and also straddle
        // neighbouring fields.
        for (size_t at = 0; at + sizeof(DWORD) <= original.size(); ++at) {
            // As signed numbers the first three are -1, the largest and the smallest value; the
            // fourth is the first count past 16 bits, whose lower half reads as 0.
            for (DWORD extreme : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x00010000u}) {
                Bytes damaged = original;
                std::memcpy(damaged.data() + at, &extreme, sizeof extreme);
                // The result is ignored, because the bytes may fall in plain data such as a float,
                // where the damaged state is still well formed.
                Load(chart, damaged);
            }
        }
        // No reload happens between the damaged states, so the chart must recover from all of them
        // at once.
        EXPECT_TRUE(Load(chart, original));
        EXPECT_EQ(Stored(chart), original);
    }
}

}  // namespace
