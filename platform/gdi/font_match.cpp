/*
 * Turns a LOGFONT into an installed font file, trying four sources in turn: the alias table, a
 * family of the requested name, a fallback alias chosen by charset, pitch and family, and finally
 * the first installed family. Each source ends in BestFaceOfFamily, which lists the family's faces
 * through fontconfig and keeps the one with the smallest style distance. MatchFace wraps the
 * search in a cache that lives as long as the process and holds its lock for the whole search.
 */
#include "platform/gdi/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace vxp::gdi::font {
namespace {

struct Alias {
    const char* name;  // the system's spelling, reported by GetTextFace
    FaceCategory category;
    std::vector<const char*> families;  // installed families, best first
    bool enumerated;                    // listed by EnumFontFamilies
};

// The last two families carry no CJK glyphs; they let SimSun still resolve to a real file where no
// CJK font is installed.
const std::vector<const char*>& CjkFamilies() {
    static const std::vector<const char*> families{"Droid Sans Fallback", "Noto Sans CJK SC", "WenQuanYi Zen Hei",
                                                   "AR PL UMing CN", "DejaVu Sans", "Liberation Sans"};
    return families;
}

const std::vector<Alias>& Aliases() {
    static const std::vector<Alias> aliases{
        {"Arial", FaceCategory::Sans, {"Liberation Sans", "DejaVu Sans"}, true},
        {"Times New Roman", FaceCategory::Serif, {"Liberation Serif", "DejaVu Serif"}, true},
        {"Courier New", FaceCategory::Mono, {"Liberation Mono", "DejaVu Sans Mono"}, true},
        {"MS Sans Serif", FaceCategory::Sans, {"Liberation Sans", "DejaVu Sans"}, false},
        {"SimSun", FaceCategory::Sans, CjkFamilies(), true},
        {"Symbol", FaceCategory::Sans, {"DejaVu Sans"}, false},
        {"Wingdings", FaceCategory::Sans, {"DejaVu Sans"}, false},
    };
    return aliases;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 have where char is signed.
std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Compares whole names without regard to case. The pointer refers to the static table, so it stays
// valid; an empty face matches no entry.
const Alias* FindAlias(const std::string& face) {
    std::string lower = Lower(face);
    for (const Alias& alias : Aliases())
        if (Lower(alias.name) == lower) return &alias;
    return nullptr;
}

// Later tests override earlier ones: charset beats pitch, and pitch beats family. FF_ROMAN with
// FIXED_PITCH therefore gives Courier New, and adding GB2312_CHARSET gives SimSun. Every name used
// here must stay in Aliases(), because the lookup result is dereferenced without a check.
const Alias& FallbackAlias(const LOGFONTA& lf) {
    const char* name = "Arial";
    int family = lf.lfPitchAndFamily & 0xF0;
    if (family == FF_ROMAN) name = "Times New Roman";
    if (family == FF_MODERN || (lf.lfPitchAndFamily & 0x03) == FIXED_PITCH) name = "Courier New";
    if (lf.lfCharSet == SHIFTJIS_CHARSET || lf.lfCharSet == HANGUL_CHARSET || lf.lfCharSet == JOHAB_CHARSET ||
        lf.lfCharSet == GB2312_CHARSET || lf.lfCharSet == CHINESEBIG5_CHARSET)
        name = "SimSun";
    return *FindAlias(name);
}

// The string fontconfig hands out belongs to the pattern, so it is copied and may outlive the font
// set. A missing property gives an empty string.
std::string StringOf(FcPattern* pattern, const char* object, int index = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// The result code can be ignored: on a missing property or one of another type fontconfig leaves
// value alone, so the fallback is returned.
int IntegerOf(FcPattern* pattern, const char* object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

// Only outline formats FreeType reads with the tables the metrics need;
// Type 1 copies of a family are skipped.
bool IsUsableFormat(FcPattern* pattern) {
    std::string format = StringOf(pattern, FC_FONTFORMAT);
    return format == "TrueType" || format == "CFF";
}

// Loads fontconfig's configuration once.  Its parser drops a few small
// blocks on the floor; they are fontconfig's, not ours, so the leak checker
// of sanitizer builds is told to look away while it runs.
void InitFontconfig() {
    static const bool loaded = [] {
#ifdef __SANITIZE_ADDRESS__
        __lsan_disable();
#endif
        bool ok = FcInit() == FcTrue;
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
        return ok;
    }();
    (void)loaded;
}

// Destroying the set also destroys its patterns, so an FcPattern pointer taken from it must not be
// used after the handle goes.
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSetHandle = std::unique_ptr<FcFontSet, FontSetDeleter>;

// The installed fonts whose family (any of its names) is `family`, or every
// scalable font when family is empty.
FontSetHandle ListFonts(const std::string& family) {
    InitFontconfig();
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Listed patterns carry only the properties named here. One that is read elsewhere but not
    // listed would silently yield its fallback.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                                            FC_FONTFORMAT, FC_SPACING, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    // FcFontList does not take over its arguments, so both are released here, while the set passes
    // to the caller.
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return FontSetHandle(set);
}

// Lower is better: slant first, then width, then weight; the file name
// breaks ties so that the choice does not depend on listing order.
long StyleDistance(FcPattern* font, int wantWeight, bool wantItalic) {
    // Any slant other than roman counts as italic, so an oblique face satisfies an italic request.
    bool italic = IntegerOf(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    long distance = italic == wantItalic ? 0 : 1000000;
    // The factors keep the criteria from overlapping: a condensed face (width 75 against 100)
    // costs 25000, less than a wrong slant, while a bold face (200) for a regular request (80)
    // costs just 120.
    distance += 1000L * std::abs(IntegerOf(font, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL);
    distance += std::abs(IntegerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR) - wantWeight);
    return distance;
}

// Spacing decides first, then the name: "Liberation Serif" is Serif, but a name containing "sans"
// is Sans even if "serif" occurs too. For aliases, ResolveAlias replaces this guess with the
// table's category.
FaceCategory CategoryOf(FcPattern* font, const std::string& family) {
    if (IntegerOf(font, FC_SPACING, FC_PROPORTIONAL) == FC_MONO) return FaceCategory::Mono;
    std::string lower = Lower(family);
    bool serif = lower.find("serif") != std::string::npos && lower.find("sans") == std::string::npos;
    return serif ? FaceCategory::Serif : FaceCategory::Sans;
}

std::optional<FaceChoice> BestFaceOfFamily(const std::string& family, const LOGFONTA& lf) {
    FontSetHandle set = ListFonts(family);
    if (!set) return std::nullopt;
    // Weight 0 means no preference and is taken as 400; values above 1000 are capped before
    // conversion to fontconfig's own scale, where 400 becomes 80 and 700 becomes 200.
    int requestedWeight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<int>(lf.lfWeight, 1000);
    int wantWeight = FcWeightFromOpenType(requestedWeight);
    bool wantItalic = lf.lfItalic != 0;
    FcPattern* best = nullptr;
    long bestDistance = LONG_MAX;
    std::string bestFile;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        if (!IsUsableFormat(font)) continue;
        long distance = StyleDistance(font, wantWeight, wantItalic);
        std::string file = StringOf(font, FC_FILE);
        if (distance < bestDistance || (distance == bestDistance && file < bestFile)) {
            best = font;
            bestDistance = distance;
            bestFile = file;
        }
    }
    if (!best) return std::nullopt;
    FaceChoice choice;
    choice.faceName = StringOf(best, FC_FAMILY);
    choice.file = bestFile;
    choice.index = IntegerOf(best, FC_INDEX, 0);
    choice.category = CategoryOf(best, family);
    int weight = IntegerOf(best, FC_WEIGHT, FC_WEIGHT_REGULAR);
    bool italic = IntegerOf(best, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    // The request is tested on the LOGFONT scale and the face on fontconfig's. Asking for 700 from
    // a family with only a regular face (80, below demibold's 180) sets the flag, and the reported
    // weight becomes FW_BOLD.
    choice.synthesizeBold = requestedWeight >= FW_SEMIBOLD && weight < FC_WEIGHT_DEMIBOLD;
    choice.synthesizeItalic = wantItalic && !italic;
    choice.weight = choice.synthesizeBold ? FW_BOLD : FcWeightToOpenType(weight);
    return choice;
}

// Family order outranks style: the first family with a usable face wins, even if a later one has a
// closer weight or slant.
std::optional<FaceChoice> FirstInstalled(const std::vector<const char*>& families, const LOGFONTA& lf) {
    for (const char* family : families)
        if (auto choice = BestFaceOfFamily(family, lf)) return choice;
    return std::nullopt;
}

// The caller sees the alias's name and category, while file, index and weight stay those of the
// substitute.
std::optional<FaceChoice> ResolveAlias(const Alias& alias, const LOGFONTA& lf) {
    std::optional<FaceChoice> choice = FirstInstalled(alias.families, lf);
    if (choice) {
        choice->faceName = alias.name;
        choice->category = alias.category;
    }
    return choice;
}

// The face name may fill the whole array without a terminator, so the length is bounded by
// LF_FACESIZE.
std::string FaceNameOf(const LOGFONTA& lf) {
    return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
}

// The alias table is asked before the installed families, so a real Arial is used only if none of
// its substitutes is installed.
std::optional<FaceChoice> Resolve(const LOGFONTA& lf) {
    std::string face = FaceNameOf(lf);
    if (const Alias* alias = FindAlias(face))
        if (auto choice = ResolveAlias(*alias, lf)) return choice;
    // An empty name must not reach BestFaceOfFamily, since ListFonts would take it as a request
    // for every scalable font.
    if (!face.empty())
        if (auto choice = BestFaceOfFamily(face, lf)) return choice;
    if (auto choice = ResolveAlias(FallbackAlias(lf), lf)) return choice;
    // Last resort: whatever scalable font is installed first by name.
    std::vector<std::string> families = InstalledFamilies();
    if (families.empty()) return std::nullopt;
    return BestFaceOfFamily(families.front(), lf);
}

// What of a LOGFONT the match depends on.
std::string MatchKey(const LOGFONTA& lf) {
    bool bold = lf.lfWeight >= FW_SEMIBOLD;
    return Lower(FaceNameOf(lf)) + '\n' + std::to_string(bold ? 1 : 0) + std::to_string(lf.lfWeight) +
           (lf.lfItalic ? "i" : "r") + std::to_string(lf.lfCharSet) + '/' + std::to_string(lf.lfPitchAndFamily);
}

std::mutex& MatchLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

std::shared_ptr<const FaceChoice> MatchFace(const LOGFONTA& logFont) {
    std::lock_guard<std::mutex> guard(MatchLock());
    static std::map<std::string, std::shared_ptr<const FaceChoice>> cache;
    std::string key = MatchKey(logFont);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::optional<FaceChoice> choice = Resolve(logFont);
    std::shared_ptr<const FaceChoice> shared = choice ? std::make_shared<const FaceChoice>(*choice) : nullptr;
    // Failures are cached as null too, so a font installed later is not noticed for a key already
    // asked.
    cache.emplace(key, shared);
    return shared;
}

// Must not take MatchLock: Resolve calls this while MatchFace holds it, and the mutex is not
// recursive.
std::vector<std::string> InstalledFamilies() {
    std::set<std::string> families;
    FontSetHandle set = ListFonts({});
    for (int i = 0; set && i < set->nfont; ++i)
        if (IsUsableFormat(set->fonts[i])) families.insert(StringOf(set->fonts[i], FC_FAMILY));
    // Fonts without a family name were inserted as an empty string, which is no usable family.
    families.erase(std::string());
    return {families.begin(), families.end()};
}

std::vector<std::string> AliasedFaces() {
    std::vector<std::string> faces;
    // A zeroed LOGFONT asks for normal weight and upright style. Only whether a face is found
    // matters here, and style never rules one out.
    LOGFONTA regular{};
    for (const Alias& alias : Aliases())
        if (alias.enumerated && FirstInstalled(alias.families, regular)) faces.push_back(alias.name);
    return faces;
}

}  // namespace vxp::gdi::font
