#pragma once

#include <gtest/gtest.h>

#include "platform/win32/native.hpp"

namespace behaviour {

// A picture in memory that the system draws into, 32 bits a pixel, top row
// first: what a window shows or an icon draws is read from one. A surface
// the system could not make fails the test and has no pixels.
class PixelSurface {
 public:
  PixelSurface(int width, int height) : count_(width * height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_) bitmap_ = CreateDIBSection(dc_, &format, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (!bitmap_ || !bits_) {
      ADD_FAILURE() << "no picture of " << width << " x " << height << " could be made";
      bits_ = nullptr;
      count_ = 0;
      return;
    }
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~PixelSurface() {
    if (previous_) SelectObject(dc_, previous_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
  }
  PixelSurface(const PixelSurface&) = delete;
  PixelSurface& operator=(const PixelSurface&) = delete;

  HDC Dc() const { return dc_; }
  // How many pixels Pixels() holds: none where the surface could not be made.
  int Count() const { return count_; }
  // Each pixel as 0x00RRGGBB, with all drawing so far done.
  DWORD* Pixels() {
    GdiFlush();
    return static_cast<DWORD*>(bits_);
  }

 private:
  int count_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace behaviour
