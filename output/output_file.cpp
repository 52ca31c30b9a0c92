#include "output/output_file.h"

#include <algorithm>
#include <string>

#include "resources/string_table.h"

namespace {

constexpr UINT kOpenFailed = 61735;
constexpr UINT kWriteFailed = 61736;

bool WriteAll(HANDLE file, std::initializer_list<vx::FileBytes> pieces) {
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    for (const vx::FileBytes& piece : pieces) {
        DWORD done = 0;
        if (!::WriteFile(file, piece.data, DWORD(piece.size), &done, nullptr) || done != piece.size) return false;
    }
    return true;
}

}  // namespace

namespace vx {

bool AskRetryAfterFileError(RBaseEnt& chart, UINT nMessage, UINT nIcon) {
    const std::string text = LoadResourceText(nMessage);
    auto& message = chart.m_szMessage;
    const size_t kept = std::min(text.size(), message.size() - 1);
    text.copy(message.data(), kept);
    message[kept] = '\0';
    return ::MessageBox(chart.m_hWnd, message.data(), "Error", MB_RETRYCANCEL | nIcon) == IDRETRY;
}

HANDLE CreateOutputFile(RBaseEnt& chart, LPCSTR lpszFilename, UINT nIcon) {
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    for (;;) {
        const HANDLE file = ::CreateFile(lpszFilename, GENERIC_WRITE, FILE_SHARE_WRITE, &security, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, HANDLE());
        if (file != INVALID_HANDLE_VALUE || !AskRetryAfterFileError(chart, kOpenFailed, nIcon)) return file;
    }
}

bool WriteFromStart(RBaseEnt& chart, HANDLE file, LPCSTR lpszFilename, std::initializer_list<FileBytes> pieces,
                    UINT nIcon) {
    while (!WriteAll(file, pieces)) {
        if (AskRetryAfterFileError(chart, kWriteFailed, nIcon)) continue;
        ::CloseHandle(file);
        ::DeleteFile(lpszFilename);
        return false;
    }
    return true;
}

}  // namespace vx
