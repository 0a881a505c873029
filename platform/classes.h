// The base classes of the platform: objects, owned components, and string lists with their text
// file encodings.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/strings.h"

// Root of every platform class; handlers receive the object that fired an event as a TObject*.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A named object with an owner. The owner destroys the components it owns, newest first, when it is
// destroyed; a component destroyed earlier leaves its owner's list by itself.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner, const UnicodeString& name = u"");
  ~TComponent() override;

  const UnicodeString& Name() const { return name_; }
  void SetName(const UnicodeString& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  // A free number the program may attach to a component.
  intptr_t Tag() const { return tag_; }
  void SetTag(intptr_t tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
  // The owned component of this name, or nullptr.
  TComponent* FindComponent(const UnicodeString& name) const;

 protected:
  // Destroys every owned component now (a derived destructor calls it before it releases what the
  // components still use).
  void DestroyComponents();

 private:
  TComponent* owner_;
  UnicodeString name_;
  intptr_t tag_ = 0;
  std::vector<TComponent*> components_;
};

// How a string list reads and writes a text file.
//   Default     load: a BOM decides (UTF-8, UTF-16 LE/BE); without one, UTF-8 with bad bytes as U+FFFD.
//               save: UTF-8 without BOM.
//   UTF8        load: a BOM decides; without one, strict UTF-8: a file that is not valid UTF-8
//               loads as an empty list. save: EF BB BF, then UTF-8.
//   UTF8NoBOM   as UTF8, but save writes no BOM.
//   Unicode     load: a BOM decides; without one, UTF-16 LE. save: FF FE, then UTF-16 LE.
//   BigEndianUnicode  as Unicode in big-endian order (FE FF).
//   CodePage    load: a BOM decides; without one, the legacy code page through iconv.
//               save: the code page, unmappable characters as '?'.
// Every save ends every line, the last too, with CR LF.
class TEncoding {
 public:
  enum class Kind { Default, UTF8, UTF8NoBOM, Unicode, BigEndianUnicode, CodePage };

  static TEncoding Default() { return TEncoding(Kind::Default); }
  static TEncoding UTF8() { return TEncoding(Kind::UTF8); }
  static TEncoding UTF8NoBOM() { return TEncoding(Kind::UTF8NoBOM); }
  static TEncoding Unicode() { return TEncoding(Kind::Unicode); }
  static TEncoding BigEndianUnicode() { return TEncoding(Kind::BigEndianUnicode); }
  // `iconv_name` as iconv knows it: "CP932", "SHIFT_JIS", "CP1251", "KOI8-R".
  static TEncoding CodePage(const std::string& iconv_name) { return TEncoding(Kind::CodePage, iconv_name); }

  Kind kind() const { return kind_; }
  const std::string& code_page() const { return code_page_; }

 private:
  explicit TEncoding(Kind kind, std::string code_page = {}) : kind_(kind), code_page_(std::move(code_page)) {}
  Kind kind_;
  std::string code_page_;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

// An ordered list of texts, each with an optional object pointer (not owned). List boxes, combo
// boxes and memos hand out their items as a TStrings; TStringList is the free-standing one.
// Indexes are 0-based; an index out of range raises Exception ("List index out of bounds (<i>)").
class TStrings : public TObject {
 public:
  TStrings() = default;
  ~TStrings() override = default;

  int Count() const { return static_cast<int>(items_.size()); }
  const UnicodeString& Strings(int index) const;
  void SetStrings(int index, const UnicodeString& text);
  const UnicodeString& operator[](int index) const { return Strings(index); }
  TObject* Objects(int index) const;
  void SetObjects(int index, TObject* object);

  // Appends (or, in a sorted list, inserts in order) and returns the index the text took. In a
  // sorted list a duplicate is, as Duplicates() says, ignored (the existing index is returned),
  // accepted, or refused with Exception.
  int Add(const UnicodeString& text);
  int AddObject(const UnicodeString& text, TObject* object);
  void Insert(int index, const UnicodeString& text);
  void Delete(int index);
  void Clear();
  void Exchange(int a, int b);
  void Move(int from, int to);
  void Assign(const TStrings& other);
  void AddStrings(const TStrings& other);

  // Index of the first text equal to `text` (case-insensitively, as AnsiCompareText, unless
  // CaseSensitive()), or -1.
  int IndexOf(const UnicodeString& text) const;

  // Every line followed by CR LF.
  UnicodeString Text() const;
  // Replaces the list with the lines of `text`, split at CR LF, CR or LF; a final line break adds no
  // empty line, empty lines in between are kept.
  void SetText(const UnicodeString& text);

  // Kept in order by AnsiCompareText (or CompareStr when case-sensitive); turning it on sorts.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  void Sort();
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
  bool CaseSensitive() const { return case_sensitive_; }
  void SetCaseSensitive(bool on);

  // Load replaces the list with the file's lines (BOM skipped; split at CR LF, CR or LF; empty lines
  // kept; no entry for a final line break). Raises EFOpenError when the file cannot be opened.
  void LoadFromFile(const std::string& path, const TEncoding& encoding = TEncoding::Default());
  // Loads the file in the encoding its bytes show and returns that encoding, so that the list can
  // be written back as it came: the one a byte-order mark names (UTF8, Unicode, BigEndianUnicode);
  // without a mark UTF8NoBOM when the bytes are well-formed UTF-8, else the legacy code page
  // `legacy_code_page`. Raises EFOpenError when the file cannot be opened (the list is unchanged).
  TEncoding LoadFromFileAsWritten(const std::string& path, const std::string& legacy_code_page);
  // Writes the list, each line ended by CR LF. Raises EFOpenError when the file cannot be created
  // or written; the previous file is then left as it was.
  void SaveToFile(const std::string& path, const TEncoding& encoding = TEncoding::Default()) const;
  // The bytes SaveToFile writes, for a caller that writes the file itself.
  std::string SaveToBytes(const TEncoding& encoding = TEncoding::Default()) const;

  // Updates are batched between these (controls refresh once at the end).
  void BeginUpdate();
  void EndUpdate();

 protected:
  // Hooks for the control whose items these are; called after the change is made.
  virtual void Inserted(int /*index*/) {}
  virtual void Deleted(int /*index*/) {}
  virtual void Replaced(int /*index*/) {}
  virtual void Reset() {}  // many changes at once: the control rebuilds from the list
  bool Updating() const { return update_depth_ > 0; }

 private:
  struct Item {
    UnicodeString text;
    TObject* object = nullptr;
  };
  void check_index(int index, int limit) const;
  int compare(const UnicodeString& a, const UnicodeString& b) const;
  int sorted_position(const UnicodeString& text, bool& found) const;
  void reset();

  std::vector<Item> items_;
  bool sorted_ = false;
  bool case_sensitive_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
  int update_depth_ = 0;
  bool reset_pending_ = false;
};

// A string list of its own, not tied to a control.
class TStringList : public TStrings {
 public:
  TStringList() = default;
};

// Writes `bytes` as the whole file at path: into a temporary file beside it, which replaces the old
// file only when every byte was written and synced. Raises EFOpenError when the file cannot be
// created or written; the previous file is then left as it was.
void SaveBytesToFile(const std::string& path, std::string_view bytes);
