// The search table of a key index: the leading bytes of every stored key packed into two sort words
// per entry, in index order, with a few levels of block maxima above the first words. A search
// reads one block of 16 words per level and ends in the blocks of the entries it lands among, where
// the binary search over the files reads an index entry and then its key in the data file, two
// dependent reads per probe, which miss the processor's cache once the index outgrows it.
//
// Sort word of n bytes (bytes compared as unsigned values):
//   bits 63..8   the first 7 bytes, zero-padded, most significant first
//   bits  7..0   min(n, 8)
// Words order as their bytes do, where a key sorts before every longer key it begins:
//   - word(a) < word(b) means a < b, so the words of a sorted index never decrease;
//   - equal words that settle their bytes (settles(word): at most 7 bytes) mean equal bytes;
//   - equal words of 8 bytes or more leave the order open: the bytes after the seventh decide.
// (Bytes that end where others go on with zero bytes pad to the same bytes; the length byte puts
// them first, as the key comparison does.)
// An entry's head word is the sort word of its key, its tail word that of the key's bytes from the
// eighth on (0 for a key of at most 7 bytes). Keys with equal unsettled heads order as their tails,
// so the two words settle every key of up to 14 bytes; longer keys with equal words are compared
// themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class KeySearchTable {
 public:
  // The head and tail words of the entries in index order; the heads must not decrease, and the
  // tails must not decrease within a run of equal heads that do not settle their keys.
  KeySearchTable(const std::vector<uint64_t>& heads, const std::vector<uint64_t>& tails);

  static uint64_t sort_word(const uint8_t* bytes, int length);
  static uint64_t head_word(const uint8_t* key, int length) { return sort_word(key, length); }
  static uint64_t tail_word(const uint8_t* key, int length) {
    return length > kLead ? sort_word(key + kLead, length - kLead) : 0;
  }
  // True when equal words mean equal bytes (the word holds them all).
  static bool settles(uint64_t word) { return (word & 0xFF) <= kLead; }

  int64_t size() const { return size_; }
  // The words of entry i (0-based).
  uint64_t head(int64_t i) const { return at(levels_[0], i); }
  uint64_t tail(int64_t i) const { return at(tails_, i); }

  // The first entry (0-based) whose head word is not below `head`; size() when there is none.
  // `entries` (or nullptr): the key index's 8-byte entries, in the same order. Their block beside
  // the block of words the search ends in is fetched at the same time, and the tails when `head`
  // does not settle its key, so that what the caller reads next is already on its way.
  int64_t lower_bound(uint64_t head, const uint8_t* entries) const;

 private:
  static constexpr int kLead = 7;        // key bytes in a word
  static constexpr size_t kBlock = 16;   // words read together: two cache lines
  struct alignas(64) Block {
    uint64_t words[kBlock];
  };
  static uint64_t at(const std::vector<Block>& blocks, int64_t i) {
    return blocks[static_cast<size_t>(i) / kBlock].words[static_cast<size_t>(i) % kBlock];
  }
  static std::vector<Block> blocks_of(std::vector<uint64_t> words);

  // levels_[0]: the entries' head words; each level above: the last word of every block of the
  // one below. Every level ends with a word above every sort word, and the top level is one block.
  std::vector<std::vector<Block>> levels_;
  std::vector<Block> tails_;
  int64_t size_ = 0;
};
