#pragma once

// How long a test waits for a state it needs from the window system (a
// window shown, made active, a box given the keyboard) before it fails
// naming it. Every such wait polls for its condition and goes on as soon as
// it holds, so the limit costs nothing when things work; it is long because
// a loaded machine is slow, and only a broken one never gets there. The
// shell tests wait as long (tests/support/polling.sh).
inline constexpr int kPatienceMs = 60'000;
