// Which installed face file serves a LOGFONT.  The system's common faces
// resolve to installed metric-compatible families by a fixed table, so that
// layout is the same on every machine; other faces are used when installed
// and otherwise fall back by family and pitch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::gdi::font {

enum class FaceCategory : uint8_t { Sans, Serif, Mono };

struct FaceChoice {
    std::string file;
    int index = 0;
    std::string faceName;  // the name GetTextFace reports
    FaceCategory category = FaceCategory::Sans;
    bool synthesizeBold = false;    // bold asked, the family has no bold face
    bool synthesizeItalic = false;  // italic asked, no italic face
    int weight = FW_NORMAL;         // the weight the text metrics report
};

// Null only when no scalable font is installed at all.
std::shared_ptr<const FaceChoice> MatchFace(const LOGFONTA& logFont);

// The installed scalable families (TrueType and OpenType) by their own
// names, sorted and without duplicates.
std::vector<std::string> InstalledFamilies();

// The faces the system has under names of its own ("Arial" ...) that resolve
// to an installed family here; the enumeration reports them as families.
std::vector<std::string> AliasedFaces();

}  // namespace vxp::gdi::font
