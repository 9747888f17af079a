// Key codes the game reads from the keyboard dispatcher: SDL's key codes (letters are their
// lower-case characters; the others carry SDL's scancode bit). The host checks they match SDL.
#pragma once

namespace eng::keys {

constexpr int kScancodeBit = 1 << 30;
constexpr int kRight = kScancodeBit | 79;
constexpr int kLeft = kScancodeBit | 80;
constexpr int kDown = kScancodeBit | 81;
constexpr int kUp = kScancodeBit | 82;
constexpr int kReturn = '\r';
constexpr int kKeypadEnter = kScancodeBit | 88;
constexpr int kSpace = ' ';
constexpr int kPause = kScancodeBit | 72;  // also what a gamepad's Start sends
constexpr int kMute = 'm';

}  // namespace eng::keys
