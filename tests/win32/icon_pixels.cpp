/*
 * Checks a window's icons by comparing two lists of pixels, both in rows from the top: one scaled
 * from the XPM text, one read back after Windows has drawn the icon. ExpectWindowIconsAt gets each
 * icon from the window, checks the width of its own image, then compares the lists. The parsed
 * picture is kept in a static, so the XPM is read once per run.
 */
#include "icon_pixels.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "data/vantrelo.xpm"
#include "win32/pixel_surface.hpp"

namespace win32_test {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
};

// Read from its XPM source, not from any icon made of it.
Picture ReadPicture() {
  Picture picture;
  int colours = 0, perPixel = 0;
  std::sscanf(vantrelo_icon[0], "%d %d %d %d", &picture.width, &picture.height, &colours, &perPixel);
  std::map<std::string, COLORREF> palette;
  for (int i = 1; i <= colours; ++i) {
    const std::string line = vantrelo_icon[i];
    // The key may itself hold spaces, so it is cut by position and the colour by the last space.
    // Apart from "None", a value must be a # and hex digits: "#FF8000" gives 0xFF8000, with red in
    // the high place, unlike the usual COLORREF.
    const std::string value = line.substr(line.rfind(' ') + 1);
    palette[line.substr(0, static_cast<std::size_t>(perPixel))] =
        value == "None" ? kTransparent : static_cast<COLORREF>(std::stoul(value.substr(1), nullptr, 16));
  }
  for (int y = 0; y < picture.height; ++y) {
    const std::string row = vantrelo_icon[1 + colours + y];
    for (int x = 0; x < picture.width; ++x)
      picture.pixels.push_back(
          palette.at(row.substr(static_cast<std::size_t>(x * perPixel), static_cast<std::size_t>(perPixel))));
  }
  return picture;
}

}  // namespace

std::vector<COLORREF> PictureAt(int size) {
  static const Picture picture = ReadPicture();
  std::vector<COLORREF> pixels;
  // Integer division picks the source pixel: at size 24, column 5 of a 16-pixel picture is 5 * 16
  // / 24 = 3. The row is divided before it is multiplied by the width, or the index could land in
  // mid-row.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels.push_back(picture.pixels[static_cast<std::size_t>(y * picture.height / size * picture.width +
                                                               x * picture.width / size)]);
  return pixels;
}

std::vector<COLORREF> DrawnPixels(HICON icon, int size) {
  constexpr COLORREF kBackground = 0x00FF00FF;
  behaviour::PixelSurface surface(size, size);
  std::vector<COLORREF> drawn;
  if (!surface.Count()) return drawn;
  DWORD* pixels = surface.Pixels();
  std::fill(pixels, pixels + surface.Count(), kBackground);
  if (!DrawIconEx(surface.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
    ADD_FAILURE() << "the icon could not be drawn at " << size;
    return drawn;
  }
  pixels = surface.Pixels();
  for (int i = 0; i < surface.Count(); ++i) {
    // With the high byte masked off, no drawn colour can equal kTransparent, whose high byte is
    // set.
    const DWORD rgb = pixels[i] & 0xFFFFFF;
    drawn.push_back(rgb == kBackground ? kTransparent : rgb);
  }
  return drawn;
}

// GetIconInfo hands over copies of the bitmaps, which the caller must delete. Without a colour
// bitmap the mask is measured; its height is doubled then, but its width holds.
int IconWidth(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return 0;
  BITMAP image{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof image, &image);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return image.bmWidth;
}

void ExpectWindowIconsAt(HWND window, int dotsPerInch) {
  struct WindowIcon {
    const char* name;
    WPARAM which;
    int metric;
  };
  for (const WindowIcon& row :
       {WindowIcon{"small", ICON_SMALL, SM_CXSMICON}, WindowIcon{"big", ICON_BIG, SM_CXICON}}) {
    SCOPED_TRACE(std::string(row.name) + " icon at " + std::to_string(dotsPerInch) + " dots per inch");
    const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, row.which, 0));
    ASSERT_NE(icon, nullptr);
    const int size = GetSystemMetricsForDpi(row.metric, static_cast<UINT>(dotsPerInch));
    // DrawIconEx stretches an image of another size to fit, so the width needs a check of its own.
    EXPECT_EQ(IconWidth(icon), size);
    EXPECT_EQ(DrawnPixels(icon, size), PictureAt(size));
  }
}

}  // namespace win32_test
