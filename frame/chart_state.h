// The chart state: the persisted description of one chart, written and read
// by the chart classes' Serialize.  The identifiers and the version open
// every state; the first section's rows are in frame/chart_state_rows.h.
#pragma once

#include <array>

#include "vxplatform.h"

class CArchive;
class RBaseEnt;

namespace vx {

using StateIdentifier = std::array<BYTE, 16>;

// {EA6D8CB0-950E-11D2-A044-00A0CC2320F5} in the standard byte layout.
inline constexpr StateIdentifier kStateIdentifier = {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11,
                                                     0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, 0xF5};
// The same with F4 last: an empty state, recognised on load, never written.
inline constexpr StateIdentifier kEmptyStateIdentifier = {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11,
                                                          0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, 0xF4};
inline constexpr DWORD kStateVersion = 4021;
// The archive version while an empty state is loaded: the chart classes'
// sections stop right after the first.
inline constexpr int kEmptyStateVersion = 1;

// Stores or loads the identifier, the version and the first section
// (RBaseEnt::Serialize).  Storing counts that do not fit the data (as
// LoadChartState asks) writes debug message 50021 and nothing else.
// Loading marks the memory bitmap for repaint and the legend layout stale,
// keeps the version read in m_nStateVersion and, for an empty state, reads
// 20 bytes and nothing more; archive errors raise the framework's
// exceptions.
//
// The contract of the chart classes' Serialize overrides: call the base
// Serialize first; when loading, return right after it while
// LoadsEmptyState(ar); then store or load the class's own rows, a row list
// in the form of frame/state_row_macros.h walked by the one row transfer
// of frame/state_rows.h (as frame/chart_state_rows.h and the 2D graphs'
// lists are), under the same partial flag and the archive's version
// (frame/archive_version.h).  Table annotations are stored as the records
// of frame/table_annotation_state.h.  LoadChartState reads every override
// whole into a scratch chart before the chart itself, so an override needs
// no rollback of its own.
void SerializeChartBase(RBaseEnt& chart, CArchive& ar, BOOL bPartial);

// Whether the loading archive stands before a state's identifier and
// version (of a state or an empty state); the archive stays where it is.
bool StartsWithStateHeader(CArchive& ar);

// Whether ar loads an empty state (after the base part has read its header).
bool LoadsEmptyState(const CArchive& ar);

// Loads a whole state through the chart's Serialize, all or nothing: the
// state is first read whole into a scratch chart of the same class, and
// only then into the chart.  The subset and point counts must fit the data
// the chart then holds (or a small chart without data), and each label
// list's count override its own count; a state that asks more fails as
// damaged.  A failed load raises the archive's exception and leaves the
// chart as it was.  The archive must be fresh, on a file that can seek.
void LoadChartState(RBaseEnt& chart, CArchive& ar, BOOL bPartial);

}  // namespace vx
