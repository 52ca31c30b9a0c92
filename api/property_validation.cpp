// VXValidateProperty: which property ids each chart type may use.
#include <algorithm>
#include <array>

#include "vxgraphs.h"

namespace {

// The graph-family ids that the 3D Surface Graph shares, ascending.
constexpr std::array<UINT, 118> kSurfaceGraphIds = {
    3000, 3005, 3011, 3012, 3013, 3014, 3016, 3017, 3024, 3027, 3029, 3032, 3033, 3035, 3036, 3038, 3040,
    3042, 3043, 3050, 3055, 3057, 3060, 3063, 3078, 3081, 3082, 3089, 3090, 3092, 3095, 3100, 3105, 3116,
    3122, 3123, 3130, 3138, 3139, 3140, 3141, 3142, 3155, 3156, 3157, 3160, 3162, 3163, 3174, 3187, 3188,
    3189, 3190, 3191, 3202, 3208, 3210, 3211, 3213, 3214, 3216, 3217, 3218, 3219, 3221, 3222, 3223, 3227,
    3228, 3229, 3236, 3242, 3244, 3246, 3258, 3260, 3261, 3262, 3263, 3264, 3268, 3269, 3270, 3271, 3276,
    3277, 3279, 3280, 3287, 3289, 3290, 3291, 3292, 3293, 3415, 3600, 3605, 3615, 3620, 3625, 3630, 3635,
    3642, 3643, 3644, 3645, 3646, 3656, 3658, 3659, 3674, 3682, 3683, 3684, 3685, 3690, 3691, 3692};

bool In(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

bool Accepted(int objectType, UINT id) {
    if (In(id, 2100, 2999)) return true;
    switch (objectType) {
    case VXOT_GRAPH:
        return In(id, 3000, 3599) || id == 3658 || id == 3659;
    case VXOT_PIECHART:
        return id == 3042 || id == 3049 || id == 3082 || id == 3159 || id == 3210 || In(id, 3900, 3999);
    case VXOT_SGRAPH:
        return In(id, 3000, 3299) || In(id, 3600, 3899);
    case VXOT_PGRAPH:
        return In(id, 3000, 3899);
    case VXOT_SGRAPH3D:
        return In(id, 4000, 4199) || std::binary_search(kSurfaceGraphIds.begin(), kSurfaceGraphIds.end(), id);
    default:
        return false;
    }
}

}  // namespace

VX_EXTERN_C VXGRAPHS_API int VXValidateProperty(int nObjectType, UINT nProperty) {
    if (Accepted(nObjectType, nProperty)) return 1;
    // The 3D chart asks about ids it may lack on its own, so it refuses silently.
    if (nObjectType != VXOT_SGRAPH3D) VXDebugOutput(50012);
    return 0;
}
