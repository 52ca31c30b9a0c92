// A chart kind that keeps the base operations and records the menu commands
// it is asked to finish.
#pragma once

#include <vector>

#include "frame/rbase_ent.h"

namespace vx::testing {

class MenuRecordingChart : public RBaseEnt {
public:
    BOOL OnMenuCommand(UINT nID) override {
        commands.push_back(nID);
        return TRUE;
    }
    std::vector<UINT> commands;
};

}  // namespace vx::testing
