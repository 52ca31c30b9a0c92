// The chart base's settings triples (host value, user value, value in use).
// ReinitializeCustoms puts one set in use; the popup menu's commands write
// the values in use back into one set.
#pragma once

#include <array>

#include "frame/rbase_ent_fields.h"
#include "frame/settings_triple.h"

namespace vx::rbase {

using ColorSet = std::array<COLORREF, 7>;

// The values the popup menu's commands write back into the host or the
// user set: those its common submenus change, and the auxiliary setting,
// which only the menu and the customization pages carry between the sets.
inline constexpr SettingsTriple<RBaseEntFields, int> kMenuTriples[] = {
    {&RBaseEntFields::m_nViewingStyleOrig, &RBaseEntFields::m_nViewingStyleCustom, &RBaseEntFields::m_nViewingStyle},
    {&RBaseEntFields::m_nFontSizeOrig, &RBaseEntFields::m_nFontSizeCustom, &RBaseEntFields::m_nFontSize},
    {&RBaseEntFields::m_nPrecisionOrig, &RBaseEntFields::m_nPrecisionCustom, &RBaseEntFields::m_nPrecision},
    {&RBaseEntFields::m_nDataShadowsOrig, &RBaseEntFields::m_nDataShadowsCustom, &RBaseEntFields::m_nDataShadows},
    {&RBaseEntFields::m_bShowAnnotationsOrig, &RBaseEntFields::m_bShowAnnotationsCustom,
     &RBaseEntFields::m_bShowAnnotations},
    {&RBaseEntFields::m_nAuxSettingOrig, &RBaseEntFields::m_nAuxSettingCustom, &RBaseEntFields::m_nAuxSetting},
};

// Bold, italic and underline of the main title, sub title and label fonts.
inline constexpr SettingsTriple<RBaseEntFields, int> kFontStyleTriples[] = {
    {&RBaseEntFields::m_bMainTitleFontBoldOrig, &RBaseEntFields::m_bMainTitleFontBoldCustom,
     &RBaseEntFields::m_bMainTitleFontBold},
    {&RBaseEntFields::m_bMainTitleFontItalicOrig, &RBaseEntFields::m_bMainTitleFontItalicCustom,
     &RBaseEntFields::m_bMainTitleFontItalic},
    {&RBaseEntFields::m_bMainTitleFontUnderlineOrig, &RBaseEntFields::m_bMainTitleFontUnderlineCustom,
     &RBaseEntFields::m_bMainTitleFontUnderline},
    {&RBaseEntFields::m_bSubTitleFontBoldOrig, &RBaseEntFields::m_bSubTitleFontBoldCustom,
     &RBaseEntFields::m_bSubTitleFontBold},
    {&RBaseEntFields::m_bSubTitleFontItalicOrig, &RBaseEntFields::m_bSubTitleFontItalicCustom,
     &RBaseEntFields::m_bSubTitleFontItalic},
    {&RBaseEntFields::m_bSubTitleFontUnderlineOrig, &RBaseEntFields::m_bSubTitleFontUnderlineCustom,
     &RBaseEntFields::m_bSubTitleFontUnderline},
    {&RBaseEntFields::m_bLabelFontBoldOrig, &RBaseEntFields::m_bLabelFontBoldCustom,
     &RBaseEntFields::m_bLabelFontBold},
    {&RBaseEntFields::m_bLabelFontItalicOrig, &RBaseEntFields::m_bLabelFontItalicCustom,
     &RBaseEntFields::m_bLabelFontItalic},
    {&RBaseEntFields::m_bLabelFontUnderlineOrig, &RBaseEntFields::m_bLabelFontUnderlineCustom,
     &RBaseEntFields::m_bLabelFontUnderline},
};

inline constexpr SettingsTriple<RBaseEntFields, int> kOtherIntTriples[] = {
    {&RBaseEntFields::m_bMarkPointsOrig, &RBaseEntFields::m_bMarkPointsCustom, &RBaseEntFields::m_bMarkPoints},
};

// The faces of the main title, sub title, label and table fonts.
inline constexpr SettingsTriple<RBaseEntFields, NCString> kFaceTriples[] = {
    {&RBaseEntFields::m_strMainTitleFontOrig, &RBaseEntFields::m_strMainTitleFontCustom,
     &RBaseEntFields::m_strMainTitleFont},
    {&RBaseEntFields::m_strSubTitleFontOrig, &RBaseEntFields::m_strSubTitleFontCustom,
     &RBaseEntFields::m_strSubTitleFont},
    {&RBaseEntFields::m_strLabelFontOrig, &RBaseEntFields::m_strLabelFontCustom, &RBaseEntFields::m_strLabelFont},
    {&RBaseEntFields::m_strTableFontOrig, &RBaseEntFields::m_strTableFontCustom, &RBaseEntFields::m_strTableFont},
};

// The colour and the monochrome set; their values in use are the work sets.
inline constexpr SettingsTriple<RBaseEntFields, ColorSet> kColorSetTriples[] = {
    {&RBaseEntFields::m_acrColorOrig, &RBaseEntFields::m_acrColorCustom, &RBaseEntFields::m_acrColorWork},
    {&RBaseEntFields::m_acrMonoOrig, &RBaseEntFields::m_acrMonoCustom, &RBaseEntFields::m_acrMonoWork},
};

}  // namespace vx::rbase
