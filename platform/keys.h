// Key codes and shift states that key events carry, with the platform's numbering.
#pragma once

#include <cstdint>
#include <initializer_list>

// clang-format off
// name           code    (virtual-key numbering; letters and digits are their upper-case ASCII codes)
constexpr uint16_t VK_BACK     = 0x08;
constexpr uint16_t VK_TAB      = 0x09;
constexpr uint16_t VK_RETURN   = 0x0D;
constexpr uint16_t VK_SHIFT    = 0x10;
constexpr uint16_t VK_CONTROL  = 0x11;
constexpr uint16_t VK_MENU     = 0x12;
constexpr uint16_t VK_ESCAPE   = 0x1B;
constexpr uint16_t VK_SPACE    = 0x20;
constexpr uint16_t VK_PRIOR    = 0x21;
constexpr uint16_t VK_NEXT     = 0x22;
constexpr uint16_t VK_END      = 0x23;
constexpr uint16_t VK_HOME     = 0x24;
constexpr uint16_t VK_LEFT     = 0x25;
constexpr uint16_t VK_UP       = 0x26;
constexpr uint16_t VK_RIGHT    = 0x27;
constexpr uint16_t VK_DOWN     = 0x28;
constexpr uint16_t VK_INSERT   = 0x2D;
constexpr uint16_t VK_DELETE   = 0x2E;
constexpr uint16_t VK_F1       = 0x70;
constexpr uint16_t VK_F2       = 0x71;
constexpr uint16_t VK_F3       = 0x72;
constexpr uint16_t VK_F4       = 0x73;
constexpr uint16_t VK_F5       = 0x74;
constexpr uint16_t VK_F6       = 0x75;
constexpr uint16_t VK_F7       = 0x76;
constexpr uint16_t VK_F8       = 0x77;
constexpr uint16_t VK_F9       = 0x78;
constexpr uint16_t VK_F10      = 0x79;
constexpr uint16_t VK_F11      = 0x7A;
constexpr uint16_t VK_F12      = 0x7B;
// clang-format on

// One modifier or mouse button held during an event.
enum TShiftStateItem : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// The set of modifiers held during a key or mouse event.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftStateItem> items) {
    for (auto item : items) bits_ |= bit(item);
  }
  constexpr bool Contains(TShiftStateItem item) const { return (bits_ & bit(item)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TShiftState& operator<<(TShiftStateItem item) {
    bits_ |= bit(item);
    return *this;
  }
  constexpr TShiftState& operator>>(TShiftStateItem item) {
    bits_ &= static_cast<uint8_t>(~bit(item));
    return *this;
  }
  constexpr bool operator==(const TShiftState&) const = default;

 private:
  static constexpr uint8_t bit(TShiftStateItem item) { return static_cast<uint8_t>(1u << item); }
  uint8_t bits_ = 0;
};
