#pragma once

#include <vector>

namespace duskmoor {

/// The keys that wait to be read, oldest first. A ring of n places holds n - 1 keys.
class key_ring {
public:
    key_ring() : key_ring(1) {}
    explicit key_ring(int places) : keys_(places < 1 ? 1 : places) {}

    bool empty() const { return read_ == write_; }
    bool full() const { return after(write_) == read_; }
    char front() const { return keys_[read_]; }
    void pop_front() { read_ = after(read_); }
    void clear() { read_ = write_ = 0; }

    /// Adds the newest key; false when the ring is full.
    bool push_back(char key) {
        if (full()) return false;
        keys_[write_] = key;
        write_ = after(write_);
        return true;
    }

    /// Adds a key that is to be read next; false when the ring is full.
    bool push_front(char key) {
        if (full()) return false;
        read_ = (read_ + places() - 1) % places();
        keys_[read_] = key;
        return true;
    }

private:
    int places() const { return static_cast<int>(keys_.size()); }
    int after(int index) const { return (index + 1) % places(); }

    std::vector<char> keys_;
    int read_ = 0;
    int write_ = 0;
};

}  // namespace duskmoor
