// Pieces of work made on the worker pool while the calling thread takes
// them in order: a dense line is drawn while its later pieces, and the
// later lines, are still being scanned.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace vx {

class OrderedPieces {
public:
    // make(k) makes piece k on whichever thread takes it and answers
    // whether it could (not without memory); one that throws could not.
    OrderedPieces(size_t count, std::function<bool(size_t)> make);

    // Runs use on the calling thread while the pool's threads make the
    // pieces; returns once use has returned and every piece is made.
    void Run(const std::function<void()>& use);
    // Whether piece k was made: by this thread when no thread has begun it
    // (the pieces before it too), else waited for.  From use only.
    bool Await(size_t k);

private:
    enum State : uint8_t { kPending, kMade, kFailed };

    void Make(size_t k);
    // Takes pieces until none is left.
    void MakeRest();

    const size_t count_;
    const std::function<bool(size_t)> make_;
    std::atomic<size_t> next_{0};
    std::unique_ptr<std::atomic<uint8_t>[]> states_;
};

}  // namespace vx
