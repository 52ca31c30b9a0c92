// Pieces of work made on the worker pool while the calling thread takes
// them in order: a dense line is drawn while its later pieces, and the
// later lines, are still being scanned.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "graph2d/plot/handed_work.h"

namespace vx {

class OrderedPieces {
public:
    // make(k, spare) makes piece k on whichever thread takes it, into the
    // piece's own place, or with spare into a second place of its own, and
    // answers whether it could (not without memory); one that throws could
    // not.  A piece may be made in both places, on two threads at once.
    OrderedPieces(size_t count, std::function<bool(size_t, bool)> make);

    // Runs use on the calling thread while the pool's threads make the
    // pieces, and then serve `handed` (where there is one) until use has
    // returned and what it handed is done; returns once use has returned
    // and every piece taken is made.
    void Run(const std::function<void()>& use, HandedWork* handed = nullptr);
    // Where piece k was made, in which place the caller finds it.
    enum class Made { kNot, kInPlace, kInSpare };
    // Piece k: made by this thread when no thread has begun it (the pieces
    // before it too), else waited for, and made in its spare place by this
    // thread when the thread making it is late.  From use only.
    Made Await(size_t k);

private:
    enum State : uint8_t { kPending, kMade, kMadeSpare, kFailed };

    void Make(size_t k);
    // Takes pieces until none is left.
    void MakeRest();
    // Waits for a piece begun elsewhere about twice as long as the last
    // piece took, then makes it in its spare place unless it came.
    void WaitOrMakeSpare(size_t k);
    // The piece's state from pending to `made`, for the first thread to
    // finish it.
    void Finish(size_t k, State made);

    const size_t count_;
    const std::function<bool(size_t, bool)> make_;
    std::atomic<size_t> next_{0};
    std::unique_ptr<std::atomic<uint8_t>[]> states_;
    // How long the last piece made took, in nanoseconds; 0 before one.
    std::atomic<int64_t> pieceNanoseconds_{0};
};

}  // namespace vx
