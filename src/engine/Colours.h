#pragma once
// Colours as 32-bit $00BBGGRR values (low byte red), as the window design gives them.

#include <cstdint>

namespace fagmosaik {

using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x00000000;
inline constexpr Colour clRed = 0x000000FF;
inline constexpr Colour clLime = 0x0000FF00;
inline constexpr Colour clYellow = 0x0000FFFF;
inline constexpr Colour clBlue = 0x00FF0000;
inline constexpr Colour clFuchsia = 0x00FF00FF;
inline constexpr Colour clAqua = 0x00FFFF00;
inline constexpr Colour clWhite = 0x00FFFFFF;
inline constexpr Colour clGray = 0x00808080;
inline constexpr Colour clSilver = 0x00C0C0C0;
// System colours, as the platform resolves them by default.
inline constexpr Colour clWindow = 0x00FFFFFF;
inline constexpr Colour clWindowText = 0x00000000;
inline constexpr Colour clBtnFace = 0x00F0F0F0;

}  // namespace fagmosaik
