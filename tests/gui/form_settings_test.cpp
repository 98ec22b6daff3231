// Window settings the layer cannot honour fail loudly instead of being
// ignored: keys always go to the focused control first.
#include "platform/exception.hpp"
#include "window_fixture.hpp"

namespace {

using FormSettings = WindowTest;

TEST_F(FormSettings, KeyPreviewCanOnlyBeOff) {
  EXPECT_NO_THROW(Form1->KeyPreview = false);
  EXPECT_THROW(Form1->KeyPreview = true, platform::Exception);
  EXPECT_FALSE(Form1->KeyPreview);
}

}  // namespace
