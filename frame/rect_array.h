// The rectangles already taken while labels are placed.
#pragma once

#include "frame/growable_block.h"
#include "platform/afx/afx.h"

class CRectArray : public CObject {
    DECLARE_DYNAMIC(CRectArray)
public:
    int GetSize() const { return block_.GetSize(); }
    void SetSize(int n, int growBy = -1) { block_.SetSize(n, growBy); }
    void RemoveAll() { block_.Free(); }

    // Negative indexes store nothing.
    void SetAtGrow(int i, int left, int top, int right, int bottom);
    int Add(int left, int top, int right, int bottom);
    // Rectangle i, or an empty rectangle outside the list; returns the destination.
    RECT* GetAt(int i, RECT* destination) const;

private:
    vx::GrowableBlock<RECT> block_;
};
