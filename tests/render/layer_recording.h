// One drawing recorded into a layer metafile, kept until the next one or
// the end of the test.
#pragma once

#include "platform/afx/gdi/metafile_dc.h"

namespace vxtest {

class LayerRecording {
public:
    LayerRecording() = default;
    ~LayerRecording() { Release(); }
    LayerRecording(const LayerRecording&) = delete;
    LayerRecording& operator=(const LayerRecording&) = delete;

    // Runs draw(layer) on a new recording and returns what it recorded.
    template <class Draw>
    HMETAFILE Record(Draw draw) {
        CMetaFileDC layer;
        layer.Create();
        draw(layer);
        Release();
        return hMeta_ = layer.Close();
    }

private:
    void Release() {
        if (hMeta_) DeleteMetaFile(hMeta_);
        hMeta_ = HMETAFILE();
    }

    HMETAFILE hMeta_{};
};

}  // namespace vxtest
