// CMetaFileDC: a CDC that records into a Windows metafile.  Its output DC
// is the metafile DC; queries (text extents, metrics, device caps) need an
// attribute DC the caller sets, since a metafile DC measures nothing.
#pragma once

#include "platform/afx/gdi/cdc.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CMetaFileDC : public CDC {
    DECLARE_DYNAMIC(CMetaFileDC)
public:
    CMetaFileDC() = default;

    // Opens a memory metafile (no name) or a disk metafile on the file.
    BOOL Create(LPCTSTR lpszFilename = nullptr);
    // Ends the recording; the caller owns the metafile.  The attribute DC
    // is let go, not deleted.
    HMETAFILE Close();

    // The metafile DC itself is never its own attribute DC.
    void SetAttribDC(HDC hDC) override;
};

#pragma GCC visibility pop
