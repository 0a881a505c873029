#include "store/key_search_table.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Above every sort word (whose low byte is at most 8): it fills every level's last block, so that a
// search never runs past a level's end.
constexpr uint64_t kAboveAll = std::numeric_limits<uint64_t>::max();

// Asks for the cache lines of `bytes` bytes from p, without waiting for them.
void fetch(const void* p, size_t bytes) {
  const auto* at = static_cast<const char*>(p);
  for (size_t i = 0; i < bytes; i += 64) __builtin_prefetch(at + i);
  __builtin_prefetch(at + bytes - 1);
}

}  // namespace

uint64_t KeySearchTable::sort_word(const uint8_t* bytes, int length) {
  uint64_t word = 0;
  const int lead = std::min(length, kLead);
  for (int i = 0; i < kLead; ++i) word = (word << 8) | (i < lead ? bytes[i] : 0);
  return (word << 8) | static_cast<uint64_t>(std::min(length, kLead + 1));
}

std::vector<KeySearchTable::Block> KeySearchTable::blocks_of(std::vector<uint64_t> words) {
  words.resize((words.size() + kBlock - 1) / kBlock * kBlock, kAboveAll);
  std::vector<Block> blocks(words.size() / kBlock);
  for (size_t i = 0; i < words.size(); ++i) blocks[i / kBlock].words[i % kBlock] = words[i];
  return blocks;
}

KeySearchTable::KeySearchTable(const std::vector<uint64_t>& heads, const std::vector<uint64_t>& tails)
    : tails_(blocks_of(tails)), size_(static_cast<int64_t>(heads.size())) {
  // The heads and one word above all of them, then the last word of every block, level by level.
  std::vector<uint64_t> level = heads;
  level.push_back(kAboveAll);
  for (;;) {
    const std::vector<Block>& blocks = levels_.emplace_back(blocks_of(std::move(level)));
    if (blocks.size() == 1) break;
    level.clear();
    for (const Block& b : blocks) level.push_back(b.words[kBlock - 1]);
  }
}

int64_t KeySearchTable::lower_bound(uint64_t head, const uint8_t* entries) const {
  // In each level the words below `head` in the chosen block give the block to read in the level
  // beneath; in the lowest level they give the entry.
  size_t at = 0;
  for (size_t l = levels_.size(); l-- > 0;) {
    const auto first = static_cast<int64_t>(at * kBlock);
    if (l == 0 && first < size_) {
      const auto count = static_cast<size_t>(std::min<int64_t>(kBlock, size_ - first));
      if (entries != nullptr) fetch(entries + first * 8, count * 8);
      if (!settles(head)) fetch(&tails_[at], count * 8);
    }
    const uint64_t* block = levels_[l][at].words;
    size_t below = 0;
    for (size_t i = 0; i < kBlock; ++i) below += block[i] < head ? 1 : 0;
    at = at * kBlock + below;
  }
  return std::min(static_cast<int64_t>(at), size_);
}
