// A setting the end user can change exists three times: the host value
// (property, name ending in Orig), the user value (Custom) and the value in
// use that drawing reads.  ReinitializeCustoms puts one set in use; the
// chart kinds list their own triples in the same form.
#pragma once

#include <span>

namespace vx {

template <class Fields, class T>
struct SettingsTriple {
    T Fields::*host;
    T Fields::*user;
    T Fields::*inUse;
};

// Copies the user values into use when bUseCustomSet, else the host values.
template <class Fields, class T>
void PutInUse(Fields& fields, std::span<const SettingsTriple<Fields, T>> triples, bool bUseCustomSet) {
    for (const SettingsTriple<Fields, T>& triple : triples)
        fields.*triple.inUse = fields.*(bUseCustomSet ? triple.user : triple.host);
}

// Copies the values in use back into the host values when bToHost, else
// into the user values.
template <class Fields, class T>
void WriteBack(Fields& fields, std::span<const SettingsTriple<Fields, T>> triples, bool bToHost) {
    for (const SettingsTriple<Fields, T>& triple : triples)
        fields.*(bToHost ? triple.host : triple.user) = fields.*triple.inUse;
}

}  // namespace vx
