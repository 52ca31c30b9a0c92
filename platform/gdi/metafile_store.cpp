#include "platform/gdi/metafile_store.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/gdi/metafile_format.h"
#include "platform/kernel/handle_table.h"

namespace vxp::gdi {
namespace {

HandleTable<MetafileBits>& Metafiles() {
    static HandleTable<MetafileBits> table(HandleKind::Metafile);
    return table;
}

}  // namespace

HMETAFILE AddMetafile(MetafileBits bits) {
    return HMETAFILE(Metafiles().Add(std::make_unique<MetafileBits>(std::move(bits))));
}

const MetafileBits* FindMetafile(HMETAFILE metafile) { return Metafiles().Find(metafile.value); }

bool RemoveMetafile(HMETAFILE metafile) { return Metafiles().Remove(metafile.value) != nullptr; }

MetafileBits ValidMetafileBits(const uint8_t* data, size_t size) {
    const auto header = wmf::ParseHeader(data, size);
    if (!header) return {};
    return MetafileBits(data, data + size_t(header->sizeWords) * 2);
}

MetafileBits WithType(MetafileBits bits, uint16_t type) {
    if (bits.size() >= wmf::kHeaderBytes) wmf::StoreWord(bits.data(), type);
    return bits;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

namespace {

// Appends up to bytes more from in, growing out only by what arrives.
void ReadUpTo(std::istream& in, uint64_t bytes, std::vector<uint8_t>& out) {
    constexpr uint64_t kChunk = 1 << 16;
    while (bytes > 0 && in) {
        const size_t chunk = size_t(std::min(bytes, kChunk));
        const size_t at = out.size();
        out.resize(at + chunk);
        in.read(reinterpret_cast<char*>(out.data() + at), std::streamsize(chunk));
        out.resize(at + size_t(in.gcount()));
        bytes -= chunk;
    }
}

}  // namespace

bool ReadMetafileFile(const std::string& path, size_t prefixBytes, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    const size_t headerEnd = prefixBytes + wmf::kHeaderBytes;
    ReadUpTo(in, headerEnd, out);
    if (out.size() == headerEnd) {
        const uint64_t claimed = uint64_t(wmf::ReadDword(out.data() + prefixBytes + 6)) * 2;
        if (claimed > wmf::kHeaderBytes) ReadUpTo(in, claimed - wmf::kHeaderBytes, out);
    }
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& prefix, const std::vector<uint8_t>& bytes) {
    bool written;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(prefix.data()), std::streamsize(prefix.size()));
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.flush();
        written = bool(out);
    }
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace vxp::gdi
