/*
 * Creates and writes output files, asking the user in a message box whether to retry after each
 * failure. A caller gets a handle from CreateOutputFile, then passes it to WriteFromStart with a
 * callback that writes the content, usually through WritePieces. Message texts pass through the
 * chart's m_szMessage buffer.
 */
#include "output/output_file.h"

#include <algorithm>
#include <string>

#include "resources/string_table.h"

namespace {

constexpr UINT kOpenFailed = 61735;
constexpr UINT kWriteFailed = 61736;

int ShowFileError(RBaseEnt& chart, UINT nMessage, UINT nType) {
    const std::string text = vx::LoadResourceText(nMessage);
    auto& message = chart.m_szMessage;
    // A longer text is cut to leave room for the closing zero.
    const size_t kept = std::min(text.size(), message.size() - 1);
    text.copy(message.data(), kept);
    message[kept] = '\0';
    return ::MessageBox(chart.m_hWnd, message.data(), "Error", nType);
}

}  // namespace

namespace vx {

bool AskRetryAfterFileError(RBaseEnt& chart, UINT nMessage, UINT nIcon) {
    return ShowFileError(chart, nMessage, MB_RETRYCANCEL | nIcon) == IDRETRY;
}

void ReportWriteError(RBaseEnt& chart) { ShowFileError(chart, kWriteFailed, MB_OK | MB_ICONEXCLAMATION); }

bool WritePieces(HANDLE file, std::initializer_list<FileBytes> pieces) {
    for (const FileBytes& piece : pieces) {
        DWORD done = 0;
        // A short write, as on a full disk, counts as failure even when WriteFile succeeds.
        if (!::WriteFile(file, piece.data, DWORD(piece.size), &done, nullptr) || done != piece.size) return false;
    }
    return true;
}

HANDLE CreateOutputFile(RBaseEnt& chart, LPCSTR lpszFilename, UINT nIcon) {
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    for (;;) {
        const HANDLE file = ::CreateFile(lpszFilename, GENERIC_WRITE, FILE_SHARE_WRITE, &security, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, HANDLE());
        // INVALID_HANDLE_VALUE comes back only after the user declines to retry.
        if (file != INVALID_HANDLE_VALUE || !AskRetryAfterFileError(chart, kOpenFailed, nIcon)) return file;
    }
}

bool WriteFromStart(RBaseEnt& chart, HANDLE file, LPCSTR lpszFilename, const std::function<bool()>& write,
                    UINT nIcon) {
    // Each try rewinds first, so a retry overwrites what the failed one left.
    for (;;) {
        ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
        if (write()) break;
        if (AskRetryAfterFileError(chart, kWriteFailed, nIcon)) continue;
        ::CloseHandle(file);
        ::DeleteFile(lpszFilename);
        return false;
    }
    return true;
}

}  // namespace vx
