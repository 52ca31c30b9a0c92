#include "platform/gdi/metafile_recorder.h"

#include <algorithm>
#include <vector>

namespace vxp::gdi {
namespace {

// Every recorder alive, so a deleted object reaches each open recording.
std::vector<MetafileRecorder*>& LiveRecorders() {
    static std::vector<MetafileRecorder*> recorders;
    return recorders;
}

}  // namespace

MetafileRecorder::MetafileRecorder() { LiveRecorders().push_back(this); }

MetafileRecorder::~MetafileRecorder() {
    auto& recorders = LiveRecorders();
    recorders.erase(std::remove(recorders.begin(), recorders.end(), this), recorders.end());
}

void ForgetObjectInRecordings(HGDIOBJ object) {
    for (MetafileRecorder* recorder : LiveRecorders()) recorder->ObjectDeleted(object);
}

}  // namespace vxp::gdi
