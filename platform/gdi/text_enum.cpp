// EnumFontFamilies and EnumFontFamiliesEx: the installed scalable faces and
// the system faces that resolve to them, each with the character sets its
// glyphs cover.  Everything is collected before the first callback, so a
// callback may call back into GDI (or send messages) freely.
#include <algorithm>
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_freetype.h"
#include "platform/gdi/font_instance.h"

using namespace vxp::gdi;

namespace {

// Builds the list of faces to report, then feeds it to the caller's callback. Both exported calls
// check their arguments, run Collect over the family names and pass the finished vector to Report.
// For each family, AddFamily gets a font instance per style, CoveredSets probes the face for the
// character sets it can show, and MakeEntry turns one family, style and set into the pair of
// structures the callback receives.
struct CharSetInfo {
    BYTE charSet;
    const char* script;
    int signatureBit;             // of fsCsb[0]
    std::vector<char32_t> probe;  // characters a face must have
};

// The order matters: CoveredSets keeps it, and EnumFontFamiliesA reports just the first covered
// set, so a face that passes the Western probe is listed as Western. The table is static because
// CoveredSets hands out pointers into it.
const std::vector<CharSetInfo>& CharSets() {
    static const std::vector<CharSetInfo> sets{
        {ANSI_CHARSET, "Western", 0, {U'A', 0x00E9}},
        {EASTEUROPE_CHARSET, "Central European", 1, {0x0150, 0x0159}},
        {RUSSIAN_CHARSET, "Cyrillic", 2, {0x0416, 0x044F}},
        {GREEK_CHARSET, "Greek", 3, {0x03A9, 0x03B1}},
        {TURKISH_CHARSET, "Turkish", 4, {0x011E, 0x0131}},
        {HEBREW_CHARSET, "Hebrew", 5, {0x05D0}},
        {ARABIC_CHARSET, "Arabic", 6, {0x0627}},
        {BALTIC_CHARSET, "Baltic", 7, {0x0172, 0x0101}},
        {VIETNAMESE_CHARSET, "Vietnamese", 8, {0x01B0, 0x1EA0}},
        {THAI_CHARSET, "Thai", 16, {0x0E01}},
        {SHIFTJIS_CHARSET, "Japanese", 17, {0x3042, 0x65E5}},
        {GB2312_CHARSET, "CHINESE_GB2312", 18, {0x4E2D, 0x7F16}},
        {HANGUL_CHARSET, "Hangul", 19, {0xAC00}},
        {CHINESEBIG5_CHARSET, "CHINESE_BIG5", 20, {0x7E41}},
    };
    return sets;
}

const CharSetInfo kSymbolSet{SYMBOL_CHARSET, "Symbol", 31, {}};

// The character sets a face file covers; a symbol-encoded face has only the
// symbol set.
std::vector<const CharSetInfo*> CoveredSets(const font::FaceChoice& face) {
    std::vector<const CharSetInfo*> covered;
    // Held until return, because the charmap loop and the glyph lookups below both work on the
    // FT_Face.
    std::lock_guard<std::recursive_mutex> guard(font::FreeTypeLock());
    FT_Face ft = font::OpenFace(face.file, face.index);
    if (!ft) return covered;
    // One symbol charmap settles the matter, even beside a Unicode one, and the probes are
    // skipped.
    for (int i = 0; i < ft->num_charmaps; ++i)
        if (ft->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) return {&kSymbolSet};
    for (const CharSetInfo& set : CharSets())
        if (std::all_of(set.probe.begin(), set.probe.end(), [&](char32_t c) { return FT_Get_Char_Index(ft, c) != 0; }))
            covered.push_back(&set);
    return covered;
}

struct Style {
    bool bold;
    bool italic;
    const char* name;
};
constexpr Style kStyles[] = {
    {false, false, "Regular"}, {true, false, "Bold"}, {false, true, "Italic"}, {true, true, "Bold Italic"}};

LOGFONTA RequestFor(const std::string& family, const Style& style) {
    LOGFONTA lf{};
    lf.lfHeight = 16;
    lf.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style.italic;
    // The zeroed struct supplies the terminator: strncpy adds none when the name fills all 31
    // characters it may copy.
    std::strncpy(lf.lfFaceName, family.c_str(), LF_FACESIZE - 1);
    return lf;
}

struct Entry {
    ENUMLOGFONTEXA font{};
    NEWTEXTMETRICEXA metrics{};
};

// Needs a zeroed destination: the last byte is left untouched, and it ends a text that was cut to
// size - 1 characters.
void CopyText(BYTE* to, size_t size, const std::string& text) {
    std::strncpy(reinterpret_cast<char*>(to), text.c_str(), size - 1);
}

Entry MakeEntry(const std::string& family, const Style& style, font::FontInstance& instance,
                const std::vector<const CharSetInfo*>& sets, const CharSetInfo& set) {
    Entry entry;
    const TEXTMETRICA& tm = instance.Metrics();
    LOGFONTA& lf = entry.font.elfLogFont;
    lf.lfHeight = tm.tmHeight;
    lf.lfWidth = tm.tmAveCharWidth;
    lf.lfWeight = tm.tmWeight;
    lf.lfItalic = style.italic;
    lf.lfCharSet = set.charSet;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    // TMPF_FIXED_PITCH reads backwards: the bit is set for a variable-pitch font. The next line
    // keeps the family in the high four bits and replaces the low ones with the LOGFONT pitch
    // values.
    bool fixed = !(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);
    lf.lfPitchAndFamily = BYTE((tm.tmPitchAndFamily & 0xF0) | (fixed ? FIXED_PITCH : VARIABLE_PITCH));
    std::strncpy(lf.lfFaceName, family.c_str(), LF_FACESIZE - 1);
    std::string styleName = style.name;
    CopyText(entry.font.elfFullName, sizeof entry.font.elfFullName,
             styleName == "Regular" ? family : family + " " + styleName);
    CopyText(entry.font.elfStyle, sizeof entry.font.elfStyle, styleName);
    CopyText(entry.font.elfScript, sizeof entry.font.elfScript, set.script);

    NEWTEXTMETRICA& ntm = entry.metrics.ntmTm;
    // NEWTEXTMETRICA starts with the fields of TEXTMETRICA, so one copy fills them. The character
    // set has to be written afterwards, or the copy would overwrite it with the instance's own.
    std::memcpy(&ntm, &tm, sizeof tm);
    ntm.tmCharSet = set.charSet;
    ntm.ntmFlags = (style.bold ? NTM_BOLD : 0) | (style.italic ? NTM_ITALIC : 0) |
                   (!style.bold && !style.italic ? NTM_REGULAR : 0);
    ntm.ntmSizeEM = UINT(instance.UnitsPerEm());
    ntm.ntmCellHeight = UINT(instance.CellUnits());
    ntm.ntmAvgWidth = UINT(instance.AverageWidthUnits());
    // The signature lists all covered sets, not just the one this entry reports: a face with
    // Western (bit 0) and Cyrillic (bit 2) gets 1 + 4 = 5 in each of its entries.
    for (const CharSetInfo* covered : sets) entry.metrics.ntmFontSig.fsCsb[0] |= 1u << covered->signatureBit;
    return entry;
}

// Aliased faces come first, and an installed family spelled exactly like one already in the list
// is not added again.
std::vector<std::string> Families() {
    std::vector<std::string> families = font::AliasedFaces();
    for (const std::string& family : font::InstalledFamilies())
        if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
    return families;
}

bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// One family: its styles when asked by name, else only its regular style;
// every covered set, or only the first or the requested one.
void AddFamily(const std::string& family, bool allStyles, int charSet, bool everySet, std::vector<Entry>& entries) {
    for (const Style& style : kStyles) {
        // Regular stands first in kStyles, so leaving at the first bold or italic style still
        // reports it.
        if (!allStyles && (style.bold || style.italic)) break;
        auto instance = font::FontInstance::Get(RequestFor(family, style));
        if (!instance) return;
        const font::FaceChoice& face = instance->Face();
        // A bold or italic that would be synthesized is not listed as a style of the family. The
        // loop goes on rather than stopping, since a family without a real bold may still have a
        // real italic.
        if (style.bold || style.italic)
            if (face.synthesizeBold || face.synthesizeItalic) continue;
        std::vector<const CharSetInfo*> sets = CoveredSets(face);
        for (const CharSetInfo* set : sets) {
            // DEFAULT_CHARSET matches any set. For another value a face that does not cover it
            // adds no entry.
            if (charSet != DEFAULT_CHARSET && set->charSet != charSet) continue;
            entries.push_back(MakeEntry(family, style, *instance, sets, *set));
            if (!everySet) break;
        }
    }
}

std::vector<Entry> Collect(const char* family, int charSet, bool everySet) {
    std::vector<Entry> entries;
    for (const std::string& name : Families()) {
        // A null and an empty name both mean all families; a given name is compared without regard
        // to case.
        if (family && *family && !SameName(name, family)) continue;
        AddFamily(name, family && *family, charSet, everySet, entries);
    }
    return entries;
}

int Report(const std::vector<Entry>& entries, FONTENUMPROCA proc, LPARAM lParam) {
    // With no entries the callback is not called and the result is 1. Otherwise it is the value of
    // the last call made, so 0 tells the caller that the callback stopped the enumeration.
    int result = 1;
    for (const Entry& entry : entries) {
        result = proc(reinterpret_cast<const LOGFONTA*>(&entry.font), reinterpret_cast<const TEXTMETRICA*>(&entry.metrics),
                      TRUETYPE_FONTTYPE, lParam);
        if (result == 0) break;
    }
    return result;
}

}  // namespace

int EnumFontFamiliesA(HDC handle, LPCSTR family, FONTENUMPROCA proc, LPARAM lParam) {
    if (!FindDc(handle) || !proc) return 0;
    return Report(Collect(family, DEFAULT_CHARSET, false), proc, lParam);
}

int EnumFontFamiliesExA(HDC handle, LPLOGFONTA logFont, FONTENUMPROCA proc, LPARAM lParam, DWORD) {
    if (!FindDc(handle) || !proc || !logFont) return 0;
    // The name may fill the whole array without a terminator, so its length is bounded here. An
    // empty one makes Collect list each family's regular style.
    std::string face(logFont->lfFaceName, strnlen(logFont->lfFaceName, LF_FACESIZE));
    return Report(Collect(face.c_str(), logFont->lfCharSet, true), proc, lParam);
}
