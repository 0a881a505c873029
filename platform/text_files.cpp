// Loading and saving string lists as text files in the encodings the program asks for.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <QString>

#include "platform/classes.h"
#include "platform/exceptions.h"

namespace {

enum class Bom { None, Utf8, Utf16Le, Utf16Be };

Bom detect_bom(std::string_view bytes, size_t& length) {
  length = 0;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    length = 3;
    return Bom::Utf8;
  }
  if (bytes.substr(0, 2) == "\xFF\xFE") {
    length = 2;
    return Bom::Utf16Le;
  }
  if (bytes.substr(0, 2) == "\xFE\xFF") {
    length = 2;
    return Bom::Utf16Be;
  }
  return Bom::None;
}

UnicodeString decode_utf16(std::string_view bytes, bool big_endian) {
  UnicodeString out;
  out.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto hi = static_cast<unsigned char>(bytes[big_endian ? i : i + 1]);
    auto lo = static_cast<unsigned char>(bytes[big_endian ? i + 1 : i]);
    out.push_back(static_cast<char16_t>((hi << 8) | lo));
  }
  return out;
}

std::string encode_utf16(const UnicodeString& text, bool big_endian) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char16_t unit : text) {
    char hi = static_cast<char>(unit >> 8);
    char lo = static_cast<char>(unit & 0xFF);
    out.push_back(big_endian ? hi : lo);
    out.push_back(big_endian ? lo : hi);
  }
  return out;
}

// The file's text as the encoding reads it. `valid` is false when a strict decoding refuses it.
UnicodeString decode_file(std::string_view bytes, const TEncoding& encoding, bool& valid) {
  valid = true;
  size_t bom_length = 0;
  switch (detect_bom(bytes, bom_length)) {
    case Bom::Utf16Le: return decode_utf16(bytes.substr(bom_length), false);
    case Bom::Utf16Be: return decode_utf16(bytes.substr(bom_length), true);
    case Bom::Utf8:
    case Bom::None: break;
  }
  std::string_view body = bytes.substr(bom_length);
  using Kind = TEncoding::Kind;
  switch (encoding.kind()) {
    case Kind::UTF8:
    case Kind::UTF8NoBOM:
      valid = IsValidUtf8(body);
      return valid ? Utf8ToUnicode(body) : UnicodeString();
    case Kind::Unicode: return bom_length ? Utf8ToUnicode(body) : decode_utf16(body, false);
    case Kind::BigEndianUnicode: return bom_length ? Utf8ToUnicode(body) : decode_utf16(body, true);
    case Kind::CodePage: return bom_length ? Utf8ToUnicode(body) : DecodeCodePage(body, encoding.code_page().c_str());
    case Kind::Default: break;
  }
  return Utf8ToUnicode(body);
}

std::string encode_file(const UnicodeString& text, const TEncoding& encoding) {
  using Kind = TEncoding::Kind;
  switch (encoding.kind()) {
    case Kind::UTF8: return "\xEF\xBB\xBF" + UnicodeToUtf8(text);
    case Kind::Unicode: return "\xFF\xFE" + encode_utf16(text, false);
    case Kind::BigEndianUnicode: return "\xFE\xFF" + encode_utf16(text, true);
    case Kind::CodePage: return EncodeCodePage(text, encoding.code_page().c_str());
    case Kind::UTF8NoBOM:
    case Kind::Default: break;
  }
  return UnicodeToUtf8(text);
}

QString q_path(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

UnicodeString cannot_open(const std::string& path) {
  return u"Cannot open file \"" + Utf8ToUnicode(path) + u"\"";
}

}  // namespace

void TStrings::LoadFromFile(const std::string& path, const TEncoding& encoding) {
  QFile file(q_path(path));
  if (!file.open(QIODevice::ReadOnly)) throw EFOpenError(cannot_open(path));
  QByteArray bytes = file.readAll();
  bool valid = true;
  UnicodeString text =
      decode_file(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), encoding, valid);
  // SetText splits at CR LF, CR or LF and adds no line for a final break.
  SetText(text);
}

std::string TStrings::SaveToBytes(const TEncoding& encoding) const { return encode_file(Text(), encoding); }

TEncoding TStrings::LoadFromFileAsWritten(const std::string& path, const std::string& legacy_code_page) {
  QFile file(q_path(path));
  if (!file.open(QIODevice::ReadOnly)) throw EFOpenError(cannot_open(path));
  const QByteArray read = file.readAll();
  const std::string_view bytes(read.constData(), static_cast<size_t>(read.size()));
  size_t bom_length = 0;
  const Bom bom = detect_bom(bytes, bom_length);
  TEncoding encoding = TEncoding::CodePage(legacy_code_page);
  if (bom == Bom::Utf8) encoding = TEncoding::UTF8();
  if (bom == Bom::Utf16Le) encoding = TEncoding::Unicode();
  if (bom == Bom::Utf16Be) encoding = TEncoding::BigEndianUnicode();
  if (bom == Bom::None && IsValidUtf8(bytes)) encoding = TEncoding::UTF8NoBOM();
  // A marked file is read by its mark, bad bytes and all: a list must never come back empty
  // because one line is damaged.
  bool valid = true;
  SetText(decode_file(bytes, bom == Bom::None ? encoding : TEncoding::Default(), valid));
  return encoding;
}

void TStrings::SaveToFile(const std::string& path, const TEncoding& encoding) const {
  SaveBytesToFile(path, SaveToBytes(encoding));
}

namespace {

// Writes every byte to fd, taking each write's count as it comes; false at the first write that
// fails (a full disk, a file-size limit).
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The mode a new file gets: the old file's, else what the user's mask leaves of rw-rw-rw-.
mode_t new_file_mode(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void SaveBytesToFile(const std::string& path, std::string_view bytes) {
  // The bytes go to a temporary file beside the old one, which is synced and renamed over it only
  // when every write has succeeded: a failure at any point leaves the old file as it was.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw EFOpenError(u"Cannot create file \"" + Utf8ToUnicode(path) + u"\"");
  const bool written = ::fchmod(fd, new_file_mode(path)) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    throw EFOpenError(u"Cannot create file \"" + Utf8ToUnicode(path) + u"\"");
  }
  // The rename itself is made durable with the folder.
  const std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/') + 1);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}
