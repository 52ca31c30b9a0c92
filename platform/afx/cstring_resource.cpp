#include <vector>

#include "platform/afx/cstring.h"
#include "platform/afx/module_state.h"

BOOL CString::LoadString(UINT nID)
{
    // The call reports only the characters copied, so the buffer grows
    // until the text fits with room to spare.
    constexpr size_t kLongestText = size_t{1} << 20;
    std::vector<char> buffer(256);
    for (;;) {
        int length = ::LoadString(AfxGetResourceHandle(), nID, buffer.data(), static_cast<int>(buffer.size()));
        if (length < static_cast<int>(buffer.size()) - 1 || buffer.size() >= kLongestText) {
            text_.assign(buffer.data(), static_cast<size_t>(length));
            return length > 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

void CString::Format(UINT nFormatID, ...)
{
    CString format;
    format.LoadString(nFormatID);
    va_list argList;
    va_start(argList, nFormatID);
    FormatV(format, argList);
    va_end(argList);
}
