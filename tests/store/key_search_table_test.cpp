/*
 * Checks that the two 64-bit words taken from a byte-string key, a head and a tail, sort the way
 * the keys themselves do, and that a table built from sorted words finds the right place for a
 * head word. Every pair of generated keys goes through word_order and is compared with key_order.
 * The table's answers are compared with std::lower_bound over the same sorted heads.
 */
#include "store/key_search_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

uint64_t head_of(const Bytes& b) {
  return KeySearchTable::head_word(reinterpret_cast<const uint8_t*>(b.data()), static_cast<int>(b.size()));
}
uint64_t tail_of(const Bytes& b) {
  return KeySearchTable::tail_word(reinterpret_cast<const uint8_t*>(b.data()), static_cast<int>(b.size()));
}

// The order of two keys as the key comparison gives it (bytes unsigned, a prefix first), as -1, 0, 1.
int key_order(const Bytes& a, const Bytes& b) {
  // std::string compares its characters as unsigned bytes, so "\x80" sorts after "\x7F" even where
  // char is signed. Only the sign of the result is specified, hence the reduction to -1, 0 or 1.
  const int c = a.compare(b);
  return (c > 0) - (c < 0);
}

// The order the two words give, or 2 where they leave it to the keys.
int word_order(const Bytes& a, const Bytes& b) {
  const uint64_t ha = head_of(a);
  const uint64_t hb = head_of(b);
  if (ha != hb) return ha < hb ? -1 : 1;
  if (KeySearchTable::settles(ha)) return 0;
  const uint64_t ta = tail_of(a);
  const uint64_t tb = tail_of(b);
  if (ta != tb) return ta < tb ? -1 : 1;
  return KeySearchTable::settles(ta) ? 0 : 2;
}

// Keys over a few byte values, zero among them, so that many share leading bytes, of 0 to 20 bytes.
std::vector<Bytes> generated_keys(size_t count, uint32_t seed) {
  std::mt19937 rng(seed);
  // The zero byte tells a key such as "a" from "a\0", and 0x7F and 0x80 lie on either side of the
  // sign bit.
  const char alphabet[] = {'\0', '\x01', '\x7F', '\x80', '\xFF', 'a'};
  std::uniform_int_distribution<size_t> letter(0, sizeof alphabet - 1);
  std::uniform_int_distribution<int> length(0, 20);
  std::vector<Bytes> keys;
  for (size_t i = 0; i < count; ++i) {
    Bytes k;
    for (int n = length(rng); n > 0; --n) k += alphabet[letter(rng)];
    keys.push_back(k);
  }
  return keys;
}

TEST(KeySearchTableTest, WordsOrderAsTheirKeysAndSettleKeysOfUpToFourteenBytes) {
  const std::vector<Bytes> keys = generated_keys(600, 1);
  for (const Bytes& a : keys) {
    for (const Bytes& b : keys) {
      const int words = word_order(a, b);
      if (words != 2) {
        ASSERT_EQ(words, key_order(a, b)) << testing::PrintToString(a) << " / " << testing::PrintToString(b);
      } else {
        ASSERT_TRUE(a.size() > 14 && b.size() > 14) << testing::PrintToString(a) << " / " << testing::PrintToString(b);
      }
    }
  }
}

TEST(KeySearchTableTest, FindsTheFirstEntryNotBelowAWordAtEverySize) {
  // Sizes around the blocks of 16 words and the levels above them.
  for (size_t size : {0u, 1u, 15u, 16u, 17u, 255u, 256u, 257u, 4095u, 4096u, 4097u, 5000u}) {
    std::vector<Bytes> keys = generated_keys(size, static_cast<uint32_t>(size));
    // std::lower_bound needs ascending heads, and sorting the keys gives them because the words
    // order as their keys do.
    std::sort(keys.begin(), keys.end());
    std::vector<uint64_t> heads;
    std::vector<uint64_t> tails;
    for (const Bytes& k : keys) {
      heads.push_back(head_of(k));
      tails.push_back(tail_of(k));
    }
    const KeySearchTable table(heads, tails);
    ASSERT_EQ(table.size(), static_cast<int64_t>(size));
    for (size_t i = 0; i < size; ++i) {
      ASSERT_EQ(table.head(static_cast<int64_t>(i)), heads[i]);
      ASSERT_EQ(table.tail(static_cast<int64_t>(i)), tails[i]);
    }
    std::vector<uint64_t> probes = heads;
    // The neighbours of each word probe the gaps between entries. Where keys share a head, the
    // answer must be the first index of that run.
    for (uint64_t h : heads) probes.insert(probes.end(), {h - 1, h + 1});
    probes.insert(probes.end(), {0, ~uint64_t{0} - 1});
    for (uint64_t probe : probes) {
      const auto expected = std::lower_bound(heads.begin(), heads.end(), probe) - heads.begin();
      ASSERT_EQ(table.lower_bound(probe, nullptr), expected) << "size " << size << ", word " << probe;
    }
  }
}

}  // namespace
