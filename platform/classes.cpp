/*
 * Keeps the ownership tree of components and the ordered text lists behind controls. A component
 * enters its owner's list when it is constructed and leaves it in its destructor, which is what
 * lets an owner delete its children in a loop. List changes alter the items first and then call a
 * hook for the control; between BeginUpdate and EndUpdate they only set a pending mark, and the
 * outermost EndUpdate turns it into a single Reset. Sorting, searching and duplicate checks share
 * one comparison, so a sorted list must be sorted again whenever that comparison changes.
 */
#include "platform/classes.h"

#include <algorithm>

#include "platform/exceptions.h"

TComponent::TComponent(TComponent* owner, const UnicodeString& name) : owner_(owner), name_(name) {
  if (owner_) owner_->components_.push_back(this);
}

// Owned components go first, while this one is still in its owner's list.
TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

// The loop ends because each deleted component erases itself from components_. The last element is
// read afresh every time, so a destructor that deletes other components of the list does no harm.
void TComponent::DestroyComponents() {
  // Newest first: a control made later may live inside one made earlier.
  while (!components_.empty()) delete components_.back();
}

namespace {
// Component names are identifiers: they match whatever the case of their Latin letters. (The
// collation of the lists would give the same answer, at the price of a collator.)
bool same_name(const UnicodeString& a, const UnicodeString& b) {
  // Only A to Z are folded, by adding 32 (B, 66, becomes b, 98); any other character must match
  // exactly.
  auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}
}  // namespace

// Searches direct children only, in order of creation, and the first match wins.
TComponent* TComponent::FindComponent(const UnicodeString& name) const {
  for (TComponent* c : components_) {
    if (same_name(c->Name(), name)) return c;
  }
  return nullptr;
}

// ---- TStrings ----

void TStrings::check_index(int index, int limit) const {
  // The limit is exclusive. Insert passes Count() + 1, so that an index equal to Count() appends.
  if (index < 0 || index >= limit) throw Exception(u"List index out of bounds (" + IntToStr(index) + u")");
}

int TStrings::compare(const UnicodeString& a, const UnicodeString& b) const {
  return case_sensitive_ ? CompareStr(a, b) : AnsiCompareText(a, b);
}

const UnicodeString& TStrings::Strings(int index) const {
  check_index(index, Count());
  return items_[static_cast<size_t>(index)].text;
}

void TStrings::SetStrings(int index, const UnicodeString& text) {
  check_index(index, Count());
  if (sorted_) {
    // A sorted list keeps its order: the text leaves its place and is added again.
    TObject* object = items_[static_cast<size_t>(index)].object;
    // The object is read before this line because Delete removes its item. The text may land at
    // another index, and the control sees a deletion and an insertion, not a replacement.
    Delete(index);
    AddObject(text, object);
    return;
  }
  items_[static_cast<size_t>(index)].text = text;
  if (Updating()) reset_pending_ = true;
  else Replaced(index);
}

TObject* TStrings::Objects(int index) const {
  check_index(index, Count());
  return items_[static_cast<size_t>(index)].object;
}

// No hook runs: the control is not told about a new object.
void TStrings::SetObjects(int index, TObject* object) {
  check_index(index, Count());
  items_[static_cast<size_t>(index)].object = object;
}

// Needs items in the order of compare(). In a, c, e a search for d looks at c, then e, and returns
// 2 with found false; among equal texts it returns the first.
int TStrings::sorted_position(const UnicodeString& text, bool& found) const {
  // Binary search for the first item not less than `text`.
  int lo = 0;
  int hi = Count();
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (compare(items_[static_cast<size_t>(mid)].text, text) < 0) lo = mid + 1;
    else hi = mid;
  }
  found = lo < Count() && compare(items_[static_cast<size_t>(lo)].text, text) == 0;
  return lo;
}

int TStrings::Add(const UnicodeString& text) { return AddObject(text, nullptr); }

int TStrings::AddObject(const UnicodeString& text, TObject* object) {
  int index = Count();
  if (sorted_) {
    bool found = false;
    index = sorted_position(text, found);
    // The new object is dropped too; the existing item keeps its own.
    if (found && duplicates_ == TDuplicates::dupIgnore) return index;
    if (found && duplicates_ == TDuplicates::dupError) throw Exception(u"String list does not allow duplicates");
    if (found) {
      // Accepted duplicates go after their equals, so the earlier one stays first.
      while (index < Count() && compare(items_[static_cast<size_t>(index)].text, text) == 0) ++index;
    }
  }
  items_.insert(items_.begin() + index, Item{text, object});
  if (Updating()) reset_pending_ = true;
  else Inserted(index);
  return index;
}

void TStrings::Insert(int index, const UnicodeString& text) {
  if (sorted_) throw Exception(u"Operation not allowed on sorted list");
  check_index(index, Count() + 1);
  items_.insert(items_.begin() + index, Item{text, nullptr});
  if (Updating()) reset_pending_ = true;
  else Inserted(index);
}

void TStrings::Delete(int index) {
  check_index(index, Count());
  items_.erase(items_.begin() + index);
  if (Updating()) reset_pending_ = true;
  else Deleted(index);
}

void TStrings::Clear() {
  if (items_.empty()) return;
  items_.clear();
  reset();
}

void TStrings::Exchange(int a, int b) {
  check_index(a, Count());
  check_index(b, Count());
  std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
  reset();
}

// The target index counts after the removal, so the item ends up exactly at it: in A B C D,
// Move(0, 2) gives B C A D.
void TStrings::Move(int from, int to) {
  check_index(from, Count());
  check_index(to, Count());
  Item item = items_[static_cast<size_t>(from)];
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, item);
  reset();
}

// Copies texts and objects only; sorting, case and duplicate settings stay those of this list.
void TStrings::Assign(const TStrings& other) {
  if (&other == this) return;
  items_ = other.items_;
  if (sorted_) Sort();
  reset();
}

void TStrings::AddStrings(const TStrings& other) {
  BeginUpdate();
  // The copy allows a list to be added to itself: AddObject would otherwise grow the vector being
  // iterated.
  std::vector<Item> copy = other.items_;
  for (const Item& item : copy) AddObject(item.text, item.object);
  EndUpdate();
}

int TStrings::IndexOf(const UnicodeString& text) const {
  if (sorted_) {
    bool found = false;
    int index = sorted_position(text, found);
    return found ? index : -1;
  }
  for (int i = 0; i < Count(); ++i) {
    if (compare(items_[static_cast<size_t>(i)].text, text) == 0) return i;
  }
  return -1;
}

UnicodeString TStrings::Text() const {
  UnicodeString out;
  for (const Item& item : items_) {
    out += item.text;
    out += u"\r\n";
  }
  return out;
}

// Lines go through Add, so a sorted list orders them and applies its duplicate rule. For "a", CR
// LF, LF, "b", LF the result is a, an empty line and b; start then equals the size, so no further
// line is added.
void TStrings::SetText(const UnicodeString& text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == UnicodeString::npos) {
      Add(text.substr(start));
      break;
    }
    Add(text.substr(start, end - start));
    start = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
  }
  EndUpdate();
}

void TStrings::SetSorted(bool sorted) {
  if (sorted_ == sorted) return;
  sorted_ = sorted;
  if (sorted_) Sort();
}

void TStrings::Sort() {
  // A stable sort keeps equal texts in their earlier order, which matches AddObject placing
  // accepted duplicates last.
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return compare(a.text, b.text) < 0; });
  reset();
}

void TStrings::SetCaseSensitive(bool on) {
  if (case_sensitive_ == on) return;
  case_sensitive_ = on;
  // The old order may not suit the new comparison, and the binary search depends on it.
  if (sorted_) Sort();
}

void TStrings::BeginUpdate() { ++update_depth_; }

void TStrings::EndUpdate() {
  // An inner EndUpdate only lowers the depth, a surplus one does nothing, and a batch without
  // changes causes no Reset.
  if (update_depth_ > 0 && --update_depth_ == 0 && reset_pending_) {
    reset_pending_ = false;
    Reset();
  }
}

void TStrings::reset() {
  if (Updating()) reset_pending_ = true;
  else Reset();
}
