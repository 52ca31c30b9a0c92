#include "platform/gdi/metafile_store.h"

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
