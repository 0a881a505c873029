// The platform's exceptions. Handlers let them escape; the event dispatcher catches them and the
// application shows their message in a message box.
#pragma once

#include <stdexcept>

#include "platform/strings.h"

class Exception : public std::exception {
 public:
  explicit Exception(UnicodeString message) : message_(std::move(message)), what_(UnicodeToUtf8(message_)) {}
  const UnicodeString& Message() const { return message_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  UnicodeString message_;
  std::string what_;
};

// Raised by StrToInt on text that is not an integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Raised when a file cannot be opened (media player, string-list load and save).
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// Raised by the media player when a file cannot be opened or played.
class EMCIDeviceError : public Exception {
 public:
  using Exception::Exception;
};
