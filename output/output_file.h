// The files of the library's outputs: created anew and written whole, with
// the user asked to retry or cancel after an error (strings 61735 and
// 61736 in a box captioned "Error").
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>

#include "frame/rbase_ent.h"

namespace vx {

// A range of bytes to write.
struct FileBytes {
    const void* data;
    size_t size;
};

// Whether the user asks to try again after file error nMessage, shown with
// icon nIcon (an MB_ICON* flag); the text is kept in m_szMessage.
bool AskRetryAfterFileError(RBaseEnt& chart, UINT nMessage, UINT nIcon);

// The file opened for writing, shared for writing, always created anew;
// INVALID_HANDLE_VALUE when the user cancelled after a failure.
HANDLE CreateOutputFile(RBaseEnt& chart, LPCSTR lpszFilename, UINT nIcon);

// Writes the pieces one after the other; false after a short write.
bool WritePieces(HANDLE file, std::initializer_list<FileBytes> pieces);

// Runs `write` from the file's start.  After a failure the user retries
// from the start, or cancels: the file is then closed and deleted and the
// result is false.  On success the file stays open.
bool WriteFromStart(RBaseEnt& chart, HANDLE file, LPCSTR lpszFilename, const std::function<bool()>& write,
                    UINT nIcon);

// The write-error box with an OK button only, of the JPEG and PNG writers.
void ReportWriteError(RBaseEnt& chart);

}  // namespace vx
