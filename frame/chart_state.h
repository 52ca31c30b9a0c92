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
// Loading an empty state reads 20 bytes and changes nothing but the repaint
// mark; archive errors raise the framework's exceptions, and what was read
// before stays.
void SerializeChartBase(RBaseEnt& chart, CArchive& ar, BOOL bPartial);

// Loads a whole state through the chart's Serialize.  The subset and point
// counts must fit the data the chart then holds (or a small chart without
// data), and each label list's count override its own count; a state that
// asks more fails as damaged.  A failed load leaves the counts as they were;
// the other fields read before it keep their new values.
void LoadChartState(RBaseEnt& chart, CArchive& ar, BOOL bPartial);

}  // namespace vx
