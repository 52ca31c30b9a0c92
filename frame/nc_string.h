// The charts' string type: the framework's string plus a trim of trailing
// blanks, for fixed-width text fields that arrive from the host.
#pragma once

#include "platform/afx/afx.h"

class NCString : public CString {
public:
    NCString() = default;
    NCString(const CString& string) : CString(string) {}
    NCString(LPCTSTR lpsz) : CString(lpsz) {}
    NCString& operator=(const CString& string) {
        CString::operator=(string);
        return *this;
    }
    NCString& operator=(LPCTSTR lpsz) {
        CString::operator=(lpsz);
        return *this;
    }

    // A copy without the trailing characters of code 32 or less (spaces,
    // tabs, other control characters); bytes from 128 up are kept.
    NCString TrimTrailingBlanks() const;
};
