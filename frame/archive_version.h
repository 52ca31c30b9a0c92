// The format version of the chart state being loaded travels with the
// archive, in its document pointer: the chart's Serialize sets it from the
// state's header, the stored members read it to choose their byte forms.
#pragma once

#include <cstdint>

#include "platform/afx/afx.h"

namespace vx {

inline int GetArchiveFormatVersion(const CArchive& ar) {
    return int(reinterpret_cast<intptr_t>(ar.m_pDocument));
}

inline void SetArchiveFormatVersion(CArchive& ar, int version) {
    ar.m_pDocument = reinterpret_cast<decltype(ar.m_pDocument)>(intptr_t(version));
}

}  // namespace vx
