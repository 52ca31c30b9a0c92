/*
 * Turns lists of resource entries into the bytes of a resource library and back, and gives
 * resource types and names the one spelling they are compared in. Encoding appends to a growing
 * byte vector through the Put helpers; decoding pulls the same fields in the same order through a
 * Reader, so a change to one side needs its twin on the other. Read failures are not checked field
 * by field: they stick in the Reader, and DecodeResourceFile asks for them before it hands out a
 * result.
 */
#include "resource_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace vxp {
namespace {

constexpr char kMagic[4] = {'V', 'X', 'R', 'S'};
constexpr WORD kVersion = 1;
enum KeyForm : uint8_t { kNumberKey = 0, kTextKey = 1 };

void PutU16(std::vector<uint8_t>& out, WORD v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first, so 0x12345678 goes out as 78 56 34 12.
void PutU32(std::vector<uint8_t>& out, DWORD v) {
    PutU16(out, static_cast<WORD>(v));
    PutU16(out, static_cast<WORD>(v >> 16));
}

void PutKey(std::vector<uint8_t>& out, const ResourceKey& key) {
    if (const WORD* number = std::get_if<WORD>(&key)) {
        out.push_back(kNumberKey);
        PutU16(out, *number);
        return;
    }
    const std::string& text = std::get<std::string>(key);
    out.push_back(kTextKey);
    PutU16(out, static_cast<WORD>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Reads forward through the bytes; any read past the end marks the whole
// decode as failed.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

    // Null once anything has failed, so later reads fail too and the position stays put. The test
    // compares n with the bytes left instead of adding it to pos_, which a huge size from the file
    // could overflow. Take(0) succeeds even at the end.
    const uint8_t* Take(size_t n) {
        if (!ok_ || bytes_.size() - pos_ < n) {
            ok_ = false;
            return nullptr;
        }
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }
    uint8_t U8() {
        const uint8_t* p = Take(1);
        return p ? p[0] : 0;
    }
    WORD U16() {
        const uint8_t* p = Take(2);
        return p ? static_cast<WORD>(p[0] | p[1] << 8) : 0;
    }
    DWORD U32() {
        // The low half is read in its own statement because the operands of | have no fixed order
        // of evaluation.
        WORD low = U16();
        return low | static_cast<DWORD>(U16()) << 16;
    }
    ResourceKey Key() {
        uint8_t form = U8();
        if (form == kNumberKey) return U16();
        // An unknown form fails the Reader here; the two reads below then yield 0 and null, and
        // the key comes out as an empty text that the decoder discards.
        if (form != kTextKey) ok_ = false;
        WORD length = U16();
        const uint8_t* p = Take(length);
        // Stored as the look-ups spell them, whatever case the file uses.
        return p ? TextResourceKey(std::string(p, p + length)) : std::string();
    }
    void Fail() { ok_ = false; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace

ResourceKey MakeResourceKey(LPCSTR typeOrName) {
    // The number sits in the pointer value itself, so such a pointer must not be read as text. A
    // null pointer counts as number 0.
    if (IS_INTRESOURCE(typeOrName)) return static_cast<WORD>(reinterpret_cast<ULONG_PTR>(typeOrName));
    return TextResourceKey(typeOrName);
}

ResourceKey TextResourceKey(std::string text) {
    if (text.size() > 1 && text[0] == '#') {
        char* end = nullptr;
        // "#10" becomes the number 10, while "#12a" (digits do not reach the end) and "#70000"
        // (above 0xFFFF) stay texts.
        unsigned long number = std::strtoul(text.c_str() + 1, &end, 10);
        if (*end == '\0' && number <= 0xFFFF) return static_cast<WORD>(number);
    }
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::vector<uint8_t> EncodeResourceFile(const std::vector<ResourceEntry>& entries) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    PutU16(out, kVersion);
    PutU16(out, 0);
    PutU32(out, static_cast<DWORD>(entries.size()));
    for (const ResourceEntry& entry : entries) {
        PutKey(out, entry.type);
        PutKey(out, entry.name);
        PutU32(out, static_cast<DWORD>(entry.data.size()));
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    }
    return out;
}

std::optional<std::vector<ResourceEntry>> DecodeResourceFile(const std::vector<uint8_t>& bytes) {
    Reader in(bytes);
    const uint8_t* magic = in.Take(sizeof kMagic);
    if (!magic || !std::equal(magic, magic + sizeof kMagic, kMagic)) return std::nullopt;
    // A file too short for a version reads as 0 and is refused here as well.
    if (in.U16() != kVersion) return std::nullopt;
    in.U16();
    DWORD count = in.U32();
    std::vector<ResourceEntry> entries;
    // The count comes from the file and is not used to reserve memory; a count larger than the
    // entries present ends the loop at the first failed read.
    for (DWORD i = 0; i < count && in.Ok(); ++i) {
        ResourceEntry entry;
        entry.type = in.Key();
        entry.name = in.Key();
        DWORD size = in.U32();
        if (const uint8_t* data = in.Take(size)) entry.data.assign(data, data + size);
        entries.push_back(std::move(entry));
    }
    if (!in.Ok() || !in.AtEnd()) return std::nullopt;
    return entries;
}

bool WriteResourceFile(const std::string& path, const std::vector<ResourceEntry>& entries) {
    std::vector<uint8_t> bytes = EncodeResourceFile(entries);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors of the buffered bytes while they can still be reported. A failed
    // open shows here too, since the stream keeps its error state.
    return static_cast<bool>(out.flush());
}

ResourceEntry StringEntry(UINT id, const std::string& text) {
    return ResourceEntry{MakeResourceKey(RT_STRING), static_cast<WORD>(id),
                         std::vector<uint8_t>(text.begin(), text.end())};
}

}  // namespace vxp
