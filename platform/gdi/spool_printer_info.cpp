// EnumPrinters and GetPrinter: level-2 records in the caller's buffer.
#include <cstring>

#include "platform/gdi/print_guard.h"
#include "platform/gdi/spool_devmode.h"
#include "platform/gdi/spool_handles.h"
#include "platform/gdi/spool_printers.h"

namespace vxp::print {
namespace {

// Rounds up to a multiple of the alignment: offset 13 with alignment 4 gives (13 + 3) / 4 * 4 =
// 16, and 16 stays 16.
constexpr size_t Align(size_t offset, size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

// Lays the records out at the front of the buffer and what they point to
// after them.  The same walk first measures, then writes, so the size it
// asks for is the size it uses.
class InfoWriter {
public:
    InfoWriter(LPBYTE buffer, DWORD size, size_t records) : buffer_(buffer), size_(size), records_(records) {
        Rewind();
    }

    // Settings and Text run in both passes and in the same order, because each call advances
    // offset_. While measuring they return null and the record is dropped; while writing they
    // return addresses in the caller's buffer.
    void Add(const PrinterConfig& printer, bool isDefault) {
        PRINTER_INFO_2A info{};
        info.pDevMode = Settings(printer);
        info.pPrinterName = Text(printer.name);
        info.pShareName = Text("");
        info.pPortName = Text(printer.port);
        info.pDriverName = Text(printer.driver);
        info.pComment = Text("");
        info.pLocation = Text(printer.folder);
        info.pPrintProcessor = Text("winprint");
        info.pDatatype = Text("RAW");
        info.Attributes = PRINTER_ATTRIBUTE_LOCAL | (isDefault ? PRINTER_ATTRIBUTE_DEFAULT : 0);
        info.Priority = info.DefaultPriority = 1;
        if (writing_) std::memcpy(buffer_ + index_ * sizeof info, &info, sizeof info);
        ++index_;
    }

    size_t Needed() const { return offset_; }
    // After measuring: false when the buffer cannot hold it all.
    bool StartWriting() {
        // offset_ still holds the measured total here, so this test has to come before Rewind. A
        // buffer of exactly that size is accepted.
        if (!buffer_ || offset_ > size_) return false;
        writing_ = true;
        Rewind();
        return true;
    }

private:
    void Rewind() {
        index_ = 0;
        // Variable data begins behind all the fixed records, so records_ must equal the number of
        // Add calls in each pass.
        offset_ = records_ * sizeof(PRINTER_INFO_2A);
    }

    BYTE* Reserve(size_t bytes, size_t alignment) {
        // Aligned relative to the start of the buffer, not to the absolute address.
        offset_ = Align(offset_, alignment);
        BYTE* at = writing_ ? buffer_ + offset_ : nullptr;
        offset_ += bytes;
        return at;
    }

    LPSTR Text(const std::string& text) {
        // The extra byte is the terminator, so an empty string still takes one byte and gets a
        // real address when writing.
        auto* at = reinterpret_cast<LPSTR>(Reserve(text.size() + 1, 1));
        if (at) std::memcpy(at, text.c_str(), text.size() + 1);
        return at;
    }

    LPDEVMODEA Settings(const PrinterConfig& printer) {
        BYTE* at = Reserve(kDevModeFullSize, alignof(DEVMODEA));
        if (at) WriteDevMode(printer, DefaultSettings(printer), at);
        return reinterpret_cast<LPDEVMODEA>(at);
    }

    LPBYTE buffer_;
    size_t size_;
    size_t records_;
    size_t index_ = 0;
    size_t offset_ = 0;
    bool writing_ = false;
};

// Fills the records of the printers, or reports the size needed.
BOOL WriteInfos(const std::vector<const PrinterConfig*>& printers, const std::string& defaultName, LPBYTE buffer,
                DWORD size, LPDWORD needed) {
    InfoWriter writer(buffer, size, printers.size());
    auto addAll = [&] {
        for (const PrinterConfig* printer : printers)
            writer.Add(*printer, SamePrinterName(printer->name, defaultName));
    };
    addAll();
    // The size goes back as a DWORD; a larger total would be cut to a small number that looks
    // sufficient.
    if (writer.Needed() > 0xFFFFFFFFu) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    *needed = DWORD(writer.Needed());
    // With no printers the needed size is 0 and a null buffer is fine, though StartWriting would
    // refuse it.
    if (printers.empty()) return TRUE;
    // The needed size is already stored, so the caller can retry with a larger buffer.
    if (!writer.StartWriting()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    addAll();
    return TRUE;
}

}  // namespace
}  // namespace vxp::print

using namespace vxp::print;

BOOL EnumPrintersA(DWORD Flags, LPSTR Name, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf, LPDWORD pcbNeeded,
                   LPDWORD pcReturned) {
    return Guarded<BOOL>(FALSE, [&]() -> BOOL {
        if (pcReturned) *pcReturned = 0;
        if (pcbNeeded) *pcbNeeded = 0;
        if (Level != 2) {
            SetLastError(ERROR_INVALID_LEVEL);
            return FALSE;
        }
        if (!pcbNeeded || !pcReturned || (Name && *Name)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // Must stay alive until WriteInfos returns, since listed holds pointers into it.
        PrinterList list = Printers();
        std::vector<const PrinterConfig*> listed;
        // PRINTER_ENUM_LOCAL lists every printer, even combined with PRINTER_ENUM_DEFAULT, which
        // alone narrows the list to the default one. With neither flag the call succeeds with zero
        // records.
        if (Flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_DEFAULT))
            for (const PrinterConfig& printer : list.printers)
                if ((Flags & PRINTER_ENUM_LOCAL) || SamePrinterName(printer.name, list.defaultName))
                    listed.push_back(&printer);
        if (!WriteInfos(listed, list.defaultName, pPrinterEnum, cbBuf, pcbNeeded)) return FALSE;
        *pcReturned = DWORD(listed.size());
        return TRUE;
    });
}

BOOL GetPrinterA(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf, LPDWORD pcbNeeded) {
    return Guarded<BOOL>(FALSE, [&]() -> BOOL {
        if (pcbNeeded) *pcbNeeded = 0;
        const PrinterConfig* printer = FindOpenPrinter(hPrinter);
        if (!printer) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        if (Level != 2) {
            SetLastError(ERROR_INVALID_LEVEL);
            return FALSE;
        }
        if (!pcbNeeded) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // The record comes from the copy behind the handle, but the default attribute is judged
        // against the current list, so it can change while the handle is open.
        return WriteInfos({printer}, Printers().defaultName, pPrinter, cbBuf, pcbNeeded);
    });
}
