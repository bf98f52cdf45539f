#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Some paylines among as many as `kCapacity`, a bit for each, so that a question can be put to all of them at once.
class LineSet {
public:
    static constexpr int kCapacity = 256;

    // The first `count` lines.
    static LineSet first(int count) {
        LineSet lines;
        for (int word = 0; word < kWords && count > 0; ++word, count -= kWordBits) {
            lines.words[word] = count >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        }
        return lines;
    }

    void insert(int line) { words[line / kWordBits] |= std::uint64_t{1} << line % kWordBits; }
    bool contains(int line) const { return (words[line / kWordBits] >> line % kWordBits & 1) != 0; }
    bool isEmpty() const { return words == Words{}; }

    LineSet& operator&=(const LineSet& other) {
        for (int word = 0; word < kWords; ++word) words[word] &= other.words[word];
        return *this;
    }

    LineSet& operator|=(const LineSet& other) {
        for (int word = 0; word < kWords; ++word) words[word] |= other.words[word];
        return *this;
    }

    // In ascending order.
    void forEach(auto visit) const {
        for (int word = 0; word < kWords; ++word) {
            for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
                visit(word * kWordBits + std::countr_zero(bits));
            }
        }
    }

private:
    static constexpr int kWordBits = 64;
    static constexpr int kWords = kCapacity / kWordBits;
    using Words = std::array<std::uint64_t, kWords>;

    Words words{};
};
