/*
 * Pins down the byte format that CArchive writes and how it behaves on loading, including data
 * that is cut short or malformed. Tests store through StoredBytes, compare the result with literal
 * bytes, and load it again through LoadFrom; ArchiveCause turns a raised archive exception into
 * its cause, or -1 if the load succeeded. Object tests rest on one numbering: classes and objects
 * share a single table in order of first appearance, and later mentions are stored as numbers from
 * it. Loaded objects belong to the test, which must delete each one once even if the stream yields
 * it several times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "archive_bytes.h"
#include "platform/afx/afx.h"

namespace {

// A serializable object with a link to another node, used to build cycles and self-references.
// Loading does not make a node the owner of pOther.
class CNode : public CObject {
    DECLARE_SERIAL(CNode)
public:
    LONG value = 0;
    CNode* pOther = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // Storing and loading must use the same order. The pointer goes through the archive's
            // object table, so a node already written becomes a number and a cycle comes to an
            // end.
            ar << value << pOther;
        } else {
            ar >> value >> pOther;
        }
    }
};
// The 2 is the schema number; it goes into the stream and must match on loading.
IMPLEMENT_SERIAL(CNode, CObject, 2)

class CLeaf : public CObject {
    DECLARE_SERIAL(CLeaf)
};
// A leaf has no data of its own, so its stored form is just the class record with schema 1 and
// name.
IMPLEMENT_SERIAL(CLeaf, CObject, 1)

int ArchiveCause(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& load)
{
    try {
        LoadFrom(std::move(bytes), load);
    } catch (CArchiveException* e) {
        // The cause is copied out first, because Delete destroys the exception.
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

std::vector<BYTE> StringPrefix(const std::vector<BYTE>& bytes, size_t n)
{
    // A count beyond the data is cut to its size, so the iterator never passes the end.
    return std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(std::min(n, bytes.size())));
}

}  // namespace

TEST(Archive, NumbersAreLittleEndian)
{
    std::vector<BYTE> bytes = StoredBytes([](CArchive& ar) {
        ar << BYTE(0x01) << WORD(0x0302) << LONG(-2) << DWORD(0x07060504) << 5 << 1.0f << 2.0;
    });
    // Low byte first throughout: LONG -2 is FE FF FF FF, 1.0f (0x3F800000) is 00 00 80 3F, and the
    // double 2.0 ends in 0x40. No padding or type marks lie between the values.
    EXPECT_EQ(bytes, (std::vector<BYTE>{0x01, 0x02, 0x03, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x05, 0x06, 0x07, 5, 0, 0, 0,
                                        0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40}));
    LoadFrom(bytes, [](CArchive& ar) {
        BYTE b;
        WORD w;
        LONG l;
        DWORD d;
        int i;
        float f;
        double x;
        ar >> b >> w >> l >> d >> i >> f >> x;
        EXPECT_EQ(b, 1);
        EXPECT_EQ(w, 0x0302);
        EXPECT_EQ(l, -2);
        EXPECT_EQ(d, 0x07060504u);
        EXPECT_EQ(i, 5);
        EXPECT_EQ(f, 1.0f);
        EXPECT_EQ(x, 2.0);
        // Shows that loading consumed exactly what was stored.
        EXPECT_TRUE(ar.IsBufferEmpty());
    });
}

TEST(Archive, StringLengthPrefixes)
{
    // Lengths up to 254 take one byte. From 255 a 0xFF mark is followed by a WORD, and from 65534
    // by the WORD 0xFFFF and a DWORD: 70000 is 0x11170, stored as 70 11 01 00.
    struct Case {
        int length;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},  // 0xFFFE would mark 2-byte characters
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CString text('s', c.length);
        std::vector<BYTE> bytes = StoredBytes([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + static_cast<size_t>(c.length)) << c.length;
        EXPECT_EQ(StringPrefix(bytes, c.prefix.size()), c.prefix) << c.length;
        // Old content makes the zero-length case meaningful: loading must clear it, not leave the
        // string alone.
        CString loaded("old");
        LoadFrom(bytes, [&](CArchive& ar) { ar >> loaded; });
        EXPECT_EQ(loaded.GetLength(), c.length);
        EXPECT_TRUE(loaded == text);
    }
}

TEST(Archive, LoadsTwoByteCharacterStrings)
{
    // 0xFF 0xFFFE, then the character count, then UTF-16 units.
    std::vector<BYTE> bytes{0xFF, 0xFE, 0xFF, 3, 'H', 0, 'i', 0, 0x20, 0xAC};
    CString loaded;
    LoadFrom(bytes, [&](CArchive& ar) { ar >> loaded; });
    // The last unit is 0x20 0xAC, that is 0xAC20, which has no single-byte form here and loads as
    // a question mark.
    EXPECT_STREQ(loaded, "Hi?");
}

TEST(Archive, CountsAndRawBytes)
{
    std::vector<BYTE> bytes = StoredBytes([](CArchive& ar) {
        // Counts differ from string lengths: 0xFFFE still fits the plain WORD, and only 0xFFFF and
        // above need the mark and a DWORD.
        ar.WriteCount(0xFFFE);
        ar.WriteCount(0xFFFF);
        ar.Write("xyz", 3);
    });
    EXPECT_EQ(bytes, (std::vector<BYTE>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 'x', 'y', 'z'}));
    LoadFrom(bytes, [](CArchive& ar) {
        EXPECT_EQ(ar.ReadCount(), 0xFFFEu);
        EXPECT_EQ(ar.ReadCount(), 0xFFFFu);
        // Zero-filled, so the three bytes read are already a terminated string.
        char raw[8] = {};
        EXPECT_EQ(ar.Read(raw, sizeof raw), 3u);  // raw reads stop at the end
        EXPECT_STREQ(raw, "xyz");
    });
}

TEST(Archive, TruncatedDataRaisesEndOfFile)
{
    std::vector<BYTE> full = StoredBytes([](CArchive& ar) { ar << CString("hello") << DWORD(7) << 1.5; });
    // The data is 18 bytes: prefix 1, text 5, DWORD 4, double 8. The cuts fall before the prefix,
    // after it, inside the text, before the DWORD, inside it, and one byte short of the end.
    for (size_t cut : {size_t{0}, size_t{1}, size_t{4}, size_t{6}, size_t{8}, full.size() - 1}) {
        EXPECT_EQ(ArchiveCause(StringPrefix(full, cut),
                               [](CArchive& ar) {
                                   CString s;
                                   DWORD d;
                                   double x;
                                   ar >> s >> d >> x;
                               }),
                  CArchiveException::endOfFile)
            << cut;
    }
    // A length far beyond the data fails without reading or allocating it.
    EXPECT_EQ(ArchiveCause({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},
                           [](CArchive& ar) {
                               CString s;
                               ar >> s;
                           }),
              CArchiveException::endOfFile);
}

TEST(Archive, WrongDirectionIsRefused)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // Stays -1 if nothing is raised, so a silently accepted load fails the check below.
    int cause = -1;
    try {
        DWORD d;
        ar >> d;
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::writeOnly);
}

TEST(Archive, FlushOnLoadRepositionsTheFile)
{
    std::vector<BYTE> bytes{1, 2, 3, 4, 5, 6};
    LoadFrom(bytes, [](CArchive& ar) {
        BYTE b;
        ar >> b >> b;
        // The archive may have read ahead of the two bytes consumed. Flush drops that buffer and
        // sets the file back to position 2, so that moving the file afterwards takes effect on the
        // next read.
        ar.Flush();
        EXPECT_EQ(ar.GetFile()->GetPosition(), 2u);
        ar.GetFile()->SeekToBegin();
        ar >> b;
        EXPECT_EQ(b, 1);
    });
}

TEST(Archive, ObjectsKeepSharedReferences)
{
    CNode first, second;
    first.value = 10;
    second.value = 20;
    first.pOther = &second;
    second.pOther = &first;  // a cycle
    // Storing first also stores second inside it, through pOther. The following &second is
    // therefore only a number, and the null pointer is stored as 0.
    std::vector<BYTE> bytes = StoredBytes([&](CArchive& ar) { ar << &first << &second << static_cast<CObject*>(nullptr); });
    // New class: 0xFFFF, schema 2, name length 5, "CNode"; then the value,
    // the second object with a class reference 0x8001, and back-references.
    std::vector<BYTE> expected{0xFF, 0xFF, 2, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 10, 0, 0, 0, 0x01, 0x80, 20, 0, 0, 0,
                               2, 0, 3, 0, 0, 0};
    // The class takes number 1, first takes 2 and second takes 3. So second's link back to first
    // is 2, the separate mention of second is 3, and the final 0 is the null.
    EXPECT_EQ(bytes, expected);

    CNode* loadedFirst = nullptr;
    CNode* loadedSecond = nullptr;
    // Starts as a non-null value, so the null check below proves that loading wrote to it.
    CObject* loadedNull = reinterpret_cast<CObject*>(1);
    LoadFrom(bytes, [&](CArchive& ar) { ar >> loadedFirst >> loadedSecond >> loadedNull; });
    std::unique_ptr<CNode> own1(loadedFirst);
    ASSERT_NE(loadedFirst, nullptr);
    EXPECT_EQ(loadedFirst->value, 10);
    EXPECT_EQ(loadedFirst->pOther->value, 20);
    EXPECT_EQ(loadedFirst->pOther->pOther, loadedFirst);
    EXPECT_EQ(loadedSecond, loadedFirst->pOther);
    EXPECT_EQ(loadedNull, nullptr);
    // The second node is reached through the first, so it has to go before the first is released.
    delete loadedFirst->pOther;
    own1.reset();
}

TEST(Archive, ObjectStreamErrors)
{
    CLeaf leaf;
    std::vector<BYTE> leafBytes = StoredBytes([&](CArchive& ar) { ar << &leaf; });
    // A leaf where a node is asked for.
    EXPECT_EQ(ArchiveCause(leafBytes,
                           [](CArchive& ar) {
                               CNode* node = nullptr;
                               ar >> node;
                           }),
              CArchiveException::badClass);
    // Another schema than the class has now.
    std::vector<BYTE> otherSchema = leafBytes;
    // Bytes 0 and 1 are the new-class mark; byte 2 is the low byte of the schema, 1 in the stored
    // data.
    otherSchema[2] = 9;
    EXPECT_EQ(ArchiveCause(otherSchema,
                           [](CArchive& ar) {
                               CObject* p = nullptr;
                               ar >> p;
                           }),
              CArchiveException::badSchema);
    // A reference to an object never loaded, and an unknown class.
    EXPECT_EQ(ArchiveCause({5, 0},
                           [](CArchive& ar) {
                               // The stream starts with object number 5 while nothing has been
                               // loaded yet.
                               CObject* p = nullptr;
                               ar >> p;
                           }),
              CArchiveException::badIndex);
    EXPECT_EQ(ArchiveCause({0xFF, 0xFF, 0, 0, 3, 0, 'C', 'Z', 'z'},
                           [](CArchive& ar) {
                               // The class record is well formed, but no class named "CZz" is
                               // registered.
                               CObject* p = nullptr;
                               ar >> p;
                           }),
              CArchiveException::badClass);
}

TEST(Archive, DocumentPointerCarriesAValue)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_EQ(ar.m_pDocument, nullptr);
    // The slot is only carried, not followed, so an integer can travel in it as a pointer value.
    ar.m_pDocument = reinterpret_cast<void*>(static_cast<intptr_t>(4021));
    EXPECT_EQ(reinterpret_cast<intptr_t>(ar.m_pDocument), 4021);
    EXPECT_EQ(ar.GetFile(), &file);
    EXPECT_TRUE(ar.IsStoring());
}

TEST(Archive, ObjectArrayStoresEachObjectOnce)
{
    CNode node;
    node.value = 3;
    CObArray objects;
    objects.Add(&node);
    // The same node twice: the second element must become a reference, and loading must give one
    // object in both places.
    objects.Add(&node);
    objects.Add(nullptr);
    std::vector<BYTE> bytes = StoredBytes([&](CArchive& ar) { objects.Serialize(ar); });
    CObArray loaded;
    LoadFrom(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 3);
    // One owner for both elements, since loaded[1] is the same pointer; the array does not delete
    // its objects.
    std::unique_ptr<CObject> own(loaded[0]);
    ASSERT_TRUE(loaded[0]->IsKindOf(RUNTIME_CLASS(CNode)));
    EXPECT_EQ(static_cast<CNode*>(loaded[0])->value, 3);
    EXPECT_EQ(loaded[1], loaded[0]);
    EXPECT_EQ(loaded[2], nullptr);
}

namespace {

std::vector<BYTE> Concat(std::initializer_list<std::vector<BYTE>> parts)
{
    std::vector<BYTE> all;
    for (const std::vector<BYTE>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The 2-byte character marker, n times over.
std::vector<BYTE> WideMarkers(size_t n)
{
    std::vector<BYTE> bytes;
    bytes.reserve(3 * n);
    for (size_t i = 0; i < n; ++i) bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF});
    return bytes;
}

void LoadString(CArchive& ar)
{
    CString s;
    ar >> s;
}

void LoadObjects(CArchive& ar)
{
    // Every object the stream yields is owned here, whatever happens next.
    std::vector<std::unique_ptr<CObject>> owned;
    // Reads until a null object; a faulty stream leaves the loop by exception instead, and owned
    // still frees what was loaded.
    for (;;) {
        CObject* p = nullptr;
        ar >> p;
        if (!p) return;
        // A back-reference yields a pointer already held. Adding it again would delete the object
        // twice.
        if (std::none_of(owned.begin(), owned.end(), [&](const auto& o) { return o.get() == p; }))
            owned.emplace_back(p);
    }
}

void LoadNullArray(CArchive& ar)
{
    // Nothing here deletes elements, so this loader suits only streams whose elements are null.
    CObArray objects;
    objects.Serialize(ar);
}

// A complete leaf: its class becomes number 1 and the object number 2, which makes 3 the first
// unused number in the cases that build on it.
const std::vector<BYTE> kLeafClass{0xFF, 0xFF, 1, 0, 5, 0, 'C', 'L', 'e', 'a', 'f'};

}  // namespace

// Streams from outside: each must end in the one archive exception named
// (or load, for -1), without crash, unbounded allocation or leak.
TEST(Archive, HostileStreamsFailCleanly)
{
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        void (*load)(CArchive&);
        int cause;
    };
    // In an object tag the top bit marks a class: 0x8002 asks for class 2, 0x0001 for object 1.
    // The tag 0x7FFF announces a 32-bit tag, where the top bit has the same meaning, so FF 7F 00
    // 00 00 80 is class number 0. An array count of 0x7FFFFFFF is a valid size and fails only when
    // the data ends after two null elements; 0xFFFFFFFF is refused as a count.
    const Case cases[] = {
        {"string: lone long-length mark", {0xFF}, LoadString, CArchiveException::endOfFile},
        {"string: 32-bit length cut short", {0xFF, 0xFF, 0xFF, 0x10, 0x00}, LoadString, CArchiveException::endOfFile},
        {"string: 2-byte characters cut inside a character", {0xFF, 0xFE, 0xFF, 3, 'a', 0, 'b', 0, 'c'}, LoadString,
         CArchiveException::endOfFile},
        {"string: nothing but character markers", WideMarkers(1000000), LoadString, CArchiveException::endOfFile},
        {"string: a million markers, then an empty text", Concat({WideMarkers(1000000), {0x00}}), LoadString, -1},
        {"object: stream ends in the tag", {0xFF}, LoadObjects, CArchiveException::endOfFile},
        {"object: class number 0", {0x00, 0x80}, LoadObjects, CArchiveException::badIndex},
        {"object: large class number 0", {0xFF, 0x7F, 0, 0, 0, 0x80}, LoadObjects, CArchiveException::badIndex},
        {"object: largest class number", {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}, LoadObjects,
         CArchiveException::badIndex},
        {"object: largest object number", {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}, LoadObjects,
         CArchiveException::badIndex},
        {"object: large number cut short", {0xFF, 0x7F, 1, 0}, LoadObjects, CArchiveException::endOfFile},
        {"object: class name of 64 characters", Concat({{0xFF, 0xFF, 1, 0, 64, 0}, std::vector<BYTE>(64, 'C')}),
         LoadObjects, CArchiveException::badClass},
        {"object: class name of 65535 characters", {0xFF, 0xFF, 1, 0, 0xFF, 0xFF, 'C'}, LoadObjects,
         CArchiveException::badClass},
        {"object: class name cut short", {0xFF, 0xFF, 1, 0, 5, 0, 'C', 'L'}, LoadObjects,
         CArchiveException::endOfFile},
        {"object: empty class name", {0xFF, 0xFF, 1, 0, 0, 0}, LoadObjects, CArchiveException::badClass},
        {"object: a class taken for an object", Concat({kLeafClass, {0x01, 0x00}}), LoadObjects,
         CArchiveException::badIndex},
        {"object: an object taken for a class", Concat({kLeafClass, {0x02, 0x80}}), LoadObjects,
         CArchiveException::badIndex},
        {"object: a class not yet loaded", Concat({kLeafClass, {0x03, 0x80}}), LoadObjects,
         CArchiveException::badIndex},
        {"object: a node refers to itself", {0xFF, 0xFF, 2, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 7, 0, 0, 0, 2, 0, 0, 0},
         LoadObjects, -1},
        {"object: a node's member cut short", {0xFF, 0xFF, 2, 0, 5, 0, 'C', 'N', 'o', 'd', 'e', 7, 0, 0, 0, 0x01},
         LoadObjects, CArchiveException::endOfFile},
        {"array: count above the largest size", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, LoadNullArray,
         CArchiveException::badIndex},
        {"array: largest size, two elements there", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}, LoadNullArray,
         CArchiveException::endOfFile},
        {"array: count cut short", {0xFF, 0xFF, 0x01}, LoadNullArray, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) EXPECT_EQ(ArchiveCause(c.bytes, c.load), c.cause) << c.name;
}
